// Printing on a real CUPS queue: a scheduler of the test's own whose queue
// writes each job to a file. The Qt printer takes the default queue, the
// job holds the pages of the layout, a cancelled job never reaches the
// queue and a queue that does not take the job says so.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/exceptions.h"
#include "platform/qt/qt_printer.h"
#include "platform/units.h"
#include "print_test_support.h"
#include "private_cups_scheduler.h"
#include "scratch_files.h"
#include "view/print_job.h"

namespace nyplot {
namespace {

using namespace std::chrono_literals;
using testing::TPrivateCupsScheduler;

// What a print left in the temporary folder, besides the scheduler's own.
std::vector<std::string> LeftBehind(const testing::TTempDir& tmp) {
  std::vector<std::string> files;
  for (const std::string& name : tmp.Files())
    if (name.rfind("nyplot-cupsd-", 0) != 0) files.push_back(name);
  return files;
}

int CompletedJobs(const char* queue, std::string* title = nullptr) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_COMPLETED);
  if (count > 0 && title) *title = jobs[0].title;
  cupsFreeJobs(count > 0 ? count : 0, jobs);
  return count;
}

class CupsPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string cupsd = TPrivateCupsScheduler::FindCupsd();
    if (cupsd.empty()) GTEST_SKIP() << "cupsd is not installed (Debian package cups-daemon; scripts/test installs it)";
    if (!testing::HavePoppler()) GTEST_SKIP() << "poppler's tools are not installed (Debian package poppler-utils)";
    // Nothing of the user's own printer set-up may pick another queue.
    environment_.Remove("LPDEST");
    environment_.Remove("PRINTER");
    scheduler_ = std::make_unique<TPrivateCupsScheduler>(cupsd, "plotter");
    // Qt asks libcups, which reads the server from the environment.
    environment_.Set("CUPS_SERVER", scheduler_->SocketPath());
    cupsSetServer(scheduler_->SocketPath().c_str());
    printer_ = std::make_unique<TQtPrinter>();
    SetPrinter(printer_.get());
  }

  void TearDown() override {
    SetPrinter(nullptr);
    printer_.reset();
    cupsSetServer(nullptr);
    scheduler_.reset();
  }

  std::string Plot(int widthMm, int heightMm) {
    return testing::WriteFramePlot(dir_.Path() + "strip.plt", widthMm, heightMm);
  }

  testing::TTempDir dir_;
  testing::TScopedTmpDir tmp_;  // object files and the job's document
  testing::TScopedEnvironment environment_;
  std::unique_ptr<TPrivateCupsScheduler> scheduler_;
  std::unique_ptr<TQtPrinter> printer_;
};

TEST_F(CupsPrintTest, AThreePagePlotIsOneJobOfThreePages) {
  EXPECT_EQ(printer_->Name(), "plotter");
  EXPECT_FALSE(printer_->PrintsToFile());
  // Three pages wide and one high on the paper's long side, whatever
  // paper the queue offers.
  const double longSideMm = std::max(printer_->PageWidth(), printer_->PageHeight()) * kMmPerInch / printer_->PixelsPerInchX();
  const std::string plot = Plot(static_cast<int>(longSideMm * 2.5), 50);
  const std::optional<TPrintPageCount> count = CountPrintPages(plot, 1);
  ASSERT_TRUE(count);
  ASSERT_EQ(count->Pages, 3);
  ASSERT_EQ(PrintPlotFile("strip.plt", testing::ToScaleSpec(plot)), TPrintResult::Printed);
  ASSERT_TRUE(scheduler_->WaitUntilIdle(60s)) << scheduler_->Log();
  std::string title;
  EXPECT_EQ(CompletedJobs("plotter", &title), 1) << scheduler_->Log();
  EXPECT_EQ(title, "strip.plt");
  EXPECT_EQ(testing::ReadPdfInfo(scheduler_->DeviceFile().string()).Pages, 3) << scheduler_->Log();
  // The job's document went with the job.
  EXPECT_EQ(LeftBehind(tmp_), std::vector<std::string>{});
}

TEST_F(CupsPrintTest, ACancelledPrintNeverReachesTheQueue) {
  TPrintSpec spec = testing::ToScaleSpec(Plot(600, 50));
  spec.Progress = [](const TPrintProgress& progress) { return progress.Page < 2; };
  EXPECT_EQ(PrintPlotFile("strip.plt", spec), TPrintResult::Cancelled);
  ASSERT_TRUE(scheduler_->WaitUntilIdle(30s));
  EXPECT_EQ(CompletedJobs("plotter"), 0);
  EXPECT_FALSE(std::filesystem::exists(scheduler_->DeviceFile()));
  EXPECT_EQ(LeftBehind(tmp_), std::vector<std::string>{});
}

TEST_F(CupsPrintTest, AQueueThatIsGoneSaysSoWhenTheJobEnds) {
  printer_->BeginDoc();
  printer_->Canvas().LineTo(1000, 1000);
  scheduler_.reset();
  try {
    printer_->EndDoc();
    FAIL() << "the job was taken by a scheduler that is gone";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message().rfind("The printer plotter did not take the job: ", 0), 0u) << error.Message();
  }
  EXPECT_FALSE(printer_->Printing());
  EXPECT_EQ(LeftBehind(tmp_), std::vector<std::string>{});
}

}  // namespace
}  // namespace nyplot
