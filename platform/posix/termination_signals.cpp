#include "platform/termination_signals.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <type_traits>

namespace nyplot {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// How often a waiting tool looks whether its task has ended; a signal
// wakes it at once.
constexpr long kPollNanoseconds = 10'000'000;

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kEndingSignals) sigaddset(&set, signal);
  return set;
}

// A signal already waiting, without waiting for one; 0 when none.
int TakePending(const sigset_t& set) {
  const timespec now{0, 0};
  const int signal = sigtimedwait(&set, nullptr, &now);
  return signal > 0 ? signal : 0;
}

// The files being written, for the signal handlers to remove. A handler
// reads only slots marked armed, whose path is complete by then.
enum TSlotState : int { kFree, kFilling, kArmed };
struct TRemovedFileSlot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};
constexpr int kRemovedFileSlots = 16;
TRemovedFileSlot removedFiles[kRemovedFileSlots];
static_assert(std::atomic<int>::is_always_lock_free, "the handlers read the slots");

// Async-signal-safe: unlink is, and so are lock-free atomics.
void RemoveFilesBeingWritten() {
  for (TRemovedFileSlot& slot : removedFiles)
    if (slot.state.load(std::memory_order_acquire) == kArmed) ::unlink(slot.path);
}

// Ends the program by the signal now, from within its handler.
void RemoveFilesAndEnd(int signal) {
  RemoveFilesBeingWritten();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  // Blocked while its handler runs: it ends the program on the return.
  raise(signal);
}

int signalPipeWriteEnd = -1;
std::atomic<int> signalsWritten{0};

void WriteSignalToPipe(int signal) {
  if (signalsWritten.fetch_add(1) > 0) RemoveFilesAndEnd(signal);
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = write(signalPipeWriteEnd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

TSignalRemovedFile::TSignalRemovedFile(const std::string& path) {
  if (path.size() >= PATH_MAX) return;
  for (int i = 0; i < kRemovedFileSlots; ++i) {
    int expected = kFree;
    if (!removedFiles[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(removedFiles[i].path, path.c_str(), path.size() + 1);
    removedFiles[i].state.store(kArmed, std::memory_order_release);
    slot_ = i;
    return;
  }
}

TSignalRemovedFile::~TSignalRemovedFile() {
  if (slot_ >= 0) removedFiles[slot_].state.store(kFree, std::memory_order_release);
}

TTerminationSignalWait::TTerminationSignalWait() : signals_(EndingSignalSet()) {
  held_ = pthread_sigmask(SIG_BLOCK, &signals_, &previous_) == 0;
  // Once released, a signal that would end the program as it stands
  // takes the files being written with it.
  static_assert(std::size(kEndingSignals) == std::extent_v<decltype(previousActions_)>);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], nullptr, &previousActions_[i]);
    if (previousActions_[i].sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = RemoveFilesAndEnd;
    sigemptyset(&action.sa_mask);
    sigaction(kEndingSignals[i], &action, nullptr);
  }
  actionsSet_ = true;
}

TTerminationSignalWait::~TTerminationSignalWait() {
  Release();
  if (!actionsSet_) return;
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
    sigaction(kEndingSignals[i], &previousActions_[i], nullptr);
}

bool TTerminationSignalWait::Run(TBackgroundTask& task, std::function<void()>) {
  if (!held_) {
    task.RunHere();
    return true;
  }
  task.Start();
  const timespec poll{0, kPollNanoseconds};
  while (!task.Finished()) {
    const int signal = sigtimedwait(&signals_, nullptr, &poll);
    if (signal <= 0) continue;
    if (caught_ == 0) caught_ = signal;
    task.Cancel();
  }
  task.WaitFinished();
  return true;
}

int TTerminationSignalWait::CaughtSignal() {
  if (held_ && caught_ == 0) caught_ = TakePending(signals_);
  return caught_;
}

void TTerminationSignalWait::Release() {
  if (!held_) return;
  const int signal = CaughtSignal();
  held_ = false;
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  if (signal != 0) EndBySignal(signal);
}

TTerminationSignalPipe::TTerminationSignalPipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
  signalPipeWriteEnd = writeEnd_;
  signalsWritten = 0;
  struct sigaction action {};
  action.sa_handler = WriteSignalToPipe;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  static_assert(std::size(kEndingSignals) == std::extent_v<decltype(previous_)>);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], &action, &previous_[i]);
}

TTerminationSignalPipe::~TTerminationSignalPipe() {
  if (readEnd_ < 0) return;
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], &previous_[i], nullptr);
  signalPipeWriteEnd = -1;
  close(readEnd_);
  close(writeEnd_);
}

int TTerminationSignalPipe::TakeSignal() {
  unsigned char byte = 0;
  if (readEnd_ < 0 || read(readEnd_, &byte, 1) != 1) return 0;
  return byte;
}

void EndBySignal(int signal) {
  RemoveFilesBeingWritten();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  // A signal whose default is not to end (none of ours) ends here anyway.
  std::_Exit(128 + signal);
}

void IgnoreBrokenPipe() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace nyplot
