// One of the project's programs run in a process of its own, with its
// temporary folder, configuration and display set apart from the user's.
#ifndef NYPLOT_TESTS_PROGRAMS_PROGRAM_PROCESS_H
#define NYPLOT_TESTS_PROGRAMS_PROGRAM_PROCESS_H

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace nyplot::testing {

struct TProgramEnvironment {
  std::string TempDir;  // $TMPDIR
  std::string Home;     // $HOME, $XDG_CONFIG_HOME and $XDG_RUNTIME_DIR below it
  // Files the program writes grow no larger than this many bytes (0: as
  // large as they get); a write beyond fails as on a full disk.
  uint64_t FileSizeLimit = 0;
  // The user the program runs as, when the tests run as root (for whom
  // every folder takes a new file); -1: the tests' own.
  int User = -1;
};

class TProgramProcess {
 public:
  // Starts `program` (a name in the build's bin folder). Standard output
  // goes into a pipe when `readOutput`, else into a file; standard error
  // always into a file.
  TProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                  const TProgramEnvironment& environment, bool readOutput = false);
  // A process still running is killed.
  ~TProgramProcess();
  TProgramProcess(const TProgramProcess&) = delete;
  TProgramProcess& operator=(const TProgramProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // The read end of the output pipe (readOutput), -1 otherwise.
  int Output() const { return output_; }
  void CloseOutput();
  void Signal(int signal);
  // The wait status once the process ended; false when it still ran after
  // `timeout` (it is then killed).
  bool Wait(int& status, std::chrono::milliseconds timeout = std::chrono::seconds(20));
  std::string Errors() const;

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string errorFile_;
  bool ended_ = false;
};

}  // namespace nyplot::testing

#endif
