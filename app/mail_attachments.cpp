#include "app/mail_attachments.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/temp_files.h"

namespace nyplot {

std::string TMailAttachments::NewFolder() {
  // Marked, a folder that outlives a crash goes at the next start.
  folders_.push_back(CreateTempFolder("nyplot-mail-"));
  return folders_.back();
}

void TMailAttachments::ForgetIfEmpty(const std::string& folder) {
  auto at = std::find(folders_.begin(), folders_.end(), folder);
  if (at == folders_.end()) return;
  std::error_code error;
  // remove() takes an empty folder only.
  if (std::filesystem::remove(folder, error)) folders_.erase(at);
}

void TMailAttachments::RemoveAll() {
  for (const std::string& folder : folders_) {
    std::error_code error;
    // Whatever cannot go stays; the program is ending and has no one left
    // to tell.
    std::filesystem::remove_all(folder, error);
  }
  folders_.clear();
}

}  // namespace nyplot
