// AA and AR: arcs become chains of ordinary pen moves through points that
// lie at most a chord tolerance apart.
#include <algorithm>
#include <cmath>

#include "commands.h"
#include "number_reader.h"

namespace nyplot {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 6.28318530718;
constexpr double kDegreesPerRadian = 57.2957795;
constexpr double kRadiansPerDegree = 0.0174532925;
constexpr double kChordTolerance = 1.0;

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

// Fills the run's point arrays; returns how many points they hold.
int arc_points(InterpreterState& state, double cx, double cy, double radius, double a0, double sweep,
               bool clockwise) {
  const double first = std::fmod(a0 * kRadiansPerDegree, kTwoPi);
  const double last = std::fmod((a0 + sweep) * kRadiansPerDegree, kTwoPi);
  double span = kTwoPi + last - first;
  if (span > kTwoPi) span -= kTwoPi;
  const double chords = std::trunc(kChordTolerance * span * std::max(1.0, std::sqrt(0.2 * radius)) + 1);
  double step = span / chords;
  if (clockwise) step = -step;
  // Rotating the previous direction by the step keeps the loop free of
  // trigonometry.
  const double stepCos = std::cos(step);
  const double stepSin = std::sin(step);
  double c = std::cos(first);
  double s = std::sin(first);
  // Points 0..chords, but never more than the arrays hold.
  const int count = chords + 1 >= kArcPointCount || !(chords >= 0) ? kArcPointCount : static_cast<int>(chords) + 1;
  for (int i = 0; i < count; ++i) {
    state.arcX[i] = cx + radius * c;
    state.arcY[i] = cy + radius * s;
    const double nextC = c * stepCos - s * stepSin;
    s = s * stepCos + c * stepSin;
    c = nextC;
  }
  return count;
}

}  // namespace

void arc(Interpreter& run, const char* params, bool absolute) {
  InterpreterState& state = run.state;
  const char* cursor = params;
  const float userX = read_number(cursor);
  const float userY = read_number(cursor);
  float sweep = read_number(cursor);
  if (*cursor == ',' || *cursor == ' ') read_number(cursor);  // chord angle, ignored

  // The centre in plotter units; the arc is round there. Mirrored user
  // axes turn it the other way.
  const CoordinateSystem& coords = state.coords;
  const float x = absolute ? coords.x_to_plotter(userX) : coords.dx_to_plotter(userX);
  const float y = absolute ? coords.y_to_plotter(userY) : coords.dy_to_plotter(userY);
  if (coords.mirrors_x() != coords.mirrors_y()) sweep = -sweep;
  const double dx = absolute ? static_cast<double>(x) - state.x : x;
  const double dy = absolute ? static_cast<double>(y) - state.y : y;
  const double cx = state.x + dx;
  const double cy = state.y + dy;
  const double radius = std::sqrt(dx * dx + dy * dy);
  const bool clockwise = sweep < 0;
  if (clockwise) sweep = -sweep;
  const int count = arc_points(state, cx, cy, radius, start_angle(dx, dy), sweep, clockwise);

  // Dashed arcs visit every other point, so that the dashes have room.
  const int stride = state.lineType == 0 ? 1 : 2;
  for (int i = stride == 1 ? 0 : 1; i < count; i += stride)
    move_to_plotter(run, static_cast<float>(state.arcX[i]), static_cast<float>(state.arcY[i]));
}

}  // namespace nyplot
