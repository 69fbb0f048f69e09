#include "platform/background_task.h"

#include <pthread.h>
#include <signal.h>

#include <condition_variable>
#include <mutex>
#include <utility>

namespace nyplot {

struct TBackgroundTask::TState {
  mutable std::mutex Mutex;
  std::condition_variable Done;
  bool Finished = false;
  bool CancelRequested = false;
  std::string Phase;
  std::function<void()> Wake;
  std::exception_ptr Failure;
  std::chrono::steady_clock::time_point Started = std::chrono::steady_clock::now();
};

namespace {

// The signals that end a program go to the thread that can clean up
// after them, never to a worker in the middle of its work.
sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, signal);
  return set;
}

class TRunInPlace final : public TBackgroundWait {
 public:
  bool Run(TBackgroundTask& task, std::function<void()>) override {
    task.RunHere();
    return true;
  }
};

TRunInPlace runInPlace;
TBackgroundWait* installedWait = nullptr;

}  // namespace

TBackgroundTask::TBackgroundTask(std::string subject, std::function<void(TBackgroundTask&)> work,
                                 std::function<void()> cancel)
    : subject_(std::move(subject)),
      work_(std::move(work)),
      cancel_(std::move(cancel)),
      state_(std::make_shared<TState>()) {}

TBackgroundTask::~TBackgroundTask() { Stop(); }

void TBackgroundTask::Stop() {
  if (!launched_) return;
  if (!Finished()) Cancel();
  WaitFinished();
}

void TBackgroundTask::SetPhase(const std::string& phase) {
  const std::lock_guard lock(state_->Mutex);
  state_->Phase = phase;
}

std::string TBackgroundTask::Phase() const {
  const std::lock_guard lock(state_->Mutex);
  return state_->Phase;
}

std::chrono::steady_clock::time_point TBackgroundTask::Started() const { return state_->Started; }

void TBackgroundTask::RunWork() {
  {
    const std::lock_guard lock(state_->Mutex);
    state_->Started = std::chrono::steady_clock::now();
  }
  // An error must not leave a thread that nobody would catch it on: it
  // waits for the owner, who raises it again.
  std::exception_ptr failure;
  try {
    work_(*this);
  } catch (...) {
    failure = std::current_exception();
  }
  std::function<void()> wake;
  {
    const std::lock_guard lock(state_->Mutex);
    state_->Failure = failure;
    state_->Finished = true;
    wake = std::move(state_->Wake);
  }
  state_->Done.notify_all();
  if (wake) wake();
}

void TBackgroundTask::Start() {
  const sigset_t ending = EndingSignals();
  sigset_t previous;
  // The new thread takes the mask of the one that makes it.
  pthread_sigmask(SIG_BLOCK, &ending, &previous);
  try {
    thread_ = std::thread([this] { RunWork(); });
  } catch (...) {
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    throw;  // no thread: the system's limit, for the owner to report
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  launched_ = true;
}

void TBackgroundTask::RunHere() {
  launched_ = true;
  RunWork();
}

bool TBackgroundTask::Finished() const {
  const std::lock_guard lock(state_->Mutex);
  return state_->Finished;
}

void TBackgroundTask::WaitFinished() {
  if (!launched_) return;
  {
    std::unique_lock lock(state_->Mutex);
    state_->Done.wait(lock, [this] { return state_->Finished; });
  }
  if (thread_.joinable()) thread_.join();
}

void TBackgroundTask::OnFinished(std::function<void()> wake) {
  {
    const std::lock_guard lock(state_->Mutex);
    if (!state_->Finished) {
      state_->Wake = std::move(wake);
      return;
    }
  }
  if (wake) wake();
}

void TBackgroundTask::Cancel() {
  {
    const std::lock_guard lock(state_->Mutex);
    if (state_->CancelRequested) return;
    state_->CancelRequested = true;
    if (state_->Finished) return;
  }
  if (cancel_) cancel_();
}

void TBackgroundTask::RethrowFailure() const {
  std::exception_ptr failure;
  {
    const std::lock_guard lock(state_->Mutex);
    failure = state_->Failure;
  }
  if (failure) std::rethrow_exception(failure);
}

bool TBackgroundTask::CancelRequested() const {
  const std::lock_guard lock(state_->Mutex);
  return state_->CancelRequested;
}

std::weak_ptr<const void> TBackgroundTask::Token() const { return state_; }

TBackgroundWait& BackgroundWait() { return installedWait ? *installedWait : runInPlace; }

TBackgroundWait* SetBackgroundWait(TBackgroundWait* wait) { return std::exchange(installedWait, wait); }

}  // namespace nyplot
