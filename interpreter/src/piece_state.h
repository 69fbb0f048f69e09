// The state of a run and of the pieces of its plot interpreted apart from
// it (see interpretation_pieces.h). A piece starts from a copy of some
// state with no objects of its own; once it is known that the run reached
// the piece's start in the state the piece assumed, the piece's objects and
// state become the run's.
//
// The state splits in three. What the commands read and carry on (the pen,
// the coordinate system, the character settings, the line patterns, the
// polygon mode ...) must be the same value for value. What the run only
// adds to (the objects, the extents, the pens used, the transparency flag,
// the lines and sweep steps taken from the budget) is merged. And what
// points at objects (the last line, the nodes of a polygon) a piece knows
// only of its own objects: where it would need those before it, it says so
// (PieceWatch) and is not taken.
#ifndef NYPLOT_PIECE_STATE_H
#define NYPLOT_PIECE_STATE_H

#include <memory>

#include "interpreter_state.h"
#include "memory_pool.h"

namespace nyplot {

// Whether the two states carry on alike: every value that the commands
// read and pass on is the same, bit for bit.
bool same_carried_state(const InterpreterState& a, const InterpreterState& b);

// A copy of `from` to interpret a piece in: what it carries, none of its
// objects, the extents untouched, no pens used, `budget` to take lines and
// steps from; its objects go into `pool`. A polygon defined in `from` is
// one whose nodes the copy does not have.
std::unique_ptr<InterpreterState> piece_state(const InterpreterState& from, MemoryPool& pool, const RunBudget& budget);

// The same in place: the piece's objects so far are dropped (they were made
// on the way to where its objects start counting), and new ones go into
// `pool`.
void restart_objects(InterpreterState& piece, MemoryPool& pool, const RunBudget& budget);

// Whether a piece that started in the state the run had, has drawn what
// the run would have drawn: it looked at nothing of the run's before it,
// and the run's budget would have given what the piece took.
bool piece_stands_alone(const InterpreterState& run, const InterpreterState& piece);

// Makes the piece part of the run: the piece's objects (whose memory the
// run's pool takes over from `piecePool`) follow the run's, the extents,
// pens used, transparency and budget take what the piece added, and the
// run goes on in the state the piece ended in.
void take_over_piece(InterpreterState& run, MemoryPool& runPool, InterpreterState& piece, MemoryPool& piecePool);

}  // namespace nyplot

#endif
