// Counting a plot's pages on a thread of its own while other runs come and
// go: a RESET meant for another run, the count's own end, and the library
// freed while the count is inside it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "object_file_builder.h"
#include "platform/testing/fake_library_loader.h"
#include "platform/testing/recording_services.h"
#include "platform/testing/slow_interpreter.h"
#include "scratch_files.h"
#include "view/interpreter_binding.h"
#include "view/plot_pages.h"

namespace nyplot {
namespace {

class PageScanTest : public ::testing::Test {
 protected:
  testing::TScopedTmpDir tmp;
  TScopedRecordingServices services;
  TScopedFakeLibraryLoader loader;
  TSlowInterpreter library{loader, testing::TObjectFileBuilder().Extents(0, 0, 4000, 1000).Bytes()};
  std::string plot;
  std::atomic<int> news{0};

  void SetUp() override {
    plot = tmp.Path() + "house.plt";
    testing::WriteFile(plot, "IN;PD4000,1000;");
    ASSERT_TRUE(EnsureInterpreter());
  }
  void TearDown() override {
    library.Finish();
    KillInterpreter();
  }
};

TEST_F(PageScanTest, AResetForAnotherRunDoesNotEndTheCount) {
  TPageScan scan(plot, 0, [this] { ++news; });
  ASSERT_TRUE(library.WaitForRun());
  // As when the user stops the opening of another page.
  ResetInterpreter();
  library.Finish();
  scan.WaitFinished();
  const TPageScan::TFound found = scan.Found();
  EXPECT_TRUE(found.Complete);
  EXPECT_EQ(found.Starts, std::vector<int32_t>{0});
  EXPECT_EQ(library.Runs(), 2) << "the stopped run is run again";
  EXPECT_GE(news.load(), 1);
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{"house.plt"});
}

TEST_F(PageScanTest, ACountThatGoesStopsItsRunAndLeavesNothing) {
  {
    TPageScan scan(plot, 0, [this] { ++news; });
    ASSERT_TRUE(library.WaitForRun());
  }
  EXPECT_EQ(library.Resets(), 1);
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{"house.plt"});
}

TEST_F(PageScanTest, FreeingTheLibraryWaitsForTheCountToLeaveIt) {
  TPageScan scan(plot, 0, [this] { ++news; });
  ASSERT_TRUE(library.WaitForRun());
  KillInterpreter();
  EXPECT_FALSE(InterpreterLoaded());
  EXPECT_EQ(library.Resets(), 1);
  EXPECT_FALSE(library.WaitForRun(std::chrono::milliseconds(0))) << "no run is left inside the library";
  scan.WaitFinished();
  const TPageScan::TFound found = scan.Found();
  EXPECT_TRUE(found.Finished);
  EXPECT_FALSE(found.Complete) << "without a library the count cannot end";
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{"house.plt"});
}

}  // namespace
}  // namespace nyplot
