// Threads that take a number of tasks between them: one call shares the
// tasks out and the caller takes its share, or the caller goes on with
// other work while the workers take them. One task group is under way at a
// time; a new one waits for the last.
#ifndef NYPLOT_PLATFORM_THREAD_POOL_H
#define NYPLOT_PLATFORM_THREAD_POOL_H

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace nyplot {

class TThreadPool {
 public:
  using TTask = std::function<void(std::size_t)>;

  // `workers` threads besides the caller's (0: the caller does every task);
  // they start with the first group large enough to share.
  explicit TThreadPool(unsigned workers = MachineWorkers());
  // Waits for the group under way.
  ~TThreadPool();
  TThreadPool(const TThreadPool&) = delete;
  TThreadPool& operator=(const TThreadPool&) = delete;

  // One thread for each processor this process may run on, less the
  // caller's.
  static unsigned MachineWorkers();
  // The threads that take tasks, the caller's included.
  unsigned Threads() const { return maxWorkers_ + 1; }

  // task(0) to task(count - 1), each once, on the workers and the caller;
  // returns when all are done.
  void Run(std::size_t count, const TTask& task);
  // The same on the workers alone, while the caller goes on; Wait() (or
  // the next group) waits for them. Without workers the tasks are done
  // before this returns.
  void Start(std::size_t count, TTask task);
  void Wait();
  bool Busy() const { return inFlight_; }

 private:
  void StartWorkers();
  void Begin(std::size_t count, const TTask* task);
  // Takes tasks of the group under way until none is left.
  void TakeTasks(const TTask& task, std::size_t count);
  void WaitForGroup();
  void Work();

  unsigned maxWorkers_;
  bool inFlight_ = false;  // the caller's: a group started and not waited for

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  // The group under way, set before it starts and left alone until every
  // worker that joined it has left it.
  TTask startedTask_;            // a started group's own copy
  const TTask* task_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_{0};  // the next task to take
  // Under mutex_: tasks done, and workers taking tasks of the group.
  std::size_t finished_ = 0;
  unsigned active_ = 0;
  uint64_t generation_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace nyplot

#endif
