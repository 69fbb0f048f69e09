#include "output_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace nyplot {
namespace {

constexpr std::size_t kMaxPathLength = 255;
constexpr std::size_t kStreamBuffer = 32766;

std::string temporary_directory() {
  const char* dir = std::getenv("TMPDIR");
  std::string result = dir != nullptr && *dir != '\0' ? dir : "/tmp";
  if (result.size() > 1 && result.back() == '/') result.pop_back();
  return result;
}

}  // namespace

OutputFile create_output_file(const char* prefix) {
  OutputFile result;
  const std::string pattern = temporary_directory() + "/" + prefix + "XXXXXX.tmp";
  if (pattern.size() > kMaxPathLength) return result;
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemps(name.data(), 4);
  if (fd < 0) return result;
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    ::close(fd);
    ::unlink(name.data());
    return result;
  }
  std::setvbuf(file, nullptr, _IOFBF, kStreamBuffer);
  result.file = file;
  result.path = name.data();
  return result;
}

}  // namespace nyplot
