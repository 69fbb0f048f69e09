// AA and AR: arcs around a centre, become chains of ordinary pen moves. CT
// decides how the chord parameter of these and the three-point arcs reads.
#include <algorithm>
#include <cmath>

#include "arc_chain.h"
#include "commands.h"
#include "number_reader.h"

namespace nyplot {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 6.28318530718;
constexpr double kDegreesPerRadian = 57.2957795;
constexpr double kRadiansPerDegree = 0.0174532925;
// Enough for a radius of three metres at the fine rule, and for every chord
// angle the plotter accepts; beyond it an arc is hostile input, which would
// otherwise turn a few bytes into millions of lines.
constexpr int kMaxChords = 1000;
constexpr double kSmallestChordAngle = 0.5;  // degrees, as the plotter clamps it
constexpr double kLargestChordAngle = 180;

// Direction from the centre to the current point, in degrees 0..360, for the
// centre offset (dx, dy) seen from the current point.
double start_angle(double dx, double dy) {
  if (dx == 0) return dy < 0 ? 90 : dy == 0 ? 0 : 270;
  double radians = std::atan(dy / dx);
  if (dx > 0) radians += kPi;
  double degrees = radians * kDegreesPerRadian;
  if (degrees < 0) degrees += 360;
  if (degrees > 360) degrees -= 360;
  return degrees;
}

double chords_for_angle(double span, double degrees) {
  const double angle = std::clamp(degrees, kSmallestChordAngle, kLargestChordAngle) * (kPi / 180);
  // A span that is a whole number of chord angles gets exactly that many,
  // whatever the rounding of the division.
  return std::ceil(span / angle - 1e-9);
}

}  // namespace

ChordRule chord_rule(const InterpreterState& state, bool given, float chord) {
  if (!given) return {};
  if (!state.text.curves.chordIsDeviation) return {ChordRule::Kind::Angle, std::fabs(chord)};
  return {ChordRule::Kind::Deviation, std::fabs(state.coords.radius_to_plotter(chord))};
}

int chord_count(const ChordRule& rule, double radius, double span) {
  double chords = 1;
  switch (rule.kind) {
    case ChordRule::Kind::Fine:
      chords = std::trunc(span * std::max(1.0, std::sqrt(0.2 * radius)) + 1);
      break;
    case ChordRule::Kind::Angle:
      chords = chords_for_angle(span, rule.value);
      break;
    case ChordRule::Kind::Deviation: {
      // The chord whose middle lies the deviation inside the arc.
      const double d = rule.value;
      const double angle = radius > 0 && d < radius ? 2 * std::acos(1 - d / radius) : kPi;
      chords = chords_for_angle(span, angle * kDegreesPerRadian);
      break;
    }
  }
  if (!(chords >= 1)) return 1;  // also NaN
  return chords >= kMaxChords ? kMaxChords : static_cast<int>(chords);
}

void move_along_arc(Interpreter& run, const ArcPath& arc, const PointD* exactEnd) {
  const double step = (arc.clockwise ? -arc.span : arc.span) / arc.chords;
  // Rotating the previous direction by the step keeps the loop free of
  // trigonometry.
  const double stepCos = std::cos(step);
  const double stepSin = std::sin(step);
  double c = std::cos(arc.start);
  double s = std::sin(arc.start);
  const int stride = run.state.lineType == 0 ? 1 : 2;
  // An arc that visits its start moves there first, which after PM1 is the
  // move that positions the subpolygon, drawing nothing either way.
  if (stride != 1 || !arc.visitStart) start_curve_here(run.state);
  int lastVisited = -1;
  for (int i = 0; i <= arc.chords; ++i) {
    if (i % stride == stride - 1 && (i > 0 || arc.visitStart)) {
      if (exactEnd != nullptr && i == arc.chords)
        move_to_plotter(run, *exactEnd);
      else
        move_to_plotter(run, static_cast<float>(arc.centre.x + arc.radius * c * arc.scaleX),
                        static_cast<float>(arc.centre.y + arc.radius * s * arc.scaleY));
      lastVisited = i;
    }
    const double nextC = c * stepCos - s * stepSin;
    s = s * stepCos + c * stepSin;
    c = nextC;
  }
  if (exactEnd != nullptr && lastVisited != arc.chords)
    move_to_plotter(run, *exactEnd);
}

void arc(Interpreter& run, const char* params, bool absolute) {
  InterpreterState& state = run.state;
  const char* cursor = params;
  const float userX = read_number(cursor);
  const float userY = read_number(cursor);
  float sweep = read_number(cursor);
  const bool chordGiven = another_number_follows(cursor);
  const float chord = chordGiven ? read_number(cursor) : 0;

  // The centre in plotter units. The arc is round in user units: where
  // they are of one size on both axes it is worked out round in plotter
  // units (mirrored user axes turn it the other way); where they differ it
  // is the ellipse that circle becomes, as a plotter draws it.
  const CoordinateSystem& coords = state.coords;
  const float x = absolute ? coords.x_to_plotter(userX) : coords.dx_to_plotter(userX);
  const float y = absolute ? coords.y_to_plotter(userY) : coords.dy_to_plotter(userY);
  const double ax = coords.dx_to_plotter(1), ay = coords.dy_to_plotter(1);
  const bool elliptic = coords.scaling() && std::fabs(ax) != std::fabs(ay) && ax != 0 && ay != 0;
  if (!elliptic && coords.mirrors_x() != coords.mirrors_y()) sweep = -sweep;
  const double plotterDx = absolute ? static_cast<double>(x) - state.x : x;
  const double plotterDy = absolute ? static_cast<double>(y) - state.y : y;
  ArcPath path;
  path.centre = {state.x + plotterDx, state.y + plotterDy};
  const double dx = elliptic ? plotterDx / ax : plotterDx, dy = elliptic ? plotterDy / ay : plotterDy;
  if (elliptic) {
    path.scaleX = ax;
    path.scaleY = ay;
  }
  path.radius = std::sqrt(dx * dx + dy * dy);
  path.clockwise = sweep < 0;
  if (path.clockwise) sweep = -sweep;
  // The span within one turn; a sweep of 0 or of a whole turn is a circle.
  const double a0 = start_angle(dx, dy);
  path.start = std::fmod(a0 * kRadiansPerDegree, kTwoPi);
  const double last = std::fmod((a0 + sweep) * kRadiansPerDegree, kTwoPi);
  path.span = kTwoPi + last - path.start;
  if (path.span > kTwoPi) path.span -= kTwoPi;
  // The fine chords go by the radius on paper, the larger of the two.
  const double paperRadius = elliptic ? path.radius * std::max(std::fabs(ax), std::fabs(ay)) : path.radius;
  path.chords = state.budget.curve_chords(chord_count(chord_rule(state, chordGiven, chord), paperRadius, path.span),
                                          path.span / kTwoPi);
  move_along_arc(run, path);
}

void chord_tolerance(Interpreter& run, const char* params) {
  const char* cursor = params;
  run.state.text.curves.chordIsDeviation = read_integer(cursor) == 1;
}

}  // namespace nyplot
