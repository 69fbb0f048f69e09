#include "run_budget.h"

#include <algorithm>
#include <cmath>

namespace nyplot {

void RunBudget::check_cancel() {
  untilCancelCheck_ = kCancelCheckInterval;
  if (cancel_ != nullptr && cancel_->requested()) {
    linesLeft_ = 0;
    stepsLeft_ = 0;
  }
}

// A curve is a command of its own: looking for a cancel each time costs
// nothing beside its chords.
int RunBudget::curve_chords(int wanted, double turns) {
  check_cancel();
  wanted = std::max(wanted, 1);
  if (wanted <= linesLeft_) {
    linesLeft_ -= wanted;
    return wanted;
  }
  linesLeft_ = 0;
  refused_ = true;
  const double coarse = std::ceil(std::clamp(turns, 0.0, 1.0) * kCoarseChordsPerTurn);
  return std::clamp(static_cast<int>(coarse), 1, wanted);
}

bool RunBudget::take_steps(int64_t steps) {
  check_cancel();
  if (steps > stepsLeft_) {
    refused_ = true;
    return false;
  }
  stepsLeft_ -= steps;
  return true;
}

}  // namespace nyplot
