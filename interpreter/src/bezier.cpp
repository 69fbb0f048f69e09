// BZ and BR: cubic Bezier curves from the current point, three control
// points each, as many curves as the command holds; each curve starts where
// the last one ended. They become chains of ordinary pen moves, so the pen
// state, polygon mode, line type and the window treat them as any line.
#include <algorithm>
#include <cmath>

#include "commands.h"
#include "line_patterns.h"
#include "pair_reader.h"
#include "pen_motion.h"

namespace nyplot {
namespace {

// The chords stay this close to the curve: the same half a plotter unit or
// so that the arcs keep, finer than any pen draws.
constexpr double kFlatness = 0.625;
// Beyond this a curve is hostile input (coordinates far off the page),
// which would otherwise turn a few bytes into millions of lines.
constexpr int kMaxSegments = 1000;

PointD point_at(const PointD (&p)[4], double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x, a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

// The chords of n equal steps of the parameter lie within 3/4 * L / n^2 of
// the curve, L being the larger second difference of the control points.
int segments_for(const PointD (&p)[4]) {
  const double l = std::max(std::hypot(p[0].x - 2 * p[1].x + p[2].x, p[0].y - 2 * p[1].y + p[2].y),
                            std::hypot(p[1].x - 2 * p[2].x + p[3].x, p[1].y - 2 * p[2].y + p[3].y));
  const double n = std::ceil(std::sqrt(0.75 * l / kFlatness));
  if (!(n >= 1)) return 1;  // also NaN
  return n >= kMaxSegments ? kMaxSegments : static_cast<int>(n);
}

// The length along the chords, which an adaptive line type fits its
// patterns to.
double chords_length(const PointD (&p)[4], int segments) {
  double length = 0;
  PointD from = p[0];
  for (int i = 1; i <= segments; ++i) {
    const PointD to = i == segments ? p[3] : point_at(p, static_cast<double>(i) / segments);
    length += std::hypot(to.x - from.x, to.y - from.y);
    from = to;
  }
  return length;
}

bool dashed_adaptively(const InterpreterState& state) {
  return state.linePattern.adaptive && state.linePattern.emitted && state.penDown &&
         state.polygon.mode == kOutsidePolygonMode;
}

void draw_curve(Interpreter& run, PointD c1, PointD c2, PointD end) {
  const PointD p[4] = {{run.state.x, run.state.y}, c1, c2, end};
  const int segments = run.state.budget.curve_chords(segments_for(p), 1);
  start_curve_here(run.state);
  AdaptiveCurve curve(run.state, dashed_adaptively(run.state) ? chords_length(p, segments) : 0);
  for (int i = 1; i < segments; ++i) {
    const PointD q = point_at(p, static_cast<double>(i) / segments);
    move_to_plotter(run, q);
  }
  move_to_plotter(run, end);
}

}  // namespace

// The control points are in current units: absolute for BZ, for BR offsets
// from the start of their own curve. A curve short of its three points is
// not drawn.
void bezier(Interpreter& run, bool absolute) {
  StreamSource source(run.in);
  PointD control[3];
  int have = 0;
  read_pairs(source, [&](float x, float y) {
    const InterpreterState& state = run.state;
    const CoordinateSystem& c = state.coords;
    control[have++] = absolute ? PointD{c.x_to_plotter(x), c.y_to_plotter(y)}
                               : PointD{state.x + c.dx_to_plotter(x), state.y + c.dy_to_plotter(y)};
    if (have < 3) return;
    have = 0;
    draw_curve(run, control[0], control[1], control[2]);
  });
  source.finish();
}

}  // namespace nyplot
