// Tasks shared out to worker threads: each is done once, a group is done
// when Run() or Wait() returns, and a pool gone while its workers take a
// started group waits for them.
#include "platform/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <vector>

namespace nyplot {
namespace {

TEST(ThreadPool, RunDoesEveryTaskOnceBeforeItReturns) {
  struct Case {
    unsigned workers;
    std::size_t tasks;
  };
  const Case cases[] = {{0, 100}, {3, 0}, {3, 1}, {3, 2}, {4, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.workers << " workers, " << c.tasks << " tasks");
    TThreadPool pool(c.workers);
    EXPECT_EQ(pool.Threads(), c.workers + 1);
    std::vector<std::atomic<int>> done(c.tasks);
    pool.Run(c.tasks, [&](std::size_t i) { done[i].fetch_add(1); });
    for (std::size_t i = 0; i < c.tasks; ++i) ASSERT_EQ(done[i].load(), 1) << "task " << i;
  }
}

// Groups one after the other in quick succession: a worker that wakes late
// for one group must neither take tasks of the next twice nor miss them.
TEST(ThreadPool, GroupsInQuickSuccessionEachTakeTheirOwnTasks) {
  TThreadPool pool(4);
  for (std::size_t group = 0; group < 2000; ++group) {
    const std::size_t tasks = 1 + group % 9;
    std::vector<std::size_t> values(tasks, 0);
    if (group % 2 == 0) {
      pool.Run(tasks, [&](std::size_t i) { values[i] += group + i; });
    } else {
      pool.Start(tasks, [&values, group](std::size_t i) { values[i] += group + i; });
      pool.Wait();
    }
    for (std::size_t i = 0; i < tasks; ++i) ASSERT_EQ(values[i], group + i) << "group " << group << ", task " << i;
  }
}

TEST(ThreadPool, StartedTasksAreDoneByWaitOrByTheNextGroupOrWhenThePoolGoes) {
  std::vector<int> first(64, 0), second(64, 0);
  {
    TThreadPool pool(3);
    pool.Start(first.size(), [&first](std::size_t i) { first[i] = 1; });
    EXPECT_TRUE(pool.Busy());
    // The next group waits for the started one.
    pool.Run(second.size(), [&](std::size_t i) { second[i] = first[i] + 1; });
    EXPECT_FALSE(pool.Busy());
    pool.Start(first.size(), [&first](std::size_t i) { first[i] = 3; });
  }
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(second[i], 2) << i;
    EXPECT_EQ(first[i], 3) << i;
  }
  // Without workers the tasks are done before Start() returns.
  TThreadPool alone(0);
  int count = 0;
  alone.Start(5, [&count](std::size_t) { ++count; });
  EXPECT_EQ(count, 5);
  EXPECT_FALSE(alone.Busy());
}

}  // namespace
}  // namespace nyplot
