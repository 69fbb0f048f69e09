// The printer route end to end: a real CUPS scheduler of the test's own
// takes the raw job, and its file device holds exactly what a plotter on
// that queue would get.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/testing/recording_services.h"
#include "port/ny_port.h"
#include "port_test_files.h"
#include "private_cups_scheduler.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

using namespace std::chrono_literals;
using testing::TPrivateCupsScheduler;

using testing::kPclPrefix;
using testing::kPclSuffix;
using testing::ReadFile;

class CupsRawJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string cupsd = TPrivateCupsScheduler::FindCupsd();
    if (cupsd.empty()) GTEST_SKIP() << "cupsd is not installed (Debian package cups-daemon; scripts/test installs it)";
    // Nothing of the user's own printer set-up may pick another queue.
    environment_.Remove("LPDEST");
    environment_.Remove("PRINTER");
    scheduler_ = std::make_unique<TPrivateCupsScheduler>(cupsd, "plotter");
    cupsSetServer(scheduler_->SocketPath().c_str());
  }

  void TearDown() override {
    cupsSetServer(nullptr);
    scheduler_.reset();
  }

  std::filesystem::path WritePlot(const std::string& name, const std::string& bytes) {
    const std::string path = plotFolder_.File(name);
    testing::WriteFile(path, bytes);
    return path;
  }

  testing::TScopedEnvironment environment_;
  std::unique_ptr<TPrivateCupsScheduler> scheduler_;
  testing::TTempDir plotFolder_;
};

TEST_F(CupsRawJobTest, DefaultQueueReceivesPrefixPlotAndSuffixUnchanged) {
  // Zero bytes and a number across every block border: the bytes a
  // pass-through that cut or padded blocks would corrupt.
  std::string plot = "IN;SP1;PA";
  while (plot.size() < 20000) plot += "12345,67890;PD" + std::string(1, '\0') + "\x80\xff;";
  const std::filesystem::path file = WritePlot("drawing.plt", plot);

  TScopedRecordingServices services;
  TNyPort port;
  port.SetPrefix(kPclPrefix);
  port.SetSuffix(kPclSuffix);
  port.SetDirecttoPort(true);
  port.SendFile(file.string());

  ASSERT_TRUE(services.messages.empty()) << services.messages.front().text;
  ASSERT_TRUE(scheduler_->WaitUntilIdle(30s)) << scheduler_->Log();
  // Compared as a whole, reported briefly: the plot is long.
  const std::string printed = ReadFile(scheduler_->DeviceFile());
  EXPECT_TRUE(printed == kPclPrefix + plot + kPclSuffix)
      << printed.size() << " bytes printed, " << kPclPrefix.size() + plot.size() + kPclSuffix.size() << " sent\n"
      << scheduler_->Log();

  cups_job_t* jobs = nullptr;
  int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "plotter", 0, CUPS_WHICHJOBS_COMPLETED);
  ASSERT_EQ(count, 1) << cupsLastErrorString();
  EXPECT_STREQ(jobs[0].title, "drawing.plt");
  EXPECT_STREQ(jobs[0].format, CUPS_FORMAT_RAW);
  cupsFreeJobs(count, jobs);
}

TEST_F(CupsRawJobTest, MissingQueueIsShownInTheSendErrorBox) {
  const std::filesystem::path file = WritePlot("drawing.plt", "IN;");
  std::unique_ptr<TRawPrinter> printer = MakeQueueRawPrinter("no-such-queue");
  TScopedRecordingServices services;
  TNyPort port;
  port.SetRawPrinter(printer.get());
  port.SendViaPrinter(file.string());

  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].caption, "Fehler beim Schreiben auf Anschluß");
  EXPECT_EQ(services.messages[0].icon, TMessageIcon::Error);
  EXPECT_FALSE(services.messages[0].text.empty());
}

}  // namespace
}  // namespace nyplot
