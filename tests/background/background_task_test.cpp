// Work on a thread of its own: where it runs, what reaches it, how it is
// stopped and how its errors come back.
#include "platform/background_task.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace nyplot {
namespace {

TEST(BackgroundTaskTest, WorkRunsOnAThreadThatTakesNoEndingSignals) {
  std::thread::id worker;
  sigset_t mask;
  sigemptyset(&mask);
  TBackgroundTask task(
      "plot",
      [&](TBackgroundTask&) {
        worker = std::this_thread::get_id();
        pthread_sigmask(SIG_BLOCK, nullptr, &mask);
      },
      {});
  task.Start();
  task.WaitFinished();
  EXPECT_NE(worker, std::this_thread::get_id());
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) EXPECT_TRUE(sigismember(&mask, signal)) << signal;
  sigset_t own;
  pthread_sigmask(SIG_BLOCK, nullptr, &own);
  EXPECT_FALSE(sigismember(&own, SIGTERM)) << "the asking thread keeps its signals";
}

TEST(BackgroundTaskTest, AnErrorOfTheWorkIsRaisedAgainForTheOwner) {
  for (bool onAThread : {true, false}) {
    TBackgroundTask task("plot", [](TBackgroundTask&) { throw std::runtime_error("broken"); }, {});
    onAThread ? task.Start() : task.RunHere();
    task.WaitFinished();
    EXPECT_TRUE(task.Finished());
    EXPECT_THROW(task.RethrowFailure(), std::runtime_error) << onAThread;
  }
}

TEST(BackgroundTaskTest, DestroyingRunningWorkCancelsItOnceAndWaitsForItsEnd) {
  std::atomic<bool> stop{false};
  std::atomic<int> cancels{0};
  std::atomic<bool> ended{false};
  {
    TBackgroundTask task(
        "plot",
        [&](TBackgroundTask&) {
          while (!stop) std::this_thread::yield();
          ended = true;
        },
        [&] {
          ++cancels;
          stop = true;
        });
    task.Start();
    task.Cancel();
    task.Cancel();
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(cancels, 1);
}

TEST(BackgroundTaskTest, CancelAfterTheEndReachesNobody) {
  int cancels = 0;
  TBackgroundTask task("plot", [](TBackgroundTask&) {}, [&] { ++cancels; });
  task.RunHere();
  task.Cancel();
  EXPECT_EQ(cancels, 0);
  EXPECT_TRUE(task.CancelRequested());
}

TEST(BackgroundTaskTest, TheWakeComesOnceWhenTheWorkIsDone) {
  std::atomic<int> wakes{0};
  TBackgroundTask task("plot", [](TBackgroundTask& self) { self.SetPhase("Reading"); }, {});
  task.OnFinished([&] { ++wakes; });
  task.Start();
  task.WaitFinished();
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(task.Phase(), "Reading");
  // Asked for after the end, it comes at once.
  task.OnFinished([&] { ++wakes; });
  EXPECT_EQ(wakes, 2);
}

TEST(BackgroundTaskTest, ATaskNeverLaunchedGoesWithoutWaiting) {
  TBackgroundTask task("plot", [](TBackgroundTask&) {}, {});
  task.WaitFinished();
  EXPECT_FALSE(task.Finished());
}

}  // namespace
}  // namespace nyplot
