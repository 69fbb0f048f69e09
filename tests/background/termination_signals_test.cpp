// The signals that end a program, while work runs on a thread of its own:
// a command-line tool stops the work, cleans up, then ends by the signal;
// a windowed program gets them through a pipe.
#include "platform/termination_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "scratch_files.h"

namespace nyplot {
namespace {

// The death tests fork where they stand (no other thread runs then), so
// that parent and child share the scratch folder.
class TerminationSignalsTest : public ::testing::Test {
 protected:
  testing::TTempDir dir;
};

// In the child: a task that runs until cancelled, a signal while it runs,
// a file written as the "cleanup" once the wait is over, then Release.
[[noreturn]] void ToolStoppedBy(int signal, const std::string& cleanedUp, const std::string& cancelled) {
  TTerminationSignalWait wait;
  std::atomic<bool> stop{false};
  TBackgroundTask task(
      "plot",
      [&](TBackgroundTask&) {
        kill(getpid(), signal);
        while (!stop) std::this_thread::yield();
      },
      [&] {
        testing::WriteFile(cancelled, "");
        stop = true;
      });
  wait.Run(task, {});
  if (wait.CaughtSignal() == signal) testing::WriteFile(cleanedUp, "");
  wait.Release();
  std::exit(0);  // not reached: Release ends the program by the signal
}

TEST_F(TerminationSignalsTest, AToolStopsItsWorkCleansUpAndThenEndsByTheSignal) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    const std::string cleanedUp = dir.Path() + "cleaned" + std::to_string(signal);
    const std::string cancelled = dir.Path() + "cancelled" + std::to_string(signal);
    EXPECT_EXIT(ToolStoppedBy(signal, cleanedUp, cancelled), ::testing::KilledBySignal(signal), "");
    EXPECT_TRUE(testing::FileExists(cancelled)) << signal;
    EXPECT_TRUE(testing::FileExists(cleanedUp)) << signal;
  }
}

[[noreturn]] void SignalAfterTheWork(const std::string& cleanedUp) {
  TTerminationSignalWait wait;
  TBackgroundTask task("plot", [](TBackgroundTask&) {}, {});
  wait.Run(task, {});
  kill(getpid(), SIGTERM);  // waits, blocked, until the files are gone
  testing::WriteFile(cleanedUp, "");
  wait.Release();
  std::exit(0);
}

TEST_F(TerminationSignalsTest, ASignalAfterTheWorkWaitsUntilTheToolLetsIt) {
  const std::string cleanedUp = dir.Path() + "cleaned";
  EXPECT_EXIT(SignalAfterTheWork(cleanedUp), ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_TRUE(testing::FileExists(cleanedUp));
}

TEST_F(TerminationSignalsTest, WithoutASignalTheToolGoesOn) {
  TTerminationSignalWait wait;
  bool ran = false;
  TBackgroundTask task("plot", [&](TBackgroundTask&) { ran = true; }, {});
  EXPECT_TRUE(wait.Run(task, {}));
  EXPECT_TRUE(ran);
  EXPECT_EQ(wait.CaughtSignal(), 0);
  wait.Release();
}

// Once the tool has let the signals go, one ends it at once, but never
// before the file it is writing is gone; a file written to the end stays.
[[noreturn]] void SignalWhileWriting(const std::string& writing, const std::string& written) {
  TTerminationSignalWait wait;
  wait.Release();
  {
    const TSignalRemovedFile guard(written);
    testing::WriteFile(written, "whole");
  }
  const TSignalRemovedFile guard(writing);
  testing::WriteFile(writing, "half");
  raise(SIGHUP);
  std::exit(0);
}

TEST_F(TerminationSignalsTest, ASignalAfterTheReleaseTakesTheFileBeingWritten) {
  const std::string writing = dir.Path() + "picture.part.svg";
  const std::string written = dir.Path() + "picture.svg";
  EXPECT_EXIT(SignalWhileWriting(writing, written), ::testing::KilledBySignal(SIGHUP), "");
  EXPECT_FALSE(testing::FileExists(writing));
  EXPECT_TRUE(testing::FileExists(written));
}

[[noreturn]] void SecondSignalToAWindow(const std::string& writing, const std::string& read) {
  TTerminationSignalPipe pipe;
  const TSignalRemovedFile guard(writing);
  testing::WriteFile(writing, "half");
  raise(SIGTERM);
  // The window takes its time to end: the user asks again.
  testing::WriteFile(read, std::to_string(pipe.TakeSignal()));
  raise(SIGINT);
  std::exit(0);
}

TEST_F(TerminationSignalsTest, AWindowedProgramReadsTheFirstSignalAndEndsAtOnceOnTheSecond) {
  {
    TTerminationSignalPipe pipe;
    ASSERT_GE(pipe.ReadEnd(), 0);
    EXPECT_EQ(pipe.TakeSignal(), 0);
    raise(SIGQUIT);
    EXPECT_EQ(pipe.TakeSignal(), SIGQUIT);
    EXPECT_EQ(pipe.TakeSignal(), 0);
  }
  const std::string writing = dir.Path() + "export.part.png";
  const std::string read = dir.Path() + "read";
  EXPECT_EXIT(SecondSignalToAWindow(writing, read), ::testing::KilledBySignal(SIGINT), "");
  EXPECT_EQ(testing::ReadFile(read), std::to_string(SIGTERM));
  EXPECT_FALSE(testing::FileExists(writing));
}

}  // namespace
}  // namespace nyplot
