// One interpretation of a plot file: the stream, the run's memory, the
// graphics state and the option word, handed to every command routine.
#ifndef NYPLOT_INTERPRETER_H
#define NYPLOT_INTERPRETER_H

#include "cancellation.h"
#include "interpreter_state.h"
#include "memory_pool.h"
#include "plot_stream.h"

namespace nyplot {

struct Interpreter {
  PlotStream& in;
  MemoryPool& pool;
  InterpreterState& state;
  int option;
  const Cancellation* cancel = nullptr;  // checked before every command
};

enum class Interpretation { Implausible, Finished, PageBreak };

// Interprets from the stream's current position (the start offset) to the
// end of the file or the first page break.
Interpretation interpret(Interpreter& run);

// Executes one command text; true when it was a page break.
bool dispatch(Interpreter& run, const char* command);

}  // namespace nyplot

#endif
