// The signals that ask a program to end (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT). A program that holds temporary files ends on them only after
// it has removed them, and then by the same signal, so that whoever
// started it sees how it ended.
#ifndef NYPLOT_PLATFORM_TERMINATION_SIGNALS_H
#define NYPLOT_PLATFORM_TERMINATION_SIGNALS_H

#include <signal.h>

#include <functional>
#include <string>

#include "platform/background_task.h"

namespace nyplot {

// A file being written that must not outlive the program: while this
// lives, an ending signal that ends the program at once (the default
// action after Release below, the second signal of a windowed program,
// EndBySignal) removes it first. A few files at a time; one more is
// written as before, unguarded.
class TSignalRemovedFile {
 public:
  explicit TSignalRemovedFile(const std::string& path);
  ~TSignalRemovedFile();
  TSignalRemovedFile(const TSignalRemovedFile&) = delete;
  TSignalRemovedFile& operator=(const TSignalRemovedFile&) = delete;

 private:
  int slot_ = -1;
};

// For command-line tools. While it exists the signals wait, blocked, in
// the thread that made it (make it first, before any other thread); a
// signal that comes while a task runs cancels the task. After Release a
// signal ends the program at once, once the files being written are gone.
class TTerminationSignalWait final : public TBackgroundWait {
 public:
  TTerminationSignalWait();
  // Release(), and the signals' actions as they were.
  ~TTerminationSignalWait() override;
  TTerminationSignalWait(const TTerminationSignalWait&) = delete;
  TTerminationSignalWait& operator=(const TTerminationSignalWait&) = delete;

  bool Run(TBackgroundTask& task, std::function<void()> resume) override;
  // The signal that came, 0 while none did.
  int CaughtSignal();
  // Gives the signals back. When one came meanwhile the program ends by it
  // now: the caller has cleaned up before.
  void Release();

 private:
  sigset_t signals_;
  sigset_t previous_;
  bool held_ = false;
  int caught_ = 0;
  struct sigaction previousActions_[4] {};  // one for each ending signal
  bool actionsSet_ = false;
};

// For a program with an event loop: the first signal is written into a
// pipe whose read end the loop watches, and the program ends its own way;
// a second one, from a user whom that takes too long, ends it at once.
class TTerminationSignalPipe {
 public:
  TTerminationSignalPipe();
  // Puts the previous handlers back.
  ~TTerminationSignalPipe();
  TTerminationSignalPipe(const TTerminationSignalPipe&) = delete;
  TTerminationSignalPipe& operator=(const TTerminationSignalPipe&) = delete;

  int ReadEnd() const { return readEnd_; }
  // The next signal that came, 0 when there is none.
  int TakeSignal();

 private:
  int readEnd_ = -1;
  int writeEnd_ = -1;
  struct sigaction previous_[4] {};  // one for each ending signal
};

// Ends the program by `signal` with the signal's default action, once
// the files being written are gone.
[[noreturn]] void EndBySignal(int signal);

// Writing into a pipe whose reader has gone then fails with EPIPE, which
// the writer handles, instead of ending the program on the spot.
void IgnoreBrokenPipe();

}  // namespace nyplot

#endif
