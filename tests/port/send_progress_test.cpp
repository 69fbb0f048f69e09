// Sending with a progress handler: how far the plot got, a cancel that
// still sends the suffix, and ports that stall or go away meanwhile.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/exceptions.h"
#include "platform/testing/pseudo_terminal.h"
#include "platform/testing/recording_raw_printer.h"
#include "platform/testing/recording_services.h"
#include "port/copy_file_with_frame.h"
#include "port/ny_port.h"
#include "port_test_files.h"

namespace nyplot::testing {
namespace {

using namespace std::chrono_literals;

struct TProgressStep {
  uint64_t sent;
  uint64_t total;
};

// Expects `arrived` to be the prefix, the first bytes of `plot` and the
// suffix; returns how many bytes of the plot made it.
std::size_t FramedHeadOf(const std::string& arrived, const std::string& plot) {
  const std::size_t frame = kPclPrefix.size() + kPclSuffix.size();
  if (arrived.size() < frame) {
    ADD_FAILURE() << "only " << arrived.size() << " bytes arrived";
    return 0;
  }
  const std::size_t head = arrived.size() - frame;
  EXPECT_EQ(arrived.substr(0, kPclPrefix.size()), kPclPrefix);
  EXPECT_TRUE(arrived.compare(kPclPrefix.size(), head, plot, 0, head) == 0) << "the plot's bytes were changed";
  EXPECT_EQ(arrived.substr(arrived.size() - kPclSuffix.size()), kPclSuffix);
  return head;
}

// The reading end of a FIFO: opened at once, so that a writer can open
// the FIFO, and read only when asked.
class TFifo {
 public:
  explicit TFifo(std::string path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path_);
    reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (reader_ < 0) throw std::runtime_error("open " + path_);
  }
  ~TFifo() { CloseReader(); }

  const std::string& Path() const { return path_; }
  // Waits for the first bytes, reads them and goes away.
  void ReadSomeAndLeave() {
    struct pollfd ready = {reader_, POLLIN, 0};
    char buffer[4096];
    if (::poll(&ready, 1, 10000) > 0) (void)!::read(reader_, buffer, sizeof buffer);
    CloseReader();
  }
  void CloseReader() {
    if (reader_ >= 0) ::close(reader_);
    reader_ = -1;
  }

 private:
  std::string path_;
  int reader_ = -1;
};

TEST(SendProgressTest, FileTargetHearsEveryBlockAndACancelKeepsTheSuffix) {
  struct TCase {
    const char* name;
    int cancelAtStep;  // 0: never
    std::size_t plotBytesKept;
  };
  const std::string plot = PlotBytes(120000);
  const TCase cases[] = {
      {"not cancelled", 0, plot.size()},
      {"cancelled before the first block", 1, 0},
      {"cancelled after the first block", 2, 0xC000},
  };
  TTempFolder folder;
  WriteFile(folder / "plot.plt", plot);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TProgressStep> steps;
    auto progress = [&](uint64_t sent, uint64_t total) {
      steps.push_back({sent, total});
      return static_cast<int>(steps.size()) != c.cancelAtStep;
    };
    CopyFileWithFrame(folder / "plot.plt", folder / "copy.plt", kPclPrefix, kPclSuffix, TPortDevices(), progress);

    EXPECT_TRUE(ReadFile(folder / "copy.plt") == kPclPrefix + plot.substr(0, c.plotBytesKept) + kPclSuffix);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().sent, 0u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(steps[i].total, plot.size());
      if (i > 0) {
        EXPECT_GE(steps[i].sent, steps[i - 1].sent);
      }
    }
    if (c.cancelAtStep == 0) {
      EXPECT_EQ(steps.back().sent, plot.size());
    }
  }
}

class StalledPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plotter_.LinkAs(devices_ / "ttyS0");
    port_.SetDeviceDirectory(devices_.Path().string());
    port_.SetPortName("COM1");
    port_.SetPrefix(kPclPrefix);
    port_.SetSuffix(kPclSuffix);
  }

  TTempFolder devices_;
  TTempFolder files_;
  TPseudoTerminal plotter_;
  TNyPort port_;
};

