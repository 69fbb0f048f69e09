// SM: symbol mode. While it is on, every point that PA, PR, PD, PU and PE
// move to gets the symbol character centred on it, in the character size,
// direction and slant of the labels, while the lines are drawn as before.
// Symbols neither move the pen nor count as labels of the plot's text.
#include "character_sets.h"
#include "commands.h"
#include "label_records.h"

namespace nyplot {
namespace {

constexpr int32_t kCentred = 5;  // label origin: the middle of the cell

}  // namespace

// The command reader leaves the symbol as the only character; SM; leaves
// none and ends symbol mode.
void symbol_mode(Interpreter& run, const char* params) { run.state.text.symbol = params[0]; }

void draw_symbol(Interpreter& run) {
  InterpreterState& state = run.state;
  // Polygon mode gathers a shape; its points are no places to mark.
  if (state.polygon.mode != kOutsidePolygonMode) return;
  const char c = static_cast<char>(label_character(state.text.sets, static_cast<unsigned char>(state.text.symbol)));
  if (c == 0) return;
  add_label_record(run, {state.x, state.y}, kCentred, &c, 1, LabelKind::Symbol);
}

}  // namespace nyplot
