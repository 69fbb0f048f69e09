#include "view/object_file_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "nyplot/object_file_io.h"
#include "platform/device_file.h"
#include "platform/exceptions.h"
#include "platform/file_extension.h"
#include "platform/regular_file.h"

namespace nyplot {
namespace {

class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd) : fd_(fd) {}
  ~TFileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void CannotRead(const std::string& path, int error) {
  throw EInOutError("Cannot read the object file " + path + ": " + SystemErrorText(error));
}

[[noreturn]] void NotAnObjectFile(const std::string& path, const std::string& why) {
  throw EInOutError(path + " is not an object file: " + why);
}

}  // namespace

std::size_t CheckObjectFile(const std::string& path) {
  std::string error;
  const TFileDescriptor file(OpenRegularFile(path, "object file", error));
  if (file.Get() < 0) throw EInOutError(error);
  struct stat info {};
  if (fstat(file.Get(), &info) != 0) CannotRead(path, errno);
  ObjectHeader header{};
  const ssize_t got = pread(file.Get(), &header, sizeof header, 0);
  if (got < 0) CannotRead(path, errno);
  if (static_cast<std::size_t>(got) < sizeof header) NotAnObjectFile(path, "it is shorter than an object file's header");
  const auto expected = object_file_size(header);
  if (!expected) NotAnObjectFile(path, "its header counts a negative number of records");
  if (*expected != static_cast<uint64_t>(info.st_size))
    NotAnObjectFile(path, "its size (" + std::to_string(info.st_size) + " bytes) does not match the " +
                              std::to_string(*expected) + " bytes its header counts");
  return static_cast<std::size_t>(info.st_size);
}

bool IsObjectFileName(const std::string& path) {
  const std::string extension = UpperExtension(path);
  return extension == ".TMP" || extension == ".DAT";
}

}  // namespace nyplot
