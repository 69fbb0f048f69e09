// Jobs done by worker processes, several at a time. A process of its own
// for each worker keeps what one job does to its process (a crash, a hang,
// memory it never gives back, state of the libraries) from the others;
// a worker that crashed or had to be stopped costs its own job only and is
// replaced.
#ifndef NYPLOT_TOOLS_NYCONVERT_WORKER_POOL_H
#define NYPLOT_TOOLS_NYCONVERT_WORKER_POOL_H

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace nyplot {

struct TJobOutcome {
  bool Done = false;    // the job ran to its end, well or not
  bool Failed = false;  // ... and failed
  std::string Reason;   // why, for the user
};

// What the workers run. Start and Convert run in the worker processes,
// CleanUpAfter in the process that made the pool.
struct TWorkerProgram {
  // Once in each new worker, before its first job; what it raises keeps
  // the worker from taking any.
  std::function<void()> Start;
  // Does one job; what it raises is the job's failure, its message the reason.
  std::function<void(std::size_t job)> Convert;
  // Removes what the job left behind when its worker died in its middle.
  std::function<void(std::size_t job, pid_t worker)> CleanUpAfter;
};

struct TPoolSettings {
  int Workers = 1;
  std::chrono::milliseconds Timeout{0};  // a job's longest time; 0: no limit
  // A folder of this process's own: each worker gets a new folder in it
  // as its $TMPDIR, which goes with the worker.
  std::string TempFolder;
};

class TWorkerPool {
 public:
  TWorkerPool(std::size_t jobCount, TPoolSettings settings, TWorkerProgram program);
  // Workers that still run are killed, and cleaned up after.
  ~TWorkerPool();
  TWorkerPool(const TWorkerPool&) = delete;
  TWorkerPool& operator=(const TWorkerPool&) = delete;

  // Does every job; true once each has its outcome. False as soon as
  // `stop` (a descriptor) is readable: the workers are killed then and
  // cleaned up after, the jobs not done have none. `progress` is called
  // after jobs end and now and then meanwhile.
  bool Run(int stop, const std::function<void()>& progress);

  const std::vector<TJobOutcome>& Outcomes() const { return outcomes_; }
  std::size_t DoneCount() const { return done_; }
  std::size_t FailedCount() const { return failed_; }

 private:
  struct TWorker {
    pid_t Pid = -1;
    int Channel = -1;  // a socket to the worker: jobs out, outcomes in
    std::string TempFolder;
    std::string Received;  // bytes of outcomes not yet whole
    bool Started = false;  // it said it is ready for jobs
    bool Lost = false;     // a job could not be handed to it: it is gone
    bool HasJob = false;
    std::size_t Job = 0;
    std::chrono::steady_clock::time_point Deadline;
    bool TimedOut = false;  // killed for taking too long
  };

  void StartWorker();
  [[noreturn]] void RunWorker(int channel, const std::string& tempFolder, pid_t parent);
  void HandOutJobs();
  void ReadFrom(TWorker& worker, bool& ended);
  void Settle(std::size_t job, bool failed, std::string reason);
  void Reap(std::size_t index);
  void KillOverdue();
  void KillAll();
  std::chrono::milliseconds NextWait() const;

  TPoolSettings settings_;
  TWorkerProgram program_;
  std::vector<TJobOutcome> outcomes_;
  std::deque<std::size_t> waiting_;  // jobs not handed out yet
  std::vector<TWorker> workers_;
  std::size_t done_ = 0;
  std::size_t failed_ = 0;
  unsigned workerSerial_ = 0;
  // Why the last worker that never became ready ended.
  std::string startFailure_;
};

}  // namespace nyplot

#endif
