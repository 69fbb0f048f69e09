// One call of NYPLOT or NYLABELS from start to end. Every run owns its
// memory, stream and state: calls from several threads run side by side.
#ifndef NYPLOT_RUN_H
#define NYPLOT_RUN_H

#include <cstddef>
#include <cstdint>

#include "interpreter.h"
#include "interpreter_state.h"
#include "memory_pool.h"

namespace nyplot {

enum class RunOutput { Objects, Labels };

// The caller's name buffer holds 256 bytes: the plot file's name in, the
// output file's path out. A failed run leaves name[0] == '\0' and, when the
// cause is not the plot's content, a reason text from name[1].
constexpr int kNameBufferSize = 256;

struct RunLimits {
  std::size_t maxPoolBlocks = MemoryPool::kUnlimited;
  // Dashes and hatch lines the interpreter may make of its own in one run.
  int64_t ownLines = RunBudget::kOwnLines;
  // How a large plot is cut into pieces for several cores; a pool with a
  // block limit keeps the plot in one piece, as the limit counts the
  // blocks of one run.
  PieceSettings pieces;
  bool inPieces = true;
};

char* run_plot(char* name, int32_t* word, RunOutput output, const RunLimits& limits = {});

// Asks every run under way to stop; returns at once.
void cancel_runs();

}  // namespace nyplot

#endif
