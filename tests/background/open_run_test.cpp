// Opening a plot in the background: a run that is stopped, a run that is
// dropped, and a view that goes on painting while its plot opens.
#include "view/background_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "object_file_builder.h"
#include "platform/exceptions.h"
#include "platform/testing/fake_display.h"
#include "platform/testing/fake_library_loader.h"
#include "platform/testing/recording_services.h"
#include "platform/testing/slow_interpreter.h"
#include "scratch_files.h"
#include "view/interpreter_binding.h"
#include "view/dll_errors.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

std::string SmallObjectFile() { return testing::TObjectFileBuilder().Extents(0, 0, 4000, 1000).Bytes(); }

class OpenRunTest : public ::testing::Test {
 protected:
  testing::TScopedTmpDir tmp;
  TScopedRecordingServices services;
  TScopedFakeLibraryLoader loader;
  TSlowInterpreter library{loader, SmallObjectFile()};
  std::string plot;

  void SetUp() override {
    plot = tmp.Path() + "house.plt";
    testing::WriteFile(plot, "IN;PD4000,1000;");
    ASSERT_TRUE(EnsureInterpreter());
  }
  void TearDown() override {
    library.Finish();
    KillInterpreter();
  }

  TOpenRequest Request() const {
    TOpenRequest request;
    request.Name = request.PlotFile = plot;
    request.Version = request.LibraryVersion = "32.07e";
    return request;
  }
  std::vector<std::string> Left() const { return tmp.Files(); }
};

TEST_F(OpenRunTest, ACancelledRunLeavesNothingWhetherOrNotTheLibraryStopped) {
  for (bool finishesAnyway : {false, true}) {
    SCOPED_TRACE(finishesAnyway ? "the library finishes anyway" : "the library stops");
    library.FinishDespiteReset = finishesAnyway;
    TOpenRun run(Request());
    run.Task().Start();
    ASSERT_TRUE(library.WaitForRun());
    run.Task().Cancel();
    run.Task().WaitFinished();
    const TOpenResult result = run.TakeResult();
    EXPECT_TRUE(result.Cancelled);
    EXPECT_FALSE(result.Document);
    EXPECT_EQ(Left(), std::vector<std::string>{"house.plt"});
  }
  EXPECT_EQ(library.Resets(), 2);
}

TEST_F(OpenRunTest, ARunThatIsDroppedStopsAndTakesItsFileWithIt) {
  library.FinishDespiteReset = true;
  auto run = std::make_unique<TOpenRun>(Request());
  run->Task().Start();
  ASSERT_TRUE(library.WaitForRun());
  run.reset();
  EXPECT_EQ(library.Resets(), 1);
  EXPECT_EQ(library.Written().size(), 1u);
  EXPECT_EQ(Left(), std::vector<std::string>{"house.plt"});
}

TEST_F(OpenRunTest, AFinishedRunHandsOverTheObjectFileInMemory) {
  TOpenRun run(Request());
  run.Task().Start();
  library.Finish();
  run.Task().WaitFinished();
  const TOpenResult result = run.TakeResult();
  ASSERT_TRUE(result.Document);
  EXPECT_EQ(result.Document->Bytes().size(), sizeof(ObjectHeader));
  EXPECT_EQ(result.Reply.Name, library.Written().at(0));
  EXPECT_EQ(library.Resets(), 0);
}

// A waiter as a window has it while it paints: the work goes on, the
// caller returns, and completes the opening later.
class TDeferringWait final : public TBackgroundWait {
 public:
  bool Run(TBackgroundTask& task, std::function<void()> resume) override {
    Token = task.Token();
    Task = &task;
    Resume = std::move(resume);
    task.Start();
    return false;
  }
  std::weak_ptr<const void> Token;
  TBackgroundTask* Task = nullptr;
  std::function<void()> Resume;
};

class DeferredOpeningTest : public OpenRunTest {
 protected:
  TDeferringWait wait;
  TScopedBackgroundWait installed{wait};
  TFakeDisplay form{TDisplayKind::dkForm, 640, 480};
  TFakeDisplay paintBox{TDisplayKind::dkPaintBox, 400, 200};
  std::unique_ptr<TNyPlot> view;

  void SetUp() override {
    OpenRunTest::SetUp();
    view = std::make_unique<TNyPlot>();
    view->SetDisplay(&paintBox);
    view->SetFileName(plot);
    view->SetActive(true);
  }
  void TearDown() override {
    view.reset();
    OpenRunTest::TearDown();
  }
};

TEST_F(DeferredOpeningTest, PaintsGoOnWhileThePlotOpensAndTheFirstAfterwardsDrawsIt) {
  paintBox.Repaint();
  ASSERT_TRUE(library.WaitForRun());
  EXPECT_TRUE(view->Opening());
  EXPECT_FALSE(view->PlotOpen());
  EXPECT_FALSE(view->PaintBusy()) << "paints are turned away by the run, not by a flag left set";
  paintBox.Repaint();
  view->OpenPlot();
  EXPECT_EQ(library.Runs(), 1) << "no second run while one is under way";

  library.Finish();
  wait.Task->WaitFinished();
  const int repaints = paintBox.Repaints;
  wait.Resume();
  EXPECT_TRUE(view->PlotOpen());
  EXPECT_FALSE(view->Opening());
  EXPECT_EQ(view->Header().xMax, 4000);
  EXPECT_EQ(paintBox.Repaints, repaints + 1) << "the plot is drawn once it is there";
}

TEST_F(DeferredOpeningTest, ClosingWhileThePlotOpensStopsTheRunAndLeavesNothing) {
  paintBox.Repaint();
  ASSERT_TRUE(library.WaitForRun());
  view->SetFileName(plot);  // closes the plot, as opening another file does
  EXPECT_EQ(library.Resets(), 1);
  EXPECT_FALSE(view->Opening());
  EXPECT_TRUE(wait.Token.expired()) << "nothing is left to complete";
  EXPECT_EQ(Left(), std::vector<std::string>{"house.plt"});
}

TEST_F(DeferredOpeningTest, ACancelledOpeningLeavesThePlotAndItsPageAsTheyWere) {
  view->SetOptionWord(1200);  // a later page, as a continuation window asks
  paintBox.Repaint();
  ASSERT_TRUE(library.WaitForRun());
  wait.Task->Cancel();
  wait.Task->WaitFinished();
  EXPECT_NO_THROW(wait.Resume()) << "the user asked for it";
  EXPECT_FALSE(view->PlotOpen());
  EXPECT_EQ(view->FullName(), plot);
  EXPECT_EQ(view->OptionWord(), 1200);
  EXPECT_EQ(Left(), std::vector<std::string>{"house.plt"});
}

TEST_F(DeferredOpeningTest, AFailureDuringTheRunReachesTheOneWhoCompletesIt) {
  loader.Libraries.clear();
  KillInterpreter();
  paintBox.Repaint();  // no error inside the paint
  ASSERT_TRUE(wait.Resume);
  wait.Task->WaitFinished();
  EXPECT_THROW(wait.Resume(), EDLLNotFound);
  EXPECT_FALSE(view->PlotOpen());
  EXPECT_FALSE(view->PaintBusy());
}

}  // namespace
}  // namespace nyplot
