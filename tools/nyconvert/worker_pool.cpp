#include "worker_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/device_file.h"
#include "platform/exceptions.h"

namespace nyplot {
namespace {

namespace fs = std::filesystem;

// What a worker sends back: a header, then the reason's bytes. The first
// message of a worker tells whether it started.
struct TOutcomeHeader {
  uint64_t Job;
  uint32_t Failed;
  uint32_t ReasonLength;
};
constexpr uint64_t kStartMessage = UINT64_MAX;
// A reason longer than this is cut: it is a line of the summary.
constexpr std::size_t kLongestReason = 4000;
// How often a caller that shows progress hears from Run while jobs take long.
constexpr std::chrono::milliseconds kProgressInterval{250};

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

bool SendAll(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t sent = ::send(fd, bytes, size, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

// False at the end of the stream or on an error.
bool ReceiveAll(int fd, void* data, std::size_t size) {
  char* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = ::recv(fd, bytes, size, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

bool SendOutcome(int fd, uint64_t job, bool failed, std::string reason) {
  if (reason.size() > kLongestReason) reason.resize(kLongestReason);
  const TOutcomeHeader header{job, failed ? 1u : 0u, static_cast<uint32_t>(reason.size())};
  std::string message(reinterpret_cast<const char*>(&header), sizeof header);
  message += reason;
  return SendAll(fd, message.data(), message.size());
}

std::string SignalName(int signal) {
  const char* abbreviation = sigabbrev_np(signal);
  return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(signal);
}

// How a worker process ended, for the user.
std::string EndOfProcess(int status) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    return "the conversion's process ended by " + SignalName(signal) + " (" + strsignal(signal) + ")";
  }
  if (WIFEXITED(status)) return "the conversion's process ended with exit status " + std::to_string(WEXITSTATUS(status));
  return "the conversion's process ended";
}

std::string Seconds(std::chrono::milliseconds time) {
  char text[32];
  if (time.count() % 1000 == 0)
    std::snprintf(text, sizeof text, "%lld s", static_cast<long long>(time.count() / 1000));
  else
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(time.count()) / 1000.0);
  return text;
}

void RemoveFolder(const std::string& folder) {
  std::error_code ignored;  // a folder already gone is what we want
  fs::remove_all(folder, ignored);
}

}  // namespace

TWorkerPool::TWorkerPool(std::size_t jobCount, TPoolSettings settings, TWorkerProgram program)
    : settings_(std::move(settings)), program_(std::move(program)), outcomes_(jobCount) {
  for (std::size_t job = 0; job < jobCount; ++job) waiting_.push_back(job);
  settings_.Workers = std::max(1, settings_.Workers);
}

TWorkerPool::~TWorkerPool() { KillAll(); }

bool TWorkerPool::Run(int stop, const std::function<void()>& progress) {
  const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(settings_.Workers), waiting_.size());
  for (std::size_t i = 0; i < wanted; ++i) StartWorker();
  while (done_ < outcomes_.size()) {
    HandOutJobs();
    if (workers_.empty()) {
      // No worker could start: the jobs left cannot be done.
      while (!waiting_.empty()) {
        Settle(waiting_.front(), true, "no conversion could start: " + startFailure_);
        waiting_.pop_front();
      }
      break;
    }
    std::vector<pollfd> watched{{stop, POLLIN, 0}};
    for (const TWorker& worker : workers_) watched.push_back({worker.Channel, POLLIN, 0});
    const int ready = ::poll(watched.data(), watched.size(), static_cast<int>(NextWait().count()));
    if (ready < 0 && errno != EINTR) throw EInOutError("Cannot wait for the conversions: " + SystemErrorText(errno));
    if (ready > 0 && (watched[0].revents & (POLLIN | POLLHUP))) {
      KillAll();
      return false;
    }
    std::vector<std::size_t> ended;
    for (std::size_t i = 0; ready > 0 && i < workers_.size(); ++i) {
      if (!watched[i + 1].revents) continue;
      bool gone = false;
      ReadFrom(workers_[i], gone);
      if (gone) ended.push_back(i);
    }
    for (auto i = ended.rbegin(); i != ended.rend(); ++i) Reap(*i);
    KillOverdue();
    if (progress) progress();
  }
  // Every job has its outcome: the workers see their channel close and end.
  for (TWorker& worker : workers_) {
    ::close(worker.Channel);
    int status = 0;
    while (::waitpid(worker.Pid, &status, 0) < 0 && errno == EINTR) {
    }
    RemoveFolder(worker.TempFolder);
  }
  workers_.clear();
  return true;
}

void TWorkerPool::StartWorker() {
  TWorker worker;
  worker.TempFolder = (fs::path(settings_.TempFolder) / ("worker-" + std::to_string(workerSerial_++))).string();
  if (::mkdir(worker.TempFolder.c_str(), 0700) != 0) {
    startFailure_ = "cannot make the folder " + worker.TempFolder + " (" + SystemErrorText(errno) + ")";
    return;
  }
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    startFailure_ = "cannot make a channel to a worker (" + SystemErrorText(errno) + ")";
    RemoveFolder(worker.TempFolder);
    return;
  }
  const pid_t parent = ::getpid();
  std::cout.flush();
  std::cerr.flush();
  const pid_t pid = ::fork();
  if (pid < 0) {
    startFailure_ = "cannot start a process (" + SystemErrorText(errno) + ")";
    ::close(ends[0]);
    ::close(ends[1]);
    RemoveFolder(worker.TempFolder);
    return;
  }
  if (pid == 0) {
    ::close(ends[0]);
    RunWorker(ends[1], worker.TempFolder, parent);
  }
  ::close(ends[1]);
  ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
  worker.Pid = pid;
  worker.Channel = ends[0];
  workers_.push_back(std::move(worker));
}

