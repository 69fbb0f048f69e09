// Runs from several threads at once, and cancelling a run from another
// thread. In a binary of its own, so that ThreadSanitizer can watch it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "cancellation.h"
#include "run.h"
#include "run_outcome.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

using testing::Outcome;
using testing::run_once;
using testing::TScopedTmpDir;
using testing::TTempDir;
using testing::WriteFile;

// Plots that exercise every list, polygons, PE and a page break.
std::vector<std::string> write_plots(const TTempDir& dir) {
  std::string many = "IN;SP2;PW0.5;";
  for (int i = 0; i < 2000; ++i) many += "PU" + std::to_string(i) + ",0;PD" + std::to_string(i) + ",300;";
  const std::vector<std::string> contents = {
      std::string(NYPLOT_SAMPLE_PLOT),
      "IN;SP1;PU0,0;PM0;PD100,0,100,100,0,100,0,0;PM2;FP;EP;CI50;WG30,0,90;RA20,20;LBtext\x03;",
      "IN;SP3;PD0,0;PE<=" "\xC1\xC1" "=\xC1\xC1;PG;SP2;PD5,5;" + std::string(40, ' '),
      many,
  };
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    if (i == 0) {
      paths.push_back(contents[0]);
      continue;
    }
    paths.push_back(dir.Path() + "plot" + std::to_string(i) + ".plt");
    WriteFile(paths.back(), contents[i]);
  }
  return paths;
}

TEST(ConcurrentRuns, EveryResultEqualsTheSingleThreadResult) {
  const TTempDir plots;
  const TScopedTmpDir tmp;
  const std::vector<std::string> paths = write_plots(plots);
  std::vector<Outcome> expected;
  for (const std::string& path : paths) {
    expected.push_back(run_once(path));
    ASSERT_FALSE(expected.back().name.empty()) << path;
  }

  constexpr int kThreads = 8;
  constexpr int kCalls = 200;
  std::atomic<int> failed{0}, differing{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int call = 0; call < kCalls; ++call) {
        const std::size_t which = static_cast<std::size_t>(t + call) % paths.size();
        const Outcome outcome = run_once(paths[which]);
        if (outcome.name.empty()) {
          ++failed;
        } else if (outcome.bytes != expected[which].bytes || outcome.word != expected[which].word) {
          ++differing;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failed.load(), 0);
  EXPECT_EQ(differing.load(), 0);
  EXPECT_TRUE(tmp.Files().empty());
}

// A plot that takes minutes to read: a few commands and then gigabytes of
// NUL bytes (a sparse file, so it costs no disk).
std::string endless_plot(const TTempDir& dir) {
  const std::string path = dir.Path() + "endless.plt";
  WriteFile(path, "IN;SP1;PD1,1;");
  const int fd = ::open(path.c_str(), O_WRONLY);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(::ftruncate(fd, int64_t{4} << 30), 0);
  ::close(fd);
  return path;
}

TEST(ConcurrentRuns, ResetCancelsTheRunsUnderWay) {
  const TTempDir plots;
  const TScopedTmpDir tmp;
  const std::string endless = endless_plot(plots);
  // With no run under way RESET changes nothing for the runs that follow.
  cancel_runs();
  const std::vector<std::string> paths = write_plots(plots);
  ASSERT_FALSE(run_once(paths[1]).name.empty());

  constexpr int kRuns = 3;
  std::vector<Outcome> outcomes(kRuns);
  std::vector<std::thread> threads;
  for (int i = 0; i < kRuns; ++i)
    threads.emplace_back([&, i] { outcomes[i] = run_once(endless, i == 0 ? RunOutput::Labels : RunOutput::Objects); });
  for (int wait = 0; wait < 10000 && runs_under_way() < kRuns; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(runs_under_way(), kRuns);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  cancel_runs();
  for (std::thread& thread : threads) thread.join();
  for (const Outcome& outcome : outcomes) {
    EXPECT_TRUE(outcome.name.empty());
    EXPECT_EQ(outcome.reason, "Cancelled");
    EXPECT_EQ(outcome.word, 0);
  }
  EXPECT_EQ(runs_under_way(), 0);
  EXPECT_TRUE(tmp.Files().empty());
  // Runs that start after RESET are not cancelled.
  EXPECT_FALSE(run_once(paths[1]).name.empty());
}

}  // namespace
}  // namespace nyplot
