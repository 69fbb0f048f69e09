#include "app/recent_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/settings/ini_file.h"

namespace nyplot {
namespace {

std::string KeyOf(std::size_t index) { return "File" + std::to_string(index + 1); }

}  // namespace

TRecentFiles TRecentFiles::Read(const TIniValues& ini) {
  TRecentFiles recent;
  for (std::size_t i = 0; i < kMaxFiles; ++i) {
    const std::string file = ini.ReadString(kSection, KeyOf(i), "");
    if (file.empty() || std::find(recent.files_.begin(), recent.files_.end(), file) != recent.files_.end()) continue;
    recent.files_.push_back(file);
  }
  return recent;
}

void TRecentFiles::Write(TIniValues& ini) const {
  for (std::size_t i = 0; i < kMaxFiles; ++i) ini.WriteString(kSection, KeyOf(i), i < files_.size() ? files_[i] : "");
}

void TRecentFiles::Add(const std::string& path) {
  if (path.empty()) return;
  std::erase(files_, path);
  files_.insert(files_.begin(), path);
  if (files_.size() > kMaxFiles) files_.resize(kMaxFiles);
}

std::vector<std::string> TRecentFiles::DropMissing() {
  std::vector<std::string> missing;
  std::erase_if(files_, [&missing](const std::string& file) {
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return false;
    missing.push_back(file);
    return true;
  });
  return missing;
}

}  // namespace nyplot
