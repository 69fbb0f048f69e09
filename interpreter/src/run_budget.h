// What a plot asks the interpreter to draw of its own accord: the dashes of
// a line type, hatch lines, the chords of curves. A few bytes can ask for
// millions of them, each a line record that every output (the object file,
// an SVG, an EMF) then carries. A run gets so many such lines and so much
// sweeping work for its hatching; past that, lines are drawn solid,
// hatching stops and curves take coarse chords. A cancelled run finds both
// used up, so that every loop that takes from them ends at once.
#ifndef NYPLOT_RUN_BUDGET_H
#define NYPLOT_RUN_BUDGET_H

#include <cstdint>

#include "cancellation.h"

namespace nyplot {

class RunBudget {
 public:
  // A million lines of the run's own keep the slowest output of a plot
  // (SVG, which draws every dash as an element of its own) within about a
  // second and a few hundred megabytes.
  static constexpr int64_t kOwnLines = 1'000'000;
  // Crossings of hatch lines with the edges of their outlines.
  static constexpr int64_t kSweepSteps = 8'000'000;
  // A curve drawn once the lines are used up takes this many chords for a
  // whole turn, fewer for less.
  static constexpr int kCoarseChordsPerTurn = 8;

  RunBudget() = default;
  RunBudget(int64_t ownLines, const Cancellation* cancel)
      : linesLeft_(ownLines), linesAtStart_(ownLines), cancel_(cancel) {}

  // One more line of the run's own; false when none is left.
  bool take_line() {
    if (linesLeft_ <= 0) {
      refused_ = true;
      return false;
    }
    --linesLeft_;
    if (--untilCancelCheck_ == 0) check_cancel();
    return true;
  }
  // The chords a curve gets that wants `wanted` (at least one) over
  // `turns` of a full turn.
  int curve_chords(int wanted, double turns);
  // Takes `steps` of sweeping work; false, taking nothing, when they are
  // not left.
  bool take_steps(int64_t steps);

  bool lines_left() {
    if (linesLeft_ > 0) return true;
    refused_ = true;
    return false;
  }

  // A piece of the plot interpreted with a budget of its own gave what a
  // run gives, where the run's budget had `used` left: whether the run's
  // budget would have given every line and step the piece had (and one
  // line more, which the question "any lines left?" asks).
  bool would_have_given(const RunBudget& used) const {
    return !used.refused_ && linesLeft_ > used.lines_spent() && stepsLeft_ > used.steps_spent();
  }
  // Takes from this budget what `used` gave.
  void spend_as(const RunBudget& used) {
    linesLeft_ -= used.lines_spent();
    stepsLeft_ -= used.steps_spent();
  }

 private:
  int64_t lines_spent() const { return linesAtStart_ - linesLeft_; }
  int64_t steps_spent() const { return kSweepSteps - stepsLeft_; }

  // Cancelling is looked for every so many lines: often enough to stop
  // within a moment, seldom enough to cost nothing.
  static constexpr int kCancelCheckInterval = 4096;
  void check_cancel();

  int64_t linesLeft_ = kOwnLines;
  int64_t linesAtStart_ = kOwnLines;
  int64_t stepsLeft_ = kSweepSteps;
  // A request was turned down: what was drawn depended on what was left.
  bool refused_ = false;
  int untilCancelCheck_ = kCancelCheckInterval;
  const Cancellation* cancel_ = nullptr;
};

}  // namespace nyplot

#endif
