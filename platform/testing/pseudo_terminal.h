// A pseudo-terminal pair standing in for a serial port with a plotter on
// it: the program opens the port side by path (or through a link named
// like a port device), the plotter side collects every byte that arrives.
#ifndef NYPLOT_PLATFORM_TESTING_PSEUDO_TERMINAL_H
#define NYPLOT_PLATFORM_TESTING_PSEUDO_TERMINAL_H

#include <termios.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace nyplot {

class TPseudoTerminal {
 public:
  // Throws std::runtime_error when the system has no pseudo-terminals.
  TPseudoTerminal();
  ~TPseudoTerminal();
  TPseudoTerminal(const TPseudoTerminal&) = delete;
  TPseudoTerminal& operator=(const TPseudoTerminal&) = delete;

  // The port side's device, e.g. /dev/pts/3.
  const std::string& PortPath() const { return portPath_; }
  // Makes `linkPath` (such as <dir>/ttyS0) lead to the port side.
  void LinkAs(const std::string& linkPath) const;

  // The line settings the port side has now, and its output speed.
  struct termios PortSettings() const;
  uint32_t PortSpeed() const;

  // Waits until at least `count` bytes have arrived or `timeout` passed,
  // then returns everything that arrived so far.
  std::string Arrived(std::size_t count, std::chrono::milliseconds timeout);
  // The same, until what arrived ends with `end` (a suffix, when the length
  // of what comes before is not known).
  std::string ArrivedEndingWith(const std::string& end, std::chrono::milliseconds timeout);

  // A plotter that takes no data (paper out, XOFF): while it is stopped
  // the line fills up and writes to the port side stall.
  void SetTakingData(bool taking);

 private:
  void Collect();

  int plotterFd_ = -1;
  // Held open so that the line keeps its settings and its data between
  // the program's opens, as a real port does.
  int portFd_ = -1;
  std::string portPath_;
  std::mutex mutex_;
  std::condition_variable arrivedMore_;
  std::string arrived_;
  bool stop_ = false;
  bool taking_ = true;
  std::thread collector_;
};

}  // namespace nyplot

#endif
