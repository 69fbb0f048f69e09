// A large plot interpreted on several cores. The file is cut into pieces
// where a command begins after a ';', preferably one that sets the pen or
// its position afresh. This thread interprets the plot up to the second
// piece; if the second piece, read into from the state the first began in,
// arrives in the run's state, worker threads interpret the pieces after it
// from a guess of the state in which the plot reaches them: the state at
// the start of the second piece, or the run's own state where an earlier
// guess proved wrong. On the way to its piece each reads a little of the
// plot before it, which puts the pen where the plot left it. Meanwhile
// this thread goes through the plot in order: where it reaches a piece's
// start in exactly the state the piece assumed there, the piece's objects
// and final state become the run's and it jumps to the piece's end;
// anywhere else it interprets the piece itself. So the result is the
// one-go result, byte for byte, whatever the guesses were: a piece that
// depends on state it could not know (relative moves from an unknown
// point, a polygon begun before it, a pen chosen in the piece before) is
// interpreted again here, and a plot whose pieces keep missing is read on
// in one go.
#ifndef NYPLOT_INTERPRETATION_PIECES_H
#define NYPLOT_INTERPRETATION_PIECES_H

#include <cstdint>

#include "command_reader.h"
#include "interpreter.h"

namespace nyplot {

// Interprets the plot from `plotStart`, where `run.in` stands, in pieces
// when it is large enough (run.pieces says how), else in one go.
Interpretation interpret_in_pieces(Interpreter& run, CommandReader& reader, int64_t plotStart);

// The threads a process may run at once.
int machine_workers();

}  // namespace nyplot

#endif
