#include "view/object_file_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

#include "nyplot/object_file_io.h"
#include "platform/device_file.h"
#include "platform/exceptions.h"
#include "platform/file_extension.h"
#include "platform/file_mapping.h"
#include "platform/large_buffer.h"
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

std::string OpenError(const std::string& path, const std::string& reason) {
  return "Cannot open file \"" + path + "\". " + reason;
}

// Opens the object file for reading; EInOutError when it is none to read.
int OpenObjectFile(const std::string& path) {
  std::string error;
  const int fd = OpenRegularFile(path, "object file", error);
  if (fd < 0) throw EInOutError(error);
  return fd;
}

// The size of the open file, when it is exactly what its header counts.
std::size_t CheckedSize(int fd, const std::string& path) {
  struct stat info {};
  if (fstat(fd, &info) != 0) CannotRead(path, errno);
  ObjectHeader header{};
  const ssize_t got = pread(fd, &header, sizeof header, 0);
  if (got < 0) CannotRead(path, errno);
  if (static_cast<std::size_t>(got) < sizeof header)
    NotAnObjectFile(path, "it is shorter than an object file's header");
  const auto expected = object_file_size(header);
  if (!expected) NotAnObjectFile(path, "its header counts a negative number of records");
  if (*expected != static_cast<uint64_t>(info.st_size))
    NotAnObjectFile(path, "its size (" + std::to_string(info.st_size) + " bytes) does not match the " +
                              std::to_string(*expected) + " bytes its header counts");
  return static_cast<std::size_t>(info.st_size);
}

// Fills `bytes` from the file as far as it goes; the count filled.
std::size_t ReadInto(TDeviceFile& file, const std::string& path, std::span<std::byte> bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    std::size_t done = 0;
    if (const int error = file.Read(bytes.data() + filled, bytes.size() - filled, done))
      throw EInOutError("Read error on file \"" + path + "\". " + SystemErrorText(error));
    if (done == 0) break;  // the file became shorter since it was measured
    filled += done;
  }
  return filled;
}

}  // namespace

std::size_t CheckObjectFile(const std::string& path) {
  const TFileDescriptor file(OpenObjectFile(path));
  return CheckedSize(file.Get(), path);
}

TPlotDocument ReadObjectFile(const std::string& path, std::size_t sizeLimit) {
  TDeviceFile file;
  if (const int error = file.Open(path, TDeviceAccess::ReadOnly))
    throw EInOutError(OpenError(path, SystemErrorText(error)));
  struct stat info {};
  if (::fstat(file.Handle(), &info) != 0) throw EInOutError(OpenError(path, SystemErrorText(errno)));
  if (!S_ISREG(info.st_mode)) throw EInOutError(OpenError(path, "It is not a plain file."));
  if (static_cast<uint64_t>(info.st_size) > sizeLimit)
    throw EInOutError(
        OpenError(path, "It has grown to " + std::to_string(info.st_size) + " bytes since it was checked."));
  // One read into one buffer: object files run to gigabytes.
  auto buffer = std::make_shared<TLargeBuffer>(static_cast<std::size_t>(info.st_size));
  const std::span<std::byte> read = buffer->Bytes().first(ReadInto(file, path, buffer->Bytes()));
  return TPlotDocument::Adopt(std::move(buffer), read);
}

TPlotDocument MapObjectFile(const std::string& path) {
  const TFileDescriptor file(OpenObjectFile(path));
  const std::size_t size = CheckedSize(file.Get(), path);
  auto mapping = std::make_shared<TFileMapping>();
  if (const int error = mapping->Map(file.Get(), size)) CannotRead(path, error);
  const std::span<const std::byte> bytes = mapping->Bytes();
  if (std::optional<TPlotDocument> document = TPlotDocument::OverReadOnly(std::move(mapping), bytes))
    return std::move(*document);
  // A label text that runs to the end of its record must be cut, which
  // the mapping cannot take: such a file is read instead.
  return ReadObjectFile(path, size);
}

bool IsObjectFileName(const std::string& path) {
  const std::string extension = UpperExtension(path);
  return extension == ".TMP" || extension == ".DAT";
}

}  // namespace nyplot
