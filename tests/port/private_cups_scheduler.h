// A CUPS scheduler of the test's own: cupsd with its configuration, spool
// and logs in a temporary folder, listening on a socket there only, with
// one raw queue (the default) whose device writes each job to a file.
// Stopped, and its folder removed, when the object goes.
#ifndef NYPLOT_TESTS_PORT_PRIVATE_CUPS_SCHEDULER_H
#define NYPLOT_TESTS_PORT_PRIVATE_CUPS_SCHEDULER_H

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "scratch_files.h"

namespace nyplot::testing {

class TPrivateCupsScheduler {
 public:
  // The scheduler program, or empty when it is not installed.
  static std::string FindCupsd();

  // Starts `cupsd` and waits until it answers. Throws std::runtime_error
  // (with the scheduler's log) when it does not come up.
  TPrivateCupsScheduler(const std::string& cupsd, const std::string& queue);
  ~TPrivateCupsScheduler();
  TPrivateCupsScheduler(const TPrivateCupsScheduler&) = delete;
  TPrivateCupsScheduler& operator=(const TPrivateCupsScheduler&) = delete;

  std::string SocketPath() const { return (root_ / "cups.sock").string(); }
  // The file the queue's device writes each job to.
  std::filesystem::path DeviceFile() const { return root_ / "device" / "plotter.out"; }
  // Waits until no job is pending or processing; false on time-out.
  bool WaitUntilIdle(std::chrono::seconds timeout) const;
  std::string Log() const;

 private:
  void WriteConfiguration(const std::string& queue) const;
  bool Answers() const;
  void Stop();

  TTempDir folder_{"nyplot-cupsd"};  // goes last, with everything the scheduler left in it
  std::filesystem::path root_;
  pid_t pid_ = -1;
};

}  // namespace nyplot::testing

#endif
