// TNyPort: creation, the port number and its names, the destination.
#include "port/ny_port.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>

#include "platform/text_case.h"

namespace nyplot {
namespace {

// The whole text as a decimal integer with an optional sign, or nothing.
std::optional<int64_t> ReadInteger(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  int64_t value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return value;
}

// Serial adapters are terminals (ttyUSB0, ttyACM0); usb/lp0 is a printer.
bool IsSerialDevicePath(const std::string& path) {
  return std::filesystem::path(path).filename().string().starts_with("tty");
}

}  // namespace

TNyPort::~TNyPort() { ClosePort(); }

void TNyPort::SetPort(int32_t value) {
  portPath_.clear();
  isComPort_ = value >= 0;
  if (value >= 0 ? value <= 255 : value >= -3) port_ = value;
}

std::string TNyPort::PortName() const {
  if (!portPath_.empty()) return portPath_;
  if (port_ == 0) return {};
  return (isComPort_ ? "COM" : "LPT") + std::to_string(port_ < 0 ? -port_ : port_);
}

void TNyPort::SetPortName(const std::string& name) {
  if (name.starts_with('/')) {
    portPath_ = name;
    isComPort_ = IsSerialDevicePath(name);
    return;
  }
  std::string rest = UpperCase(name);
  if (auto colon = rest.find(':'); colon != std::string::npos) rest.erase(colon, 1);
  // A number outside 32 bits is out of range like any other, and still
  // makes the port serial or parallel.
  auto setNumber = [this](int64_t n) {
    SetPort(static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)));
  };
  if (auto at = rest.find("COM"); at != std::string::npos) {
    rest.erase(at, 3);
    if (auto n = ReadInteger(rest)) setNumber(*n);
  }
  if (auto at = rest.find("LPT"); at != std::string::npos) {
    rest.erase(at, 3);
    if (auto n = ReadInteger(rest)) setNumber(-*n);
  }
}

void TNyPort::SetDestination(const std::string& value) {
  destination_ = value;
  // "LPT1:" and "COM12:" are kept as plain port names; drive letters and
  // other colons stay.
  auto colon = destination_.find(':');
  if (colon != std::string::npos && colon >= 3 && (destination_.starts_with("COM") || destination_.starts_with("LPT")))
    destination_.erase(colon, 1);
}

std::string TNyPort::TakeLastError() {
  std::string text;
  text.swap(lastError_);
  return text;
}

}  // namespace nyplot
