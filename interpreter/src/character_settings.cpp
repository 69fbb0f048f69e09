// SI, SR, DI, DR, LO, DV, SL, ES, DT and CP: the character size, direction,
// origin and layout that the following labels take, and moves by character
// cells.
#include <cmath>

#include "angles.h"
#include "commands.h"
#include "number_reader.h"

namespace nyplot {
namespace {

constexpr float kMinimumSize = 0.11f;  // cm, for a size given as 0
constexpr float kDefaultRelativeWidth = 0.75f;  // per cent of P2 - P1
constexpr float kDefaultRelativeHeight = 1.5f;
constexpr float kUnitsPerCm = 400;

float or_minimum(double size) { return size == 0 || !std::isfinite(size) ? kMinimumSize : static_cast<float>(size); }

// The direction of the vector (r, s), in tenths of a degree from -1800 to
// 1800; straight down keeps its 2700. A zero vector changes nothing.
void direct_along(CharacterState& chars, double r, double s) {
  if (r == 0 && s == 0) return;
  const double tenths = std::nearbyint(std::atan2(s, r) * kDegreesPerRadian * 10);
  if (!std::isfinite(tenths)) return;
  chars.direction = tenths == -900 ? 2700 : static_cast<int32_t>(tenths);
}

void direct_relative(InterpreterState& state) {
  CharacterState& chars = state.characters;
  const CoordinateSystem& c = state.coords;
  direct_along(chars, 0.01 * chars.relativeRun * (c.p2x() - c.p1x()), 0.01 * chars.relativeRise * (c.p2y() - c.p1y()));
}

}  // namespace

// SI width, height: centimetres on paper, whatever the scaling; a size of
// 0 becomes 0.11 cm, so SI; sets 0.11 by 0.11.
void absolute_size(Interpreter& run, const char* params) {
  CharacterState& chars = run.state.characters;
  const char* cursor = params;
  const float width = read_number(cursor);
  const float height = read_number(cursor);
  chars.relative = false;
  chars.width = or_minimum(width);
  chars.height = or_minimum(height);
}

// SR width, height: per cent of the distance from P1 to P2 on each axis
// (0.75 and 1.5 without parameters). The size then follows P1 and P2.
void relative_size(Interpreter& run, const char* params) {
  CharacterState& chars = run.state.characters;
  const char* cursor = params;
  const bool given = !has_no_digit(params);
  const float width = read_number(cursor);
  const float height = read_number(cursor);
  chars.relative = true;
  chars.relativeWidth = given ? width : kDefaultRelativeWidth;
  chars.relativeHeight = given ? height : kDefaultRelativeHeight;
  follow_scaling_points(run.state);
}

void follow_scaling_points(InterpreterState& state) {
  CharacterState& chars = state.characters;
  if (chars.directionRelative) direct_relative(state);
  if (!chars.relative) return;
  const CoordinateSystem& c = state.coords;
  chars.width = or_minimum(0.01 * chars.relativeWidth * std::fabs(c.p2x() - c.p1x()) / kUnitsPerCm);
  chars.height = or_minimum(0.01 * chars.relativeHeight * std::fabs(c.p2y() - c.p1y()) / kUnitsPerCm);
}

// DI run, rise: the direction of the vector. A zero vector (or DI without
// parameters) leaves the direction as it was. The carriage return point
// moves to the pen, as with DR, DV and LO.
void direction(Interpreter& run, const char* params) {
  const char* cursor = params;
  const double r = read_number(cursor);
  const double s = read_number(cursor);
  run.state.text.run.active = false;
  run.state.characters.directionRelative = false;
  direct_along(run.state.characters, r, s);
}

// DR run, rise: the direction in per cent of P2 - P1 on each axis, so that
// it follows P1 and P2; DR; is the horizontal.
void relative_direction(Interpreter& run, const char* params) {
  CharacterState& chars = run.state.characters;
  const char* cursor = params;
  run.state.text.run.active = false;
  if (has_no_digit(params)) {
    chars.directionRelative = false;
    chars.direction = 0;
    return;
  }
  const float r = read_number(cursor);
  const float s = read_number(cursor);
  if (r == 0 && s == 0) return;
  chars.directionRelative = true;
  chars.relativeRun = r;
  chars.relativeRise = s;
  direct_relative(run.state);
}

// LO origin. The carriage return point moves to the pen.
void label_origin(Interpreter& run, const char* params) {
  const char* cursor = params;
  run.state.characters.origin = read_integer(cursor);
  run.state.text.run.active = false;
}

// DV path, line: the text path against the direction (0 right, 1 down, 2
// left, 3 up) and whether line feeds go the other way. The carriage return
// point moves to the pen.
void text_path(Interpreter& run, const char* params) {
  LabelLayout& layout = run.state.text.layout;
  const char* cursor = params;
  const int32_t path = read_integer(cursor);
  const int32_t lineFeed = read_integer(cursor);
  if (path < 0 || path > 3 || lineFeed < 0 || lineFeed > 1) return;
  layout.path = path;
  layout.reverseLineFeed = lineFeed == 1;
  run.state.text.run.active = false;
}

// SL tangent: characters lean right by that tangent of their height (left
// when negative); SL; stands them upright.
void slant(Interpreter& run, const char* params) {
  const char* cursor = params;
  const float tangent = read_number(cursor);
  run.state.text.layout.slant = std::isfinite(tangent) ? tangent : 0;
}

// ES width, height: extra space between characters (in character cells)
// and between lines (in lines); ES; takes it away.
void extra_space(Interpreter& run, const char* params) {
  LabelLayout& layout = run.state.text.layout;
  const char* cursor = params;
  const float width = read_number(cursor);
  const float height = read_number(cursor);
  layout.extraSpaceWidth = std::isfinite(width) ? width : 0;
  layout.extraSpaceHeight = std::isfinite(height) ? height : 0;
}

// DT's mode, after the terminator that the command reader took: 0 prints
// the terminator as the label's last character, 1 (and DT without a mode)
// does not.
void terminator_mode(Interpreter& run, const char* params) {
  const char* cursor = params[0] == '\0' ? params : params + 1;
  const bool given = !has_no_digit(cursor);
  run.state.text.layout.printTerminator = given && read_integer(cursor) == 0;
}

// TD mode: 1 prints control codes as characters, 0 (and TD;) lets them act.
void transparent_data(Interpreter& run, const char* params) {
  const char* cursor = params;
  run.state.text.layout.transparentData = read_integer(cursor) == 1;
}

void reset_text_and_curves(InterpreterState& state) {
  state.text = TextAndCurveState{};
  state.labelTerminator = kDefaultLabelTerminator;
}

}  // namespace nyplot
