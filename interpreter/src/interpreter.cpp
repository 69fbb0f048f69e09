#include "interpreter.h"

#include "command_reader.h"
#include "scan_window.h"

namespace nyplot {

Interpretation interpret(Interpreter& run) {
  InterpreterState& state = run.state;
  if (!find_plot_start(run.in, state.commandBuffer)) return Interpretation::Implausible;
  if (holds_utf8_reencoded_bytes(state.commandBuffer)) state.utf8ReencodedPe = true;
  CommandReader reader{run.in, state.commandBuffer, state.labelTerminator, run.option, &state.rasterPatterns};
  while (!run.in.at_end()) {
    if (run.cancel != nullptr && run.cancel->requested()) return Interpretation::Finished;
    const char* command = read_command(reader);
    if (command != nullptr && dispatch(run, command)) return Interpretation::PageBreak;
  }
  return Interpretation::Finished;
}

}  // namespace nyplot
