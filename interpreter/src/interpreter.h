// One interpretation of a plot file: the stream, the run's memory, the
// graphics state and the option word, handed to every command routine.
#ifndef NYPLOT_INTERPRETER_H
#define NYPLOT_INTERPRETER_H

#include <atomic>
#include <cstdint>

#include "cancellation.h"
#include "command_reader.h"
#include "interpreter_state.h"
#include "memory_pool.h"
#include "plot_stream.h"

namespace nyplot {

// How a large plot is cut into pieces that are interpreted side by side
// (see interpretation_pieces.h).
struct PieceSettings {
  int workers = 0;  // threads; 0: as many as the process may run at once
  // Plots of fewer bytes are interpreted in one go: below about a megabyte
  // starting the threads costs what they save.
  int64_t smallestPlot = int64_t{1} << 20;
  int64_t pieceBytes = 0;  // 0: from the plot's size and the workers
  // Bytes before a piece that its interpretation reads on the way, so
  // that it arrives with the pen where the plot left it.
  int64_t leadBytes = 4096;
  // After so many pieces in a row that the run reached in another state
  // than they assumed, the plot is taken for one whose pieces depend on
  // each other, and the rest is interpreted in one go.
  int misfitsBeforeGivingUp = 2;
  // Whether one piece is tried on this thread before any worker starts, so
  // that a plot that is no such plot costs no threads.
  bool tryFirst = true;
  // Lines and sweep steps a piece may take, as the run may.
  int64_t ownLines = RunBudget::kOwnLines;
  // Where to count the pieces, if anywhere: how many the plot was cut into
  // and how many of them the run took as they were.
  struct Counts {
    int planned = 0;
    int taken = 0;
  };
  Counts* counts = nullptr;
};

struct Interpreter {
  PlotStream& in;
  MemoryPool& pool;
  InterpreterState& state;
  int option;
  const Cancellation* cancel = nullptr;  // checked before every command
  // Null: the plot is interpreted in one go.
  const PieceSettings* pieces = nullptr;
};

enum class Interpretation { Implausible, Finished, PageBreak };

// Interprets from the stream's current position (the start offset) to the
// end of the file or the first page break.
Interpretation interpret(Interpreter& run);

// How a stretch of commands ended.
enum class CommandsEnd { Finished, PageBreak, Stopped };
constexpr int64_t kNoStop = INT64_MAX;

// Tells another thread's stretch of commands to stop: once `current` no
// longer holds `attempt`.
struct StopSignal {
  const std::atomic<int>* current;
  int attempt;
  bool raised() const { return current->load(std::memory_order_relaxed) != attempt; }
};

// Reads and executes commands until the end of the file, a page break, or
// a command that starts at or after `stopAt` (which is left unread); also
// stops once `stop` is raised.
CommandsEnd interpret_commands(Interpreter& run, CommandReader& reader, int64_t stopAt,
                               const StopSignal* stop = nullptr);

inline Interpretation as_interpretation(CommandsEnd end) {
  return end == CommandsEnd::PageBreak ? Interpretation::PageBreak : Interpretation::Finished;
}

// Executes one command text; true when it was a page break.
bool dispatch(Interpreter& run, const char* command);

}  // namespace nyplot

#endif
