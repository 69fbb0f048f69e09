#include "platform/thread_pool.h"

#include <sched.h>

#include <system_error>
#include <utility>

namespace nyplot {

TThreadPool::TThreadPool(unsigned workers) : maxWorkers_(workers) {}

TThreadPool::~TThreadPool() {
  Wait();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

unsigned TThreadPool::MachineWorkers() {
  // The processors this process may use, which a container or taskset may
  // hold below what the machine has.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  unsigned processors = 0;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) processors = static_cast<unsigned>(CPU_COUNT(&allowed));
  if (processors == 0) processors = std::thread::hardware_concurrency();
  return processors > 1 ? processors - 1 : 0;
}

void TThreadPool::StartWorkers() {
  if (!workers_.empty() || maxWorkers_ == 0) return;
  for (unsigned i = 0; i < maxWorkers_; ++i) {
    try {
      workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      // The system has no thread to spare: fewer workers, or none.
      break;
    }
  }
  maxWorkers_ = static_cast<unsigned>(workers_.size());
}

void TThreadPool::Begin(std::size_t count, const TTask* task) {
  {
    const std::lock_guard lock(mutex_);
    task_ = task;
    count_ = count;
    next_.store(0, std::memory_order_relaxed);
    finished_ = 0;
    ++generation_;
  }
  wake_.notify_all();
}

void TThreadPool::Run(std::size_t count, const TTask& task) {
  Wait();
  if (count > 1) StartWorkers();
  if (count <= 1 || workers_.empty()) {
    for (std::size_t i = 0; i < count; ++i) task(i);
    return;
  }
  Begin(count, &task);
  TakeTasks(task, count);
  WaitForGroup();
}

void TThreadPool::Start(std::size_t count, TTask task) {
  Wait();
  if (count > 0) StartWorkers();
  if (workers_.empty()) {
    for (std::size_t i = 0; i < count; ++i) task(i);
    return;
  }
  startedTask_ = std::move(task);
  Begin(count, &startedTask_);
  inFlight_ = true;
}

void TThreadPool::Wait() {
  if (!inFlight_) return;
  WaitForGroup();
  inFlight_ = false;
}

void TThreadPool::WaitForGroup() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return finished_ == count_ && active_ == 0; });
}

void TThreadPool::TakeTasks(const TTask& task, std::size_t count) {
  for (;;) {
    const std::size_t i = next_.fetch_add(1, std::memory_order_relaxed);
    if (i >= count) return;
    task(i);
    const std::lock_guard lock(mutex_);
    if (++finished_ == count_ && active_ == 0) done_.notify_all();
  }
}

void TThreadPool::Work() {
  uint64_t seen = 0;
  for (;;) {
    const TTask* task = nullptr;
    std::size_t count = 0;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
      // A group already done has nothing left; its task may be gone.
      if (next_.load(std::memory_order_relaxed) >= count_) continue;
      task = task_;
      count = count_;
      ++active_;
    }
    TakeTasks(*task, count);
    const std::lock_guard lock(mutex_);
    if (--active_ == 0 && finished_ == count_) done_.notify_all();
  }
}

}  // namespace nyplot
