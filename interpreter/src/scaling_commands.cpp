// The coordinate system: SC, IP, IR, IW, RO, PS, and what IN and DF reset
// of it. The numbers go to the coordinate system, which the pen moves and
// the shapes go through; the window goes to the clipper.
#include <cmath>

#include "commands.h"
#include "drawing.h"
#include "messages.h"
#include "number_reader.h"

namespace nyplot {
namespace {

// The window as it lies on the page, after a new window or a turn. With
// PS the page's edges are the hard-clip limits: no window reaches beyond
// them.
void place_window(InterpreterState& state) {
  const ClipRect& r = state.clip.rotated;
  state.clip.page = ClipRect::spanning(on_page(state, r.x0, r.y0), on_page(state, r.x1, r.y1));
  if (state.coords.page_given()) {
    const PointD page = state.coords.page_extent();
    state.clip.page = state.clip.page.within({0, 0, page.x, page.y});
  }
}

// IW; IN, DF and PS put the window back on the hard-clip limits: the page
// that PS named, or, without PS, nowhere (plots often draw beyond a sheet
// the plotter is only assumed to have).
void window_to_page(InterpreterState& state) {
  state.clip.given = false;
  state.clip.on = state.coords.page_given();
  if (!state.clip.on) return;
  const PointD size = state.coords.page_size();
  state.clip.rotated = {0, 0, size.x, size.y};
  place_window(state);
}

// With option 2 the scaling points enter the extents, where they lie on the page.
void enter_scaling_points(Interpreter& run) {
  if (run.option != kOptionScalingPoints) return;
  InterpreterState& state = run.state;
  for (const PointD p : {PointD{state.coords.p1x(), state.coords.p1y()}, PointD{state.coords.p2x(), state.coords.p2y()}}) {
    const PointD page = on_page(state, p.x, p.y);
    state.extents.enter(page);
  }
}

void turn_to(InterpreterState& state, int degrees) {
  const PointD pen = state.coords.rotate(degrees, {state.x, state.y});
  state.x = static_cast<float>(pen.x);
  state.y = static_cast<float>(pen.y);
  // A window of the plot's own turns with the system; the page stays.
  if (state.clip.given)
    place_window(state);
  else
    window_to_page(state);
}

// What IN and DF both reset.
void reset_drawing_state(InterpreterState& state) {
  state.coords.scaling_off();
  state.penDown = false;
  state.relative = false;
  state.tickAbove = state.tickBelow = 0.5f;
  window_to_page(state);
  // Line and fill attributes: solid lines of the built-in patterns, solid
  // fill, no polygon.
  leave_polygon_mode(state);
  reset_line_patterns(state);
  reset_fill_type(state);
  state.looks.reset_attributes();
}

}  // namespace

// SC xmin,xmax,ymin,ymax[,type[,left,bottom]] or SC xmin,xfactor,ymin,yfactor,2.
// SC; turns scaling off; a scale the plotter would refuse changes nothing.
void scale(Interpreter& run, const char* params) {
  const Parameters p = read_parameters(params);
  CoordinateSystem& coords = run.state.coords;
  if (p.count == 0) return coords.scaling_off();
  if (p.count < 4 || !p.finite()) return;
  ScaleRequest request;
  request.xMin = p.value[0];
  request.xMax = p.value[1];
  request.yMin = p.value[2];
  request.yMax = p.value[3];
  // Checked as a number first: a huge one has no integer to become.
  const double type = p.count > 4 ? p.value[4] : 0;
  if (!(type > -1 && type < 3)) return;
  request.type = static_cast<int>(type);
  if (request.type == 1 && p.count >= 7) {
    request.left = p.value[5];
    request.bottom = p.value[6];
  }
  if (request.type == 2 ? request.xMax == 0 || request.yMax == 0
                        : request.xMin == request.xMax || request.yMin == request.yMax)
    return;
  coords.set_scale(request);
}

// IP p1x,p1y[,p2x,p2y] in plotter units, IR the same in per cent of the
// page; without parameters they put P1 and P2 back where they started.
void place_scaling_points(Interpreter& run, const char* params, bool inPerCent) {
  InterpreterState& state = run.state;
  CoordinateSystem& coords = state.coords;
  const Parameters p = read_parameters(params);
  if (!p.finite()) return;
  const auto point = [&](int first) {
    const double x = p.value[first], y = p.count > first + 1 ? p.value[first + 1] : 0;
    return inPerCent ? coords.page_share(x, y) : PointD{x, y};
  };
  if (p.count == 0) {
    coords.default_p1_p2();
  } else if (p.count < 4) {
    const PointD p1 = point(0);
    coords.set_p1(p1.x, p1.y);
  } else {
    const PointD p1 = point(0), p2 = point(2);
    coords.set_p1_p2(p1.x, p1.y, p2.x, p2.y);
  }
  enter_scaling_points(run);
  follow_scaling_points(state);
}

// IW xll,yll,xur,yur in current units: the soft-clip window; IW; ends it.
void input_window(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  const Parameters p = read_parameters(params);
  if (p.count == 0) return window_to_page(state);
  if (p.count < 4 || !p.finite()) return;
  const CoordinateSystem& c = state.coords;
  const PointD a{c.x_to_plotter(static_cast<float>(p.value[0])), c.y_to_plotter(static_cast<float>(p.value[1]))};
  const PointD b{c.x_to_plotter(static_cast<float>(p.value[2])), c.y_to_plotter(static_cast<float>(p.value[3]))};
  state.clip.rotated = ClipRect::spanning(a, b);
  state.clip.on = true;
  state.clip.given = true;
  place_window(state);
}

// RO 0, 90, 180 or 270; RO; is 0. The pen keeps its place on the page.
void rotate(Interpreter& run, const char* params) {
  const char* cursor = params;
  const int32_t degrees = has_no_digit(params) ? 0 : read_integer(cursor);
  if (degrees != 0 && degrees != 90 && degrees != 180 && degrees != 270) return;
  turn_to(run.state, degrees);
}

void initialize(Interpreter& run) {
  InterpreterState& state = run.state;
  reset_drawing_state(state);
  state.rasterPatterns.clear_raster_fills();
  state.rasterOperation = kDefaultRasterOperation;
  reset_text_and_curves(state);
  state.relativeWidths = false;  // widths stay as they are
  turn_to(state, 0);
  state.coords.default_p1_p2();
  follow_scaling_points(state);
}

void default_values(Interpreter& run) {
  reset_drawing_state(run.state);
  reset_text_and_curves(run.state);
}

// PS length[,width]: the page the plot is drawn on, which P1 and P2 take.
void plot_size(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  const char* cursor = params;
  state.plotSizeX = read_number(cursor);
  state.plotSizeY = read_number(cursor);
  const Parameters p = read_parameters(params);
  if (p.count == 0 || !p.finite() || p.value[0] <= 0) return;
  const double width = std::fabs(p.value[0]);
  const double height = p.count > 1 && p.value[1] > 0 ? p.value[1] : CoordinateSystem::kDefaultPageHeight;
  state.coords.set_page(width, height);
  window_to_page(state);
  follow_scaling_points(state);
}

}  // namespace nyplot
