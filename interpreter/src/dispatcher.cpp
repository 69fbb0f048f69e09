#include <cstdint>

#include "commands.h"
#include "number_reader.h"

namespace nyplot {
namespace {

constexpr uint16_t key(char a, char b) {
  return static_cast<uint16_t>(static_cast<unsigned char>(a) << 8 | static_cast<unsigned char>(b));
}

bool is_pen_family_letter(char c) {
  switch (c) {
    case 'A': case 'R': case 'D': case 'U': case 'M': case 'C':
    case 'S': case 'T': case 'G': case 'P': case 'W':
      return true;
    default:
      return false;
  }
}

// Commands outside the table are read past, parameters and all, among them
// NP and BP.
void ignore(const char* params) {
  const char* cursor = params;
  skip_parameters(cursor);
}

}  // namespace

bool dispatch(Interpreter& run, const char* command) {
  const char m0 = command[0];
  const char m1 = command[1];
  const char* params = command + 2;
  if (m0 == 'P') {
    if (m1 == 'E') {
      polyline_encoded(run);
      return false;
    }
    if (m1 == 'A' || m1 == 'R' || m1 == 'D' || m1 == 'U') {
      pen_motion(run, m1);
      return false;
    }
    if (m1 == 'B') {
      print_buffered_label(run);
      return false;
    }
    if (is_pen_family_letter(m1)) return pen_family(run, m1, params);
    return false;
  }
  switch (key(m0, m1)) {
    case key('S', 'P'): select_pen(run, params); break;
    case key('L', 'T'): line_type(run, params); break;
    case key('T', 'R'): transparency(run, params); break;
    case key('T', 'L'): tick_length(run, params); break;
    case key('X', 'T'): tick_mark(run, false); break;
    case key('Y', 'T'): tick_mark(run, true); break;
    case key('S', 'C'): scale(run, params); break;
    case key('I', 'P'): place_scaling_points(run, params, false); break;
    case key('I', 'R'): place_scaling_points(run, params, true); break;
    case key('I', 'W'): input_window(run, params); break;
    case key('R', 'O'): rotate(run, params); break;
    case key('I', 'N'): initialize(run); break;
    case key('D', 'F'): default_values(run); break;
    case key('R', 'A'): rectangle_absolute(run, params, true); break;
    case key('E', 'A'): rectangle_absolute(run, params, false); break;
    case key('R', 'R'): rectangle_relative(run, params, true); break;
    case key('E', 'R'): rectangle_relative(run, params, false); break;
    case key('W', 'G'): wedge(run, params, true); break;
    case key('E', 'W'): wedge(run, params, false); break;
    case key('C', 'I'): circle(run, params); break;
    case key('A', 'A'): arc(run, params, true); break;
    case key('A', 'R'): arc(run, params, false); break;
    case key('F', 'P'): fill_polygon(run, params); break;
    case key('E', 'P'): edge_polygon(run); break;
    case key('F', 'T'): fill_type(run, params); break;
    case key('R', 'F'): raster_fill(run, params); break;
    case key('M', 'C'): merge_control(run, params); break;
    // Line and fill attributes.
    case key('U', 'L'): user_line_type(run, params); break;
    case key('W', 'U'): width_unit(run, params); break;
    case key('A', 'C'): anchor_corner(run, params); break;
    case key('L', 'B'): label(run, params); break;
    case key('B', 'L'): buffer_label(run, params); break;
    case key('S', 'I'): absolute_size(run, params); break;
    case key('S', 'R'): relative_size(run, params); break;
    case key('D', 'I'): direction(run, params); break;
    case key('L', 'O'): label_origin(run, params); break;
    case key('C', 'P'): character_plot(run, params); break;
    case key('L', 'A'): line_attributes(run, params); break;
    // Curves, symbols, label layout and character sets.
    case key('B', 'Z'): bezier(run, true); break;
    case key('B', 'R'): bezier(run, false); break;
    case key('A', 'T'): three_point_arc(run, params, true); break;
    case key('R', 'T'): three_point_arc(run, params, false); break;
    case key('C', 'T'): chord_tolerance(run, params); break;
    case key('S', 'M'): symbol_mode(run, params); break;
    case key('D', 'T'): terminator_mode(run, params); break;
    case key('T', 'D'): transparent_data(run, params); break;
    case key('D', 'R'): relative_direction(run, params); break;
    case key('D', 'V'): text_path(run, params); break;
    case key('S', 'L'): slant(run, params); break;
    case key('E', 'S'): extra_space(run, params); break;
    case key('C', 'S'): character_set(run, params, false); break;
    case key('C', 'A'): character_set(run, params, true); break;
    case key('S', 'D'): font_definition(run, params, false); break;
    case key('A', 'D'): font_definition(run, params, true); break;
    case key('S', 'S'): select_set(run, false); break;
    case key('S', 'A'): select_set(run, true); break;
    default: ignore(params); break;
  }
  return false;
}

}  // namespace nyplot
