// SI, SR, DI, LO and CP: the character size, direction and origin that the
// following labels take, and moves by character cells.
#include <cmath>

#include "commands.h"
#include "number_reader.h"

namespace nyplot {
namespace {

constexpr double kPer350 = 0.002857142857142857;
constexpr float kMinimumSize = 0.11f;  // cm, for a size given as 0
constexpr double kDegreesPerRadian = 180 * 0.3183098861837907;
constexpr float kUnitsPerCm = 400;

float or_minimum(double size) { return size == 0 ? kMinimumSize : static_cast<float>(size); }

}  // namespace

void absolute_size(Interpreter& run, const char* params) {
  const ScalingWindow& window = run.state.window;
  CharacterState& chars = run.state.characters;
  const char* cursor = params;
  double width = read_number(cursor);
  double height = read_number(cursor);
  if (window.xMax != 0) {
    width = 0.01 * width * (window.xMax - window.xMin) * 0.01;
    height = 0.01 * height * (window.yMax - window.yMin) * 0.01;
  }
  chars.width = or_minimum(static_cast<float>(width));
  chars.height = or_minimum(static_cast<float>(height));
}

void relative_size(Interpreter& run, const char* params) {
  const ScalingWindow& window = run.state.window;
  CharacterState& chars = run.state.characters;
  const char* cursor = params;
  const float width = read_number(cursor);
  const float height = read_number(cursor);
  if (width == 0) {
    // Without a scaling window this makes the characters vanish.
    chars.width = static_cast<float>(window.xSpan * 0.0075 * kPer350);
    chars.height = static_cast<float>(window.ySpan * 0.015 * kPer350);
    return;
  }
  chars.width = or_minimum(static_cast<float>(0.01 * width * window.xSpan * kPer350));
  chars.height = or_minimum(static_cast<float>(0.01 * height * window.ySpan * kPer350));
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
