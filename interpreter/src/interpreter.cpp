#include "interpreter.h"

#include "command_reader.h"
#include "interpretation_pieces.h"
#include "messages.h"
#include "scan_window.h"

namespace nyplot {

CommandsEnd interpret_commands(Interpreter& run, CommandReader& reader, int64_t stopAt,
                               const StopSignal* stop) {
  while (!run.in.at_end()) {
    if (run.in.tell() >= stopAt) return CommandsEnd::Stopped;
    if (run.cancel != nullptr && run.cancel->requested()) return CommandsEnd::Finished;
    if (stop != nullptr && stop->raised()) return CommandsEnd::Stopped;
    const char* command = read_command(reader);
    if (command != nullptr && dispatch(run, command)) return CommandsEnd::PageBreak;
  }
  return CommandsEnd::Finished;
}

Interpretation interpret(Interpreter& run) {
  InterpreterState& state = run.state;
  const std::optional<int64_t> start = find_plot_start(run.in, state.commandBuffer);
  if (!start) return Interpretation::Implausible;
  if (holds_utf8_reencoded_bytes(state.commandBuffer)) state.utf8ReencodedPe = true;
  CommandReader reader{run.in, state.commandBuffer, state.labelTerminator, run.option, &state.rasterPatterns};
  // Reports go out in the order of the plot, which pieces would not keep.
  if (run.pieces != nullptr && run.option != kOptionReport) return interpret_in_pieces(run, reader, *start);
  return as_interpretation(interpret_commands(run, reader, kNoStop));
}

}  // namespace nyplot
