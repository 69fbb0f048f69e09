#include "port/port_devices.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/text_case.h"

namespace nyplot {
namespace {

// The number n >= 1 of "<device>n" or "<device>n:", if `name` reads so.
std::optional<unsigned> PortNumber(std::string_view name, std::string_view device) {
  if (!StartsWithText(name, device)) return std::nullopt;
  std::string_view digits = name.substr(device.size());
  if (!digits.empty() && digits.back() == ':') digits.remove_suffix(1);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  unsigned n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size() || n == 0) return std::nullopt;
  return n;
}

// Device nodes named `stem` followed by a number, sorted by that number.
std::vector<std::string> NumberedDevices(const std::filesystem::path& folder, std::string_view stem) {
  std::vector<std::pair<unsigned, std::string>> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) continue;
    std::string_view digits = std::string_view(name).substr(stem.size());
    unsigned n = 0;
    auto [end, parse] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (parse == std::errc() && end == digits.data() + digits.size()) found.emplace_back(n, entry.path().string());
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> paths;
  for (auto& [n, path] : found) paths.push_back(std::move(path));
  return paths;
}

}  // namespace

std::string TPortDevices::PathOf(const std::string& name) const {
  std::filesystem::path folder(directory_);
  if (auto n = PortNumber(name, "COM")) return (folder / ("ttyS" + std::to_string(*n - 1))).string();
  if (auto n = PortNumber(name, "LPT")) return (folder / ("lp" + std::to_string(*n - 1))).string();
  return name;
}

bool TPortDevices::IsDevicePath(const std::string& path) const {
  const std::string folder = std::filesystem::path(directory_).lexically_normal().string();
  const std::string file = std::filesystem::path(path).lexically_normal().string();
  return file.size() > folder.size() + 1 && file.compare(0, folder.size(), folder) == 0 &&
         (folder.back() == '/' || file[folder.size()] == '/');
}

std::vector<std::string> TPortDevices::UsbDevices(bool serialOnly) const {
  std::filesystem::path folder(directory_);
  std::vector<std::string> devices = NumberedDevices(folder, "ttyUSB");
  for (auto& path : NumberedDevices(folder, "ttyACM")) devices.push_back(std::move(path));
  if (!serialOnly)
    for (auto& path : NumberedDevices(folder / "usb", "lp")) devices.push_back(std::move(path));
  return devices;
}

}  // namespace nyplot
