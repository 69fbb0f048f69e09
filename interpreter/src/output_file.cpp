#include "output_file.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace nyplot {
namespace {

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
  result.folder = temporary_directory();
  const std::string pattern = result.folder + "/" + prefix + "XXXXXX.tmp";
  if (pattern.size() > kMaxPathLength) {
    result.error = ENAMETOOLONG;
    return result;
  }
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemps(name.data(), 4, O_CLOEXEC);
  if (fd < 0) {
    result.error = errno;
    return result;
  }
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    result.error = errno;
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
