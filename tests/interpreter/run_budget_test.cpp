// The run's budget of lines of its own and of sweeping work.
#include <gtest/gtest.h>

#include "cancellation.h"
#include "plot_runner.h"
#include "run_budget.h"

namespace nyplot {
namespace {

using testing::run_on_text;

TEST(RunBudget, CurvesTakeCoarseChordsOnceTheLinesAreUsedUp) {
  const Cancellation cancel = Cancellation::current();
  RunBudget budget(100, &cancel);
  EXPECT_EQ(budget.curve_chords(60, 1), 60);
  EXPECT_EQ(budget.curve_chords(60, 1), RunBudget::kCoarseChordsPerTurn);  // 40 left are not enough
  EXPECT_FALSE(budget.lines_left());
  EXPECT_FALSE(budget.take_line());
  EXPECT_EQ(budget.curve_chords(60, 0.25), RunBudget::kCoarseChordsPerTurn / 4);
  EXPECT_EQ(budget.curve_chords(1, 1), 1);  // never more than the curve wants
  EXPECT_EQ(budget.curve_chords(60, 0), 1);
}

TEST(RunBudget, StepsAreTakenWholeOrNotAtAll) {
  const Cancellation cancel = Cancellation::current();
  RunBudget budget(100, &cancel);
  EXPECT_TRUE(budget.take_steps(RunBudget::kSweepSteps - 10));
  EXPECT_FALSE(budget.take_steps(11));
  EXPECT_TRUE(budget.take_steps(10));
  EXPECT_FALSE(budget.take_steps(1));
}

// A cancelled run stops inside a single command's hatching or dashing.
TEST(RunBudget, ACancelledRunFindsTheBudgetUsedUp) {
  const Cancellation cancel = Cancellation::current();
  RunBudget budget(RunBudget::kOwnLines, &cancel);
  Cancellation::request_all();
  EXPECT_FALSE(budget.take_steps(1));
  int taken = 0;
  while (budget.take_line()) ++taken;
  EXPECT_LT(taken, 5000);
  EXPECT_EQ(budget.curve_chords(100, 1), RunBudget::kCoarseChordsPerTurn);
}

}  // namespace
}  // namespace nyplot
