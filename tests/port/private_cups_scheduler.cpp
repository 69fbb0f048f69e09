/*
 * Runs a private print scheduler for as long as one object lives. The constructor writes the
 * configuration, forks and executes cupsd, then tries the socket until a connection succeeds, the
 * child ends or 15 s have passed. pid_ ties the steps together: it is positive while there is a
 * child to signal and reap, and -1 otherwise, so Stop can serve both the time-out and the
 * destructor. WaitUntilIdle asks through libcups' default connection and therefore speaks for this
 * scheduler only while the process's CUPS server is set to SocketPath().
 */
#include "private_cups_scheduler.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace nyplot::testing {
namespace {

using namespace std::chrono_literals;

// The scheduler hands spool files to helpers running as its own user (lp)
// when started as root; they must be able to reach the folder.
std::filesystem::path OpenToHelpers(const TTempDir& folder) {
  // The folder's path ends in a slash, so parent_path only strips that slash and does not go up a
  // level.
  const std::filesystem::path root = std::filesystem::path(folder.Path()).parent_path();
  std::filesystem::permissions(root, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                         std::filesystem::perms::others_exec);
  return root;
}

// Starts argv with its output in `output`. The scheduler is told to end
// with this process, so that a test stopped by its time limit leaves no
// scheduler behind. Returns the process id, or -1 with errno set.
pid_t SpawnTiedToUs(const std::vector<char*>& argv, const std::string& output) {
  // Read before the fork, so that the child can tell whether its parent is still the same.
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  // Only async-signal-safe calls from here on.
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  // Had the parent died before prctl took effect, no signal would ever come; a changed parent id
  // reveals that case.
  if (::getppid() != parent) ::_exit(127);
  int in = ::open("/dev/null", O_RDONLY);
  // Standard output and error become copies of this one descriptor and share its file offset, so
  // neither overwrites the other's lines.
  int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // A child that cannot go on leaves through _exit, which neither flushes the buffers copied from
  // the test nor runs its exit handlers. The parent notices the end in its start-up loop.
  if (in < 0 || out < 0 || ::dup2(in, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
      ::dup2(out, STDERR_FILENO) < 0)
    ::_exit(127);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

// Where the installed scheduler keeps its helper programs.
std::filesystem::path SystemServerBin() {
  // Looks for the helper program itself, since a folder of that name alone does not prove that the
  // helpers are in it.
  for (const char* candidate : {"/usr/lib/cups", "/usr/libexec/cups", "/usr/local/lib/cups"})
    if (std::filesystem::exists(std::filesystem::path(candidate) / "daemon" / "cups-exec")) return candidate;
  return "/usr/lib/cups";
}

}  // namespace

std::string TPrivateCupsScheduler::FindCupsd() {
  // The first candidate that this user may execute wins.
  for (const char* candidate : {"/usr/sbin/cupsd", "/sbin/cupsd", "/usr/local/sbin/cupsd"})
    if (::access(candidate, X_OK) == 0) return candidate;
  return {};
}

// When a constructor throws, its destructor does not run, so each failing path below has to deal
// with the child itself. root_ can be set from folder_ because folder_ is declared first.
TPrivateCupsScheduler::TPrivateCupsScheduler(const std::string& cupsd, const std::string& queue)
    : root_(OpenToHelpers(folder_)) {
  WriteConfiguration(queue);
  const std::string cupsdConf = (root_ / "conf" / "cupsd.conf").string();
  const std::string filesConf = (root_ / "conf" / "cups-files.conf").string();
  const std::string output = (root_ / "log" / "cupsd.out").string();
  // With -f cupsd stays in the foreground, so pid_ is the scheduler itself. Without it, the
  // started process would soon end and look like a failed start.
  std::vector<std::string> args = {cupsd, "-f", "-c", cupsdConf, "-s", filesConf};
  // Holds pointers into the strings of args, which must stay unchanged until the fork; execv needs
  // the null pointer at the end.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // Linux sends the death signal when the forking thread ends, so the object has to be created on
  // a thread that outlives it.
  pid_ = SpawnTiedToUs(argv, output);
  if (pid_ < 0) {
    // Saved first, because building the message may change errno.
    int error = errno;
    throw std::runtime_error(cupsd + ": " + std::strerror(error));
  }

  const auto deadline = std::chrono::steady_clock::now() + 15s;
  while (!Answers()) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // The child is already reaped and its id may be given to another process, so nothing may
      // signal it any more.
      pid_ = -1;
      std::string log = Log();
      throw std::runtime_error("cupsd ended at start-up:\n" + log);
    }
    if (std::chrono::steady_clock::now() > deadline) {
      // Read before the throw, since unwinding removes the folder with the logs in it.
      std::string log = Log();
      Stop();
      throw std::runtime_error("cupsd did not answer within 15 s:\n" + log);
    }
    std::this_thread::sleep_for(50ms);
  }
}

