// SC and IP. Coordinates are never transformed: every command's numbers are
// taken in plotter units. The scaling window only feeds the character sizes.
#include "commands.h"
#include "messages.h"
#include "number_reader.h"

namespace nyplot {

void scaling_window(Interpreter& run, const char* params) {
  ScalingWindow& window = run.state.window;
  window = ScalingWindow{};
  const char* cursor = params;
  window.xMin = read_number(cursor);
  window.xMax = read_number(cursor);
  window.yMin = read_number(cursor);
  window.yMax = read_number(cursor);
  window.xSpan = window.xMax - window.xMin;
  window.ySpan = window.yMax - window.yMin;
}

void scaling_points(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  ScalingPoints& points = state.scalingPoints;
  const char* cursor = params;
  points.p1x = read_number(cursor);
  points.p1y = read_number(cursor);
  if (*cursor == ',' || *cursor == ' ') {
    points.p2x = read_number(cursor);
    points.p2y = read_number(cursor);
    points.xSpan = points.p2x - points.p1x;
    points.ySpan = points.p2y - points.p1y;
  }
  if (run.option == kOptionScalingPoints) {
    state.extents.enter(points.p1x, points.p1y);
    state.extents.enter(points.p2x, points.p2y);
  }
  // New scaling points resize the characters as SR would.
  relative_size(run, cursor);
}

}  // namespace nyplot
