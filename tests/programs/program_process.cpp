#include "program_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "scratch_files.h"

extern char** environ;

namespace nyplot::testing {
namespace {

std::vector<std::string> EnvironmentFor(const TProgramEnvironment& environment) {
  static const char* const kReplaced[] = {"TMPDIR=", "HOME=", "XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=",
                                          "QT_QPA_PLATFORM="};
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    const bool replaced = std::any_of(std::begin(kReplaced), std::end(kReplaced),
                                      [&variable](const char* name) { return variable.rfind(name, 0) == 0; });
    if (!replaced) result.push_back(variable);
  }
  std::filesystem::create_directories(environment.Home + "/config");
  std::filesystem::create_directories(environment.Home + "/runtime");
  chmod((environment.Home + "/runtime").c_str(), 0700);
  result.push_back("TMPDIR=" + environment.TempDir);
  result.push_back("HOME=" + environment.Home);
  result.push_back("XDG_CONFIG_HOME=" + environment.Home + "/config");
  result.push_back("XDG_RUNTIME_DIR=" + environment.Home + "/runtime");
  result.push_back("QT_QPA_PLATFORM=offscreen");
  return result;
}

// The limit and the signal that a write beyond it raises (ignored: the
// write fails instead) for the processes started while it lives; the test
// process itself writes nothing meanwhile.
class TInheritedFileSizeLimit {
 public:
  explicit TInheritedFileSizeLimit(uint64_t bytes) : active_(bytes > 0) {
    if (!active_) return;
    getrlimit(RLIMIT_FSIZE, &previous_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &previousAction_);
    const rlimit limited{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~TInheritedFileSizeLimit() {
    if (!active_) return;
    setrlimit(RLIMIT_FSIZE, &previous_);
    sigaction(SIGXFSZ, &previousAction_, nullptr);
  }
  TInheritedFileSizeLimit(const TInheritedFileSizeLimit&) = delete;
  TInheritedFileSizeLimit& operator=(const TInheritedFileSizeLimit&) = delete;

 private:
  bool active_;
  rlimit previous_{};
  struct sigaction previousAction_ {};
};

}  // namespace

TProgramProcess::TProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                                 const TProgramEnvironment& environment, bool readOutput)
    : errorFile_(environment.Home + "/" + program + ".stderr") {
  std::filesystem::create_directories(environment.Home);
  std::vector<std::string> environmentStrings = EnvironmentFor(environment);
  std::string path = std::string(NYPLOT_BIN_DIR) + "/" + program;
  std::vector<std::string> argumentStrings{path};
  if (environment.User >= 0 && geteuid() == 0) {
    // Its own folders are the user's, as they would be.
    for (const std::string& folder : {environment.Home, environment.TempDir}) {
      lchown(folder.c_str(), environment.User, environment.User);
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        lchown(entry.path().c_str(), environment.User, environment.User);
    }
    const std::string id = std::to_string(environment.User);
    argumentStrings = {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", path};
    path = argumentStrings.front();
  }
  argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : argumentStrings) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& variable : environmentStrings) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipeEnds[2] = {-1, -1};
  if (readOutput) {
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  } else {
    const std::string outputFile = environment.Home + "/" + program + ".stdout";
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  int failed = 0;
  {
    const TInheritedFileSizeLimit limit(environment.FileSizeLimit);
    failed = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), envp.data());
  }
  posix_spawn_file_actions_destroy(&actions);
  if (readOutput) {
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
  }
  if (failed != 0) throw std::runtime_error("cannot start " + path);
}

TProgramProcess::~TProgramProcess() {
  CloseOutput();
  if (ended_ || pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
}

void TProgramProcess::CloseOutput() {
  if (output_ >= 0) close(output_);
  output_ = -1;
}

void TProgramProcess::Signal(int signal) { kill(pid_, signal); }

bool TProgramProcess::Wait(int& status, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      ended_ = true;
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

std::string TProgramProcess::Errors() const { return ReadFile(errorFile_); }

}  // namespace nyplot::testing