TPrivateCupsScheduler::~TPrivateCupsScheduler() { Stop(); }

// Asks politely first and kills after 10 s. Either way the child is reaped before the destructor
// goes on to remove the folder it writes to.
void TPrivateCupsScheduler::Stop() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    int status = 0;
    // A result of 0 means still running; both the child's id and an error end the loop.
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(20ms);
    }
    pid_ = -1;
  }
}

void TPrivateCupsScheduler::WriteConfiguration(const std::string& queue) const {
  // The order counts: create_directory makes one level only, so "bin" has to come before
  // "bin/backend".
  for (const char* folder : {"conf", "spool", "tmp", "cache", "state", "log", "device", "bin", "bin/backend"})
    std::filesystem::create_directory(root_ / folder);
  // The scheduler writes a file: device only through a filter, and a raw
  // queue has none; so the queue's device is a backend of our own that
  // writes the job, byte for byte, into the file its device URI names.
  // The scheduler's own helper programs come from the system.
  std::filesystem::create_directory_symlink(SystemServerBin() / "daemon", root_ / "bin" / "daemon");
  // The file name has to equal the scheme in DeviceURI, as CUPS picks the backend by it. The
  // script cuts off "plotfile:" to get the output path and reads the job from its sixth argument
  // or, without one, from standard input. Each job overwrites the one before.
  const std::filesystem::path backend = root_ / "bin" / "backend" / "plotfile";
  WriteFile(backend,
            "#!/bin/sh\n"
            "# Without arguments the scheduler asks which devices exist.\n"
            "[ $# -eq 0 ] && { echo 'direct plotfile \"Unknown\" \"Plot file\"'; exit 0; }\n"
            "out=\"${DEVICE_URI#plotfile:}\"\n"
            "if [ -n \"$6\" ]; then cat \"$6\" > \"$out\"; else cat > \"$out\"; fi\n");
  // A scheduler started as root runs a backend without rights for group and others as root, not as
  // lp.
  std::filesystem::permissions(backend, std::filesystem::perms::owner_all);
  // The device file's folder is written by the scheduler's helpers too.
  std::filesystem::permissions(root_ / "device", std::filesystem::perms::all);
  const std::string root = root_.string();
  WriteFile(root_ / "conf" / "cupsd.conf",
            "Listen " + SocketPath() +
                "\n"
                "LogLevel debug\n"
                "Browsing No\n"
                "WebInterface No\n"
                "DefaultAuthType None\n"
                "<Policy default>\n"
                "<Limit All>\n"
                "Order deny,allow\n"
                "</Limit>\n"
                "</Policy>\n");
  // Keeps spool, state and logs under this root, apart from those of an installed scheduler.
  // ServerBin leads to the folder that holds both the plotfile backend and the link to the
  // system's helpers.
  WriteFile(root_ / "conf" / "cups-files.conf",
            "ServerRoot " + root + "/conf\n" +
            "RequestRoot " + root + "/spool\n" +
            "TempDir " + root + "/tmp\n" +
            "CacheDir " + root + "/cache\n" +
            "StateDir " + root + "/state\n" +
            "ErrorLog " + root + "/log/error_log\n" +
            "AccessLog " + root + "/log/access_log\n" +
            "PageLog " + root + "/log/page_log\n" +
            "Printcap " + root + "/state/printcap\n" +
            "ServerBin " + root + "/bin\n");
  // Uses DeviceFile(), so the backend writes exactly where a test will look.
  WriteFile(root_ / "conf" / "printers.conf",
            "<DefaultPrinter " + queue + ">\n" +
            "Info Plotter of the port test\n" +
            "DeviceURI plotfile:" + DeviceFile().string() + "\n" +
            "State Idle\n"
            "Accepting Yes\n"
            "Shared No\n"
            "</DefaultPrinter>\n");
}

bool TPrivateCupsScheduler::Answers() const {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  struct sockaddr_un address {};
  address.sun_family = AF_UNIX;
  // The structure starts zeroed and the last byte is left out, so the path stays terminated. A
  // path longer than the field would be cut, so the temporary folder's path has to be short.
  std::strncpy(address.sun_path, SocketPath().c_str(), sizeof address.sun_path - 1);
  bool answers = ::connect(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return answers;
}

bool TPrivateCupsScheduler::WaitUntilIdle(std::chrono::seconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    cups_job_t* jobs = nullptr;
    // Asks for all queues and all users. A failed request gives -1, which does not count as idle:
    // it is tried again until the time is up.
    int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(active > 0 ? active : 0, jobs);
    if (active == 0) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

std::string TPrivateCupsScheduler::Log() const {
  std::ostringstream text;
  for (const char* name : {"log/cupsd.out", "log/error_log"})
    text << "--- " << name << '\n' << ReadFile(root_ / name) << '\n';
  return text.str();
}

}  // namespace nyplot::testing