void TWorkerPool::RunWorker(int channel, const std::string& tempFolder, pid_t parent) {
  // Only this worker's own channel: a copy of another's would keep that
  // one from seeing its channel close.
  for (const TWorker& other : workers_) ::close(other.Channel);
  // The ending signals end a worker as they end the single conversion,
  // also when the pool's process ends without a word.
  sigset_t endings;
  sigemptyset(&endings);
  for (int signal : kEndingSignals) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigaddset(&endings, signal);
  }
  ::pthread_sigmask(SIG_UNBLOCK, &endings, nullptr);
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != parent) std::_Exit(1);
  ::setenv("TMPDIR", tempFolder.c_str(), 1);
  try {
    if (program_.Start) program_.Start();
  } catch (...) {
    SendOutcome(channel, kStartMessage, true, CurrentExceptionMessage());
    std::_Exit(1);
  }
  if (!SendOutcome(channel, kStartMessage, false, {})) std::_Exit(0);
  for (;;) {
    uint64_t job = 0;
    if (!ReceiveAll(channel, &job, sizeof job)) std::_Exit(0);
    bool failed = false;
    std::string reason;
    try {
      program_.Convert(static_cast<std::size_t>(job));
    } catch (...) {
      failed = true;
      reason = CurrentExceptionMessage();
    }
    if (!SendOutcome(channel, job, failed, reason)) std::_Exit(0);
  }
}

void TWorkerPool::HandOutJobs() {
  for (TWorker& worker : workers_) {
    if (waiting_.empty()) return;
    if (!worker.Started || worker.Lost || worker.HasJob) continue;
    const uint64_t job = waiting_.front();
    if (!SendAll(worker.Channel, &job, sizeof job)) {
      worker.Lost = true;  // its channel's end is read next
      continue;
    }
    waiting_.pop_front();
    worker.HasJob = true;
    worker.Job = static_cast<std::size_t>(job);
    worker.Deadline = std::chrono::steady_clock::now() + settings_.Timeout;
  }
}

void TWorkerPool::ReadFrom(TWorker& worker, bool& ended) {
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::recv(worker.Channel, buffer, sizeof buffer, 0);
    if (got > 0) {
      worker.Received.append(buffer, static_cast<std::size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  while (worker.Received.size() >= sizeof(TOutcomeHeader)) {
    TOutcomeHeader header{};
    std::memcpy(&header, worker.Received.data(), sizeof header);
    if (worker.Received.size() < sizeof header + header.ReasonLength) break;
    std::string reason = worker.Received.substr(sizeof header, header.ReasonLength);
    worker.Received.erase(0, sizeof header + header.ReasonLength);
    if (header.Job == kStartMessage) {
      worker.Started = header.Failed == 0;
      if (header.Failed) startFailure_ = reason;
    } else if (worker.HasJob && header.Job == worker.Job) {
      worker.HasJob = false;
      Settle(worker.Job, header.Failed != 0, std::move(reason));
    }
  }
}

void TWorkerPool::Settle(std::size_t job, bool failed, std::string reason) {
  TJobOutcome& outcome = outcomes_[job];
  outcome.Done = true;
  outcome.Failed = failed;
  outcome.Reason = std::move(reason);
  ++done_;
  if (failed) ++failed_;
}

void TWorkerPool::Reap(std::size_t index) {
  TWorker worker = std::move(workers_[index]);
  workers_.erase(workers_.begin() + static_cast<std::ptrdiff_t>(index));
  ::close(worker.Channel);
  int status = 0;
  while (::waitpid(worker.Pid, &status, 0) < 0 && errno == EINTR) {
  }
  RemoveFolder(worker.TempFolder);
  if (worker.HasJob) {
    if (program_.CleanUpAfter) program_.CleanUpAfter(worker.Job, worker.Pid);
    Settle(worker.Job, true,
           worker.TimedOut ? "took longer than " + Seconds(settings_.Timeout) + " and was stopped"
                           : EndOfProcess(status));
  }
  if (!worker.Started) {
    if (startFailure_.empty()) startFailure_ = EndOfProcess(status);
    return;  // one that cannot start would not start again either
  }
  if (!waiting_.empty()) StartWorker();
}

void TWorkerPool::KillOverdue() {
  if (settings_.Timeout.count() <= 0) return;
  const auto now = std::chrono::steady_clock::now();
  for (TWorker& worker : workers_) {
    if (!worker.HasJob || worker.TimedOut || now < worker.Deadline) continue;
    // Its channel ends with it, and it is reaped as any worker that died.
    ::kill(worker.Pid, SIGKILL);
    worker.TimedOut = true;
  }
}

void TWorkerPool::KillAll() {
  for (const TWorker& worker : workers_) ::kill(worker.Pid, SIGKILL);
  for (TWorker& worker : workers_) {
    ::close(worker.Channel);
    int status = 0;
    while (::waitpid(worker.Pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (worker.HasJob && program_.CleanUpAfter) program_.CleanUpAfter(worker.Job, worker.Pid);
    RemoveFolder(worker.TempFolder);
  }
  workers_.clear();
}

std::chrono::milliseconds TWorkerPool::NextWait() const {
  std::chrono::milliseconds wait = kProgressInterval;
  if (settings_.Timeout.count() <= 0) return wait;
  const auto now = std::chrono::steady_clock::now();
  for (const TWorker& worker : workers_) {
    if (!worker.HasJob || worker.TimedOut) continue;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(worker.Deadline - now);
    wait = std::clamp(left, std::chrono::milliseconds(0), wait);
  }
  return wait;
}

}  // namespace nyplot