TEST_F(StalledPortTest, StalledPlotterKeepsTheProgressComingAndCancelSendsTheSuffix) {
  const std::string plot = PlotBytes(400000);
  WriteFile(files_ / "plot.plt", plot);
  plotter_.SetTakingData(false);
  int stalledSteps = 0;
  uint64_t lastSent = 0;
  port_.SetOnProgress([&](uint64_t sent, uint64_t total, bool& cancel) {
    EXPECT_EQ(total, plot.size());
    EXPECT_LE(sent, total);
    if (sent == lastSent && ++stalledSteps == 5) {
      // The plotter comes back only now: the suffix must still get there.
      cancel = true;
      plotter_.SetTakingData(true);
    }
    lastSent = sent;
  });

  port_.SendFile(files_ / "plot.plt");

  EXPECT_GE(stalledSteps, 5);
  const std::size_t head = FramedHeadOf(plotter_.ArrivedEndingWith(kPclSuffix, 10s), plot);
  EXPECT_LT(head, plot.size());
}

TEST_F(StalledPortTest, PlotterThatTakesItsTimeGetsEverything) {
  const std::string plot = PlotBytes(200000);
  WriteFile(files_ / "plot.plt", plot);
  plotter_.SetTakingData(false);
  int steps = 0;
  port_.SetOnProgress([&](uint64_t, uint64_t, bool&) {
    if (++steps == 3) plotter_.SetTakingData(true);
  });
  port_.SendFile(files_ / "plot.plt");
  EXPECT_EQ(FramedHeadOf(plotter_.ArrivedEndingWith(kPclSuffix, 10s), plot), plot.size());
}

TEST(SendProgressTest, DeviceThatNeverTakesTheSuffixEndsTheSendWithAnError) {
  TTempFolder folder;
  WriteFile(folder / "plot.plt", PlotBytes(300000));
  TFifo fifo(folder / "plotter");  // read by nobody: it fills and stays full
  // Cancelled once it is full.
  uint64_t lastSent = 1;
  auto progress = [&](uint64_t sent, uint64_t) { return std::exchange(lastSent, sent) != sent; };
  const std::string error =
      ErrorOf([&] { CopyFileWithFrame(folder / "plot.plt", fifo.Path(), kPclPrefix, kPclSuffix, TPortDevices(), progress); });
  EXPECT_EQ(error, fifo.Path() + ": the device takes no more data, the suffix was not sent");
}

TEST(SendProgressTest, ReaderThatGoesAwayIsAnErrorNotTheProgramsEnd) {
  TTempFolder folder;
  WriteFile(folder / "plot.plt", PlotBytes(1 << 20));
  for (bool withProgress : {false, true}) {
    SCOPED_TRACE(withProgress ? "with progress" : "plain copy");
    const std::string fifoPath = folder / (withProgress ? "paced" : "plain");
    TFifo fifo(fifoPath);
    std::thread reader([&fifo] { fifo.ReadSomeAndLeave(); });
    TCopyProgress progress;
    if (withProgress) progress = [](uint64_t, uint64_t) { return true; };
    const std::string error =
        ErrorOf([&] { CopyFileWithFrame(folder / "plot.plt", fifo.Path(), "", "", TPortDevices(), progress); });
    reader.join();
    EXPECT_EQ(error, fifo.Path() + ": Broken pipe");
  }
}

TEST(SendProgressTest, CancelledPrinterJobIsDroppedWithoutAWord) {
  TTempFolder folder;
  TScopedRecordingServices services;
  TRecordingRawPrinter printer;
  TNyPort port;
  port.SetRawPrinter(&printer);
  port.SetPrefix(kPclPrefix);
  port.SetSuffix(kPclSuffix);
  const std::string plot = PlotBytes(10000);
  WriteFile(folder / "plot.plt", plot);
  for (int cancelAtStep : {0, 1, 2}) {
    SCOPED_TRACE(cancelAtStep);
    printer.jobs.clear();
    std::vector<TProgressStep> steps;
    port.SetOnProgress([&](uint64_t sent, uint64_t total, bool& cancel) {
      steps.push_back({sent, total});
      cancel = static_cast<int>(steps.size()) == cancelAtStep;
    });
    port.SendViaPrinter(folder / "plot.plt");

    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].finished, cancelAtStep == 0);
    EXPECT_EQ(printer.jobs[0].abandoned, cancelAtStep != 0);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().total, plot.size());
    if (cancelAtStep == 0) {
      EXPECT_EQ(steps.back().sent, plot.size());
    }
  }
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace nyplot::testing
