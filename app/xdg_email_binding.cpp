#include "app/xdg_email_binding.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/device_file.h"

extern char** environ;

namespace nyplot {
namespace {

constexpr auto kWaitStep = std::chrono::milliseconds(20);

// The child is started with the signals as a fresh program expects them,
// whatever this program holds back or ignores.
class TSpawnAttributes {
 public:
  TSpawnAttributes() {
    posix_spawnattr_init(&attributes_);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes_, &none);
    posix_spawnattr_setsigdefault(&attributes_, &all);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~TSpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  TSpawnAttributes(const TSpawnAttributes&) = delete;
  TSpawnAttributes& operator=(const TSpawnAttributes&) = delete;
  const posix_spawnattr_t* Get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

// The child's exit code; 1 when it died of a signal or its end could not
// be had, 0 when the caller stopped waiting (the mail program has the
// message by then).
int ExitCodeOf(pid_t child, const TMailWaitStep& waitStep) {
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(child, &status, waitStep ? WNOHANG : 0);
    if (ended == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    if (ended < 0 && errno != EINTR) return 1;
    if (ended == 0 && !waitStep()) {
      // The mail program goes on on its own; someone has to collect its
      // end, or it would linger as a zombie for the rest of the run.
      std::thread([child] {
        int ignored = 0;
        while (::waitpid(child, &ignored, 0) < 0 && errno == EINTR) {
        }
      }).detach();
      return 0;
    }
    if (ended == 0) std::this_thread::sleep_for(kWaitStep);
  }
}

}  // namespace

int TXdgEmailBinding::SendMail(const TMailMessage& message, uint32_t, const TMailWaitStep& waitStep) {
  // File names on a Linux desktop are UTF-8 already; without --utf8 the
  // script would convert them from the locale's character set, which
  // mangles every name in the C locale.
  std::vector<std::string> arguments = {program_, "--utf8", "--body", message.NoteText, "--attach",
                                        message.AttachmentPath};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  TSpawnAttributes attributes;
  pid_t child = 0;
  const int error = posix_spawnp(&child, program_.c_str(), nullptr, attributes.Get(), argv.data(), environ);
  if (error == ENOENT) {
    std::fprintf(stderr, "nyview: cannot send mail: %s was not found (it comes with the package xdg-utils)\n",
                 program_.c_str());
    return 1;
  }
  if (error != 0) {
    std::fprintf(stderr, "nyview: cannot send mail: %s could not be started: %s\n", program_.c_str(),
                 SystemErrorText(error).c_str());
    return 1;
  }
  return ExitCodeOf(child, waitStep);
}

}  // namespace nyplot
