#include "platform/testing/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/posix/serial_custom_speed.h"

namespace nyplot {

TPseudoTerminal::TPseudoTerminal() {
  char name[256] = {};
  if (openpty(&plotterFd_, &portFd_, name, nullptr, nullptr) != 0)
    throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
  portPath_ = name;
  collector_ = std::thread([this] { Collect(); });
}

TPseudoTerminal::~TPseudoTerminal() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  collector_.join();
  ::close(portFd_);
  ::close(plotterFd_);
}

void TPseudoTerminal::LinkAs(const std::string& linkPath) const {
  if (::symlink(portPath_.c_str(), linkPath.c_str()) != 0)
    throw std::runtime_error("symlink " + linkPath + ": " + std::strerror(errno));
}

struct termios TPseudoTerminal::PortSettings() const {
  struct termios line {};
  if (tcgetattr(portFd_, &line) != 0) throw std::runtime_error(std::string("tcgetattr: ") + std::strerror(errno));
  return line;
}

uint32_t TPseudoTerminal::PortSpeed() const {
  uint32_t baud = 0;
  if (int error = ReadLineSpeed(portFd_, baud)) throw std::runtime_error(std::string("speed: ") + std::strerror(error));
  return baud;
}

std::string TPseudoTerminal::Arrived(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  arrivedMore_.wait_for(lock, timeout, [&] { return arrived_.size() >= count; });
  return arrived_;
}

std::string TPseudoTerminal::ArrivedEndingWith(const std::string& end, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  arrivedMore_.wait_for(lock, timeout, [&] { return arrived_.ends_with(end); });
  return arrived_;
}

void TPseudoTerminal::SetTakingData(bool taking) {
  std::lock_guard lock(mutex_);
  taking_ = taking;
}

void TPseudoTerminal::Collect() {
  char buffer[4096];
  for (;;) {
    bool taking = true;
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
      taking = taking_;
    }
    if (!taking) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    struct pollfd ready = {plotterFd_, POLLIN, 0};
    if (::poll(&ready, 1, 20) <= 0 || !(ready.revents & POLLIN)) continue;
    ssize_t n = ::read(plotterFd_, buffer, sizeof buffer);
    if (n <= 0) continue;
    std::lock_guard lock(mutex_);
    arrived_.append(buffer, static_cast<std::size_t>(n));
    arrivedMore_.notify_all();
  }
}

}  // namespace nyplot
