#include "view/object_file_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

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

std::string OpenError(const std::string& path, const std::string& reason) {
  return "Cannot open file \"" + path + "\". " + reason;
}

// Fills `bytes` from the file as far as it goes; the count filled.
std::size_t ReadInto(TDeviceFile& file, const std::string& path, void* bytes, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    std::size_t done = 0;
    if (const int error = file.Read(static_cast<char*>(bytes) + filled, size - filled, done))
      throw EInOutError("Read error on file \"" + path + "\". " + SystemErrorText(error));
    if (done == 0) break;  // the file became shorter since it was measured
    filled += done;
  }
  return filled;
}

// One group, read straight into its records; false once the file ended.
template <class Record>
bool ReadGroup(TDeviceFile& file, const std::string& path, int32_t count, std::size_t& left,
               std::vector<Record>& records) {
  const std::size_t wanted = count > 0 ? std::min<std::size_t>(count, left / sizeof(Record)) : 0;
  records.resize(wanted);
  const std::size_t got = ReadInto(file, path, records.data(), wanted * sizeof(Record)) / sizeof(Record);
  records.resize(got);
  left -= got * sizeof(Record);
  return got == wanted;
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
  if (static_cast<std::size_t>(got) < sizeof header)
    NotAnObjectFile(path, "it is shorter than an object file's header");
  const auto expected = object_file_size(header);
  if (!expected) NotAnObjectFile(path, "its header counts a negative number of records");
  if (*expected != static_cast<uint64_t>(info.st_size))
    NotAnObjectFile(path, "its size (" + std::to_string(info.st_size) + " bytes) does not match the " +
                              std::to_string(*expected) + " bytes its header counts");
  return static_cast<std::size_t>(info.st_size);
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
  ObjectFile objects;
  std::size_t left = static_cast<std::size_t>(info.st_size);
  // A file shorter than its header leaves the rest zero: the counts then
  // end every group at once instead of holding garbage.
  if (ReadInto(file, path, &objects.header, sizeof objects.header) < sizeof objects.header) {
    objects.header = ObjectHeader{};
    return TPlotDocument(std::move(objects));
  }
  left = left > sizeof objects.header ? left - sizeof objects.header : 0;
  const ObjectHeader& h = objects.header;
  // Each group one read into its records: object files run to tens of
  // megabytes.
  if (ReadGroup(file, path, h.rectCount, left, objects.rects) &&
      ReadGroup(file, path, h.wedgeCount, left, objects.wedges) &&
      ReadGroup(file, path, h.circleCount, left, objects.circles) &&
      ReadGroup(file, path, h.lineCount, left, objects.lines))
    ReadGroup(file, path, h.labelCount, left, objects.labels);
  return TPlotDocument(std::move(objects));
}

bool IsObjectFileName(const std::string& path) {
  const std::string extension = UpperExtension(path);
  return extension == ".TMP" || extension == ".DAT";
}

}  // namespace nyplot
