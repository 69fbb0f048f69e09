// SI, SR, DI, LO and CP: the character size, direction and origin that the
// following labels take, and moves by character cells.
#include <cmath>

#include "commands.h"
#include "number_reader.h"

namespace nyplot {
namespace {

constexpr float kMinimumSize = 0.11f;  // cm, for a size given as 0
constexpr float kDefaultRelativeWidth = 0.75f;  // per cent of P2 - P1
constexpr float kDefaultRelativeHeight = 1.5f;
constexpr double kDegreesPerRadian = 180 * 0.3183098861837907;
constexpr float kUnitsPerCm = 400;

float or_minimum(double size) { return size == 0 || !std::isfinite(size) ? kMinimumSize : static_cast<float>(size); }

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
  if (!chars.relative) return;
  const CoordinateSystem& c = state.coords;
  chars.width = or_minimum(0.01 * chars.relativeWidth * std::fabs(c.p2x() - c.p1x()) / kUnitsPerCm);
  chars.height = or_minimum(0.01 * chars.relativeHeight * std::fabs(c.p2y() - c.p1y()) / kUnitsPerCm);
}

// DI run, rise: the direction of the vector, in tenths of a degree from
// -1800 to 1800; straight down keeps its 2700. A zero vector (or DI
// without parameters) leaves the direction as it was.
void direction(Interpreter& run, const char* params) {
  const char* cursor = params;
  const double r = read_number(cursor);
  const double s = read_number(cursor);
  if (r == 0 && s == 0) return;
  const double tenths = std::nearbyint(std::atan2(s, r) * kDegreesPerRadian * 10);
  if (!std::isfinite(tenths)) return;
  run.state.characters.direction = tenths == -900 ? 2700 : static_cast<int32_t>(tenths);
}

void label_origin(Interpreter& run, const char* params) {
  const char* cursor = params;
  run.state.characters.origin = read_integer(cursor);
}

// CP spaces, lines: moves by character cells, a line being one and a half
// character heights down. Without parameters it moves one line down, less
// the character height taken as plotter units.
void character_plot(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  const CharacterState& chars = state.characters;
  if (*params == ';') {
    state.y += -599 * chars.height;
    return;
  }
  const char* cursor = params;
  const float spaces = read_number(cursor);
  const float lines = read_number(cursor);
  state.x += kUnitsPerCm * spaces * chars.width;
  state.y += kUnitsPerCm * lines * chars.height - 600 * chars.height;
}

}  // namespace nyplot
