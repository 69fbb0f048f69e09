#include "platform/temp_files.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/exceptions.h"

namespace nyplot {

std::string TempDirectory() {
  const char* configured = std::getenv("TMPDIR");
  std::string directory = configured && *configured ? configured : "/tmp";
  if (directory.back() != '/') directory += '/';
  return directory;
}

std::string CreateTempFile(const std::string& prefix) {
  constexpr char kSuffix[] = ".tmp";
  // The prefix is a name part: a slash in it must not move the file out of
  // the temporary folder.
  std::string safePrefix = prefix;
  for (char& c : safePrefix)
    if (c == '/') c = '_';
  std::string pattern = TempDirectory() + safePrefix + "XXXXXX" + kSuffix;
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemps(name.data(), static_cast<int>(sizeof kSuffix - 1));
  if (fd < 0) throw EInOutError("Cannot create temporary file \"" + pattern + "\". " + std::strerror(errno));
  close(fd);
  return name.data();
}

TFileRemover::~TFileRemover() {
  if (!path_.empty()) unlink(path_.c_str());
}

}  // namespace nyplot
