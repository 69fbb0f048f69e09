// Rectangles, wedges and circles: objects of their own in the object file,
// drawn by the viewer. None of them moves the current point.
#include <algorithm>
#include <cmath>

#include "commands.h"
#include "number_reader.h"

namespace nyplot {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// A wedge's bounding box: its centre, the ends of its arc and every
// quarter-turn point the arc passes.
void enter_wedge(Extents& extents, double x, double y, double radius, double start, double sweep) {
  const double r = std::fabs(radius);
  const auto enter_at = [&](double degrees) {
    const double a = degrees * kRadiansPerDegree;
    extents.enter(static_cast<float>(x + r * std::cos(a)), static_cast<float>(y + r * std::sin(a)));
  };
  extents.enter(static_cast<float>(x), static_cast<float>(y));
  if (!std::isfinite(start) || !std::isfinite(sweep)) return;
  const double from = sweep >= 0 ? start : start + sweep;
  const double span = std::min(std::fabs(sweep), 360.0);
  enter_at(from);
  enter_at(from + span);
  for (double quarter = std::ceil(from / 90) * 90; quarter < from + span; quarter += 90) enter_at(quarter);
}

}  // namespace

// RA, EA: the opposite corner is absolute; the corners are stored as
// top-left and bottom-right with y up.
void rectangle_absolute(Interpreter& run, const char* params, bool filled) {
  InterpreterState& state = run.state;
  const char* cursor = params;
  const float x = read_number(cursor);
  const float y = read_number(cursor);
  RectNode& rect = state.rects.empty();
  rect.prefix = pen_prefix(state, filled ? 1 : 0);
  rect.x1 = truncated(std::min(state.x, x));
  rect.y1 = truncated(std::max(state.y, y));
  rect.x2 = truncated(std::max(state.x, x));
  rect.y2 = truncated(std::min(state.y, y));
  state.rects.add(run.pool);
  state.extents.enter(x, y);
  state.extents.enter(state.x, state.y);
}

// RR, ER: width and height from the current point, kept as given.
void rectangle_relative(Interpreter& run, const char* params, bool filled) {
  InterpreterState& state = run.state;
  const char* cursor = params;
  const float width = read_number(cursor);
  const float height = read_number(cursor);
  const float cornerX = state.x + width;
  const float cornerY = state.y + height;
  RectNode& rect = state.rects.empty();
  rect.prefix = pen_prefix(state, filled ? 1 : 0);
  rect.x1 = truncated(state.x);
  rect.y1 = truncated(state.y);
  rect.x2 = truncated(cornerX);
  rect.y2 = truncated(cornerY);
  state.rects.add(run.pool);
  state.extents.enter(state.x, state.y);
  state.extents.enter(cornerX, cornerY);
}

// WG, EW radius, start, sweep (degrees); a chord angle is ignored.
void wedge(Interpreter& run, const char* params, bool filled) {
  InterpreterState& state = run.state;
  const char* cursor = params;
  const float radius = read_number(cursor);
  const float start = read_number(cursor);
  const float sweep = read_number(cursor);
  WedgeNode& node = state.wedges.empty();
  node.prefix = pen_prefix(state, filled ? 1 : 0);
  node.x = truncated(state.x);
  node.y = truncated(state.y);
  node.radius = truncated(radius);
  node.startAngle = truncated(start);
  node.endAngle = truncated(start + sweep);
  state.wedges.add(run.pool);
  enter_wedge(state.extents, state.x, state.y, radius, start, sweep);
}

// CI radius; a chord angle is ignored.
void circle(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  const char* cursor = params;
  const float radius = read_number(cursor);
  CircleNode& node = state.circles.empty();
  node.prefix = pen_prefix(state, state.fillLevel);
  node.x = truncated(state.x);
  node.y = truncated(state.y);
  node.radius = truncated(radius);
  state.circles.add(run.pool);
  const float r = std::fabs(radius);
  state.extents.enter(state.x - r, state.y - r);
  state.extents.enter(state.x + r, state.y + r);
}

}  // namespace nyplot
