// LB: a text label at the current point. The interpreter lays out nothing;
// it keeps text, position, size, direction and origin for the viewer.
#include <cmath>
#include <cstring>

#include "commands.h"

namespace nyplot {
void label(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  // The text runs to the label terminator; a NUL byte ends it earlier.
  std::size_t length = 0;
  while (params[length] != '\0' && params[length] != state.labelTerminator) ++length;
  if (length > static_cast<std::size_t>(kMaxLabelLength)) length = kMaxLabelLength;

  LabelNode& node = state.labels.empty();
  node.prefix = pen_prefix(state, 0);
  node.origin = state.characters.origin;
  node.direction = state.characters.direction;
  node.x = truncated(state.x);
  node.y = truncated(state.y);
  // The sizes are floats; widening them before the product keeps their
  // float error, so 0.2 cm gives 111 and not 110.
  node.charWidth = truncated(std::ceil(static_cast<double>(state.characters.width) * 550));
  node.charHeight = truncated(std::ceil(static_cast<double>(state.characters.height) * 500));
  std::memcpy(node.text, params, length);
  node.text[length] = '\0';
  state.labels.add(run.pool);
  state.extents.enter(state.x, state.y);
}

}  // namespace nyplot
