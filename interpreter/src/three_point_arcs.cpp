// AT and RT: the arc from the current point through an intermediate point
// to an end point. The circle is found in current units, so that with user
// units of different size on the two axes the arc is the ellipse a plotter
// draws; it becomes a chain of ordinary pen moves, ending on the end point.
#include <algorithm>
#include <cmath>
#include <utility>

#include "angles.h"
#include "arc_chain.h"
#include "clipper.h"
#include "commands.h"
#include "number_reader.h"

namespace nyplot {
namespace {

// Three points this close to a line (against their distances) lie on it.
constexpr double kCollinear = 1e-9;

// Offsets from the current point in current units, and back.
struct UserOffsets {
  PointD origin;  // the current point, pen plotter units
  double ax, ay;  // plotter units per current unit on each axis

  PointD to_user(PointD p) const { return {(p.x - origin.x) / ax, (p.y - origin.y) / ay}; }
  PointD to_plotter(PointD u) const { return {origin.x + u.x * ax, origin.y + u.y * ay}; }
};

double length(PointD v) { return std::hypot(v.x, v.y); }

// A pen-up jump that no polygon or symbol sees.
void jump_to(InterpreterState& state, PointD p) {
  state.x = static_cast<float>(p.x);
  state.y = static_cast<float>(p.y);
}

// Where a straight "arc" leaves the drawing: the window, or the page.
ClipRect drawing_limits(const InterpreterState& state) {
  if (state.clip.on) return state.clip.rotated;
  const PointD page = state.coords.page_size();
  return {0, 0, page.x, page.y};
}

// The part of the ray from `from` in direction `d` inside the limits, drawn
// from `from` outwards or (inwards) from the limits towards `from`.
void draw_ray(Interpreter& run, PointD from, PointD d, bool inwards) {
  const ClipRect limits = drawing_limits(run.state);
  const double reach = 2 * (std::fabs(from.x) + std::fabs(from.y) + limits.x1 - limits.x0 + limits.y1 - limits.y0) + 1;
  PointD a = from, b{from.x + d.x * reach, from.y + d.y * reach};
  if (!clip_segment(limits, a, b)) return;
  if (inwards) std::swap(a, b);
  jump_to(run.state, a);
  move_to_plotter(run, b);
}

// Three points on one line with the intermediate point outside the other
// two: the circle through them has grown infinite, and what is left of it
// are the two rays that lead away from the line between them.
void draw_open_line(Interpreter& run, PointD p0, PointD p2) {
  const double dx = p2.x - p0.x, dy = p2.y - p0.y;
  const double len = std::hypot(dx, dy);
  if (!(len > 0)) return move_to_plotter(run, p2);
  const PointD d{dx / len, dy / len};
  draw_ray(run, p0, {-d.x, -d.y}, false);
  draw_ray(run, p2, d, true);
  jump_to(run.state, p2);
}

double turn_between(double from, double to, bool clockwise) {
  double span = std::fmod(clockwise ? from - to : to - from, kTwoPi);
  if (span <= 0) span += kTwoPi;
  return span;
}

// The arc round `centre` (a current-unit offset) that starts on the current
// point and turns `span` radians.
void draw_arc_round(Interpreter& run, const UserOffsets& units, PointD centre, double span, bool clockwise,
                    const ChordRule& rule, PointD end) {
  ArcPath path;
  path.centre = units.to_plotter(centre);
  path.radius = length(centre);
  path.start = std::atan2(-centre.y, -centre.x);
  path.span = span;
  path.clockwise = clockwise;
  path.scaleX = units.ax;
  path.scaleY = units.ay;
  path.visitStart = false;
  // The fine chords go by the radius on paper, the larger of the two.
  path.chords = run.state.budget.curve_chords(
      chord_count(rule, path.radius * std::max(std::fabs(units.ax), std::fabs(units.ay)), span), span / kTwoPi);
  move_along_arc(run, path, &end);
}

// The arc through q1 to q2 from the origin, in current-unit offsets, which
// runs the way the three points turn.
void draw_arc_through(Interpreter& run, const UserOffsets& units, PointD q1, PointD q2, const ChordRule& rule,
                      PointD end) {
  const double cross = q1.x * q2.y - q1.y * q2.x;
  const double n1 = q1.x * q1.x + q1.y * q1.y, n2 = q2.x * q2.x + q2.y * q2.y;
  const PointD centre{(n1 * q2.y - n2 * q1.y) / (2 * cross), (n2 * q1.x - n1 * q2.x) / (2 * cross)};
  const bool clockwise = cross < 0;
  const double span =
      turn_between(std::atan2(-centre.y, -centre.x), std::atan2(q2.y - centre.y, q2.x - centre.x), clockwise);
  draw_arc_round(run, units, centre, span, clockwise, rule, end);
}

}  // namespace

void three_point_arc(Interpreter& run, const char* params, bool absolute) {
  InterpreterState& state = run.state;
  const char* cursor = params;
  float v[4];
  for (float& value : v) value = read_number(cursor);
  const bool chordGiven = another_number_follows(cursor);
  const float chord = chordGiven ? read_number(cursor) : 0;
  const ChordRule rule = chord_rule(state, chordGiven, chord);
  // Whatever it turns out to be, arc, line or rays, it starts here.
  start_curve_here(state);

  const CoordinateSystem& c = state.coords;
  const PointD p0{state.x, state.y};
  const auto point = [&](float x, float y) {
    return absolute ? PointD{c.x_to_plotter(x), c.y_to_plotter(y)}
                    : PointD{p0.x + c.dx_to_plotter(x), p0.y + c.dy_to_plotter(y)};
  };
  const PointD p1 = point(v[0], v[1]), p2 = point(v[2], v[3]);
  const UserOffsets units{p0, c.dx_to_plotter(1), c.dy_to_plotter(1)};
  const PointD q1 = units.to_user(p1), q2 = units.to_user(p2);
  const bool startIsEnd = q2.x == 0 && q2.y == 0;

  if (q1.x == 0 && q1.y == 0) return move_to_plotter(run, p2);  // also the dot of three equal points
  if (q1 == q2) return move_to_plotter(run, p2);
  // Back to the start: the full circle whose diameter ends on q1.
  if (startIsEnd) return draw_arc_round(run, units, {q1.x / 2, q1.y / 2}, kTwoPi, false, rule, p0);
  const double cross = q1.x * q2.y - q1.y * q2.x;
  if (!std::isfinite(cross)) return move_to_plotter(run, p2);
  if (std::fabs(cross) <= kCollinear * length(q1) * length(q2)) {
    const bool between = q1.x * q2.x + q1.y * q2.y > 0 && length(q1) < length(q2);
    if (between) return move_to_plotter(run, p2);
    return draw_open_line(run, p0, p2);
  }
  draw_arc_through(run, units, q1, q2, rule, p2);
}

}  // namespace nyplot
