#include "app/mail_attachments.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/device_file.h"
#include "platform/exceptions.h"
#include "platform/temp_files.h"

namespace nyplot {

std::string TMailAttachments::NewFolder() {
  std::string pattern = TempDirectory() + "nyplot-mail-XXXXXX";
  // mkdtemp makes the folder for this user alone (mode 0700).
  if (::mkdtemp(pattern.data()) == nullptr)
    throw EInOutError("Cannot create a folder for the mail attachment in " + TempDirectory() + ": " +
                      SystemErrorText(errno));
  folders_.push_back(pattern + "/");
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
