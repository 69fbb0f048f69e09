#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <random>

#include "platform/device_file.h"

namespace nyplot {
namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 100;
constexpr mode_t kNewFileMode = 0666;  // the umask takes off what it takes off
constexpr mode_t kPrivateFileMode = 0600;

[[noreturn]] void Fail(const std::string& target, int error) { throw EWriteFailed(target, SystemErrorText(error)); }

// Where the content really goes: the end of a chain of links.
std::string Resolved(const std::string& target) {
  std::error_code error;
  const fs::path path(target);
  if (!fs::is_symlink(fs::symlink_status(path, error))) return target;
  const fs::path real = fs::weakly_canonical(fs::absolute(path), error);
  return error ? target : real.string();
}

std::string UniqueSuffix() {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  return std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(random() % 1000000);
}

// A new file beside `path`, hidden while it is written; its descriptor is
// closed again, the writer opens it by name. Empty, with the errno in
// `error`, when the folder takes none.
std::string CreateSibling(const fs::path& path, mode_t mode, int& error) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path sibling =
        folder / ("." + path.stem().string() + ".part-" + UniqueSuffix() + path.extension().string());
    const int fd = ::open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      // open leaves the umask's bits off; an existing target's own
      // permissions are given back whole.
      if (mode != kNewFileMode) ::fchmod(fd, mode);
      ::close(fd);
      return sibling.string();
    }
    if (errno != EEXIST) {
      error = errno;
      return {};
    }
  }
  error = EEXIST;
  return {};
}

// 0 once what the writer left is on the disk, else the errno.
int SyncToDisk(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

}  // namespace

void WriteReplacing(const std::string& target, const std::function<void(const std::string& path)>& write,
                    const TReplaceOptions& options) {
  const std::string destination = Resolved(target);
  struct stat existing {};
  mode_t mode = options.PrivateNewFile ? kPrivateFileMode : kNewFileMode;
  if (::stat(destination.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) {
      if (options.InPlaceWhenUnreplaceable) return write(destination);
      throw EWriteFailed(target, "it is not a plain file");
    }
    mode = existing.st_mode & 07777;
  }
  int error = 0;
  const std::string temporary = CreateSibling(fs::path(destination), mode, error);
  if (temporary.empty()) {
    if (options.InPlaceWhenUnreplaceable) return write(destination);
    Fail(target, error);
  }
  try {
    write(temporary);
    if (options.Durable)
      if (const int syncError = SyncToDisk(temporary)) Fail(target, syncError);
    if (::rename(temporary.c_str(), destination.c_str()) != 0) Fail(target, errno);
  } catch (...) {
    // Whatever stopped the writing, the part goes and the target stays.
    ::unlink(temporary.c_str());
    throw;
  }
}

void WriteFileReplacing(const std::string& target, std::string_view bytes, const TReplaceOptions& options) {
  WriteReplacing(
      target,
      [&](const std::string& path) {
        TDeviceFile file;
        if (int error = file.Open(path, TDeviceAccess::WriteCreate)) Fail(target, error);
        if (int error = file.Write(bytes.data(), bytes.size())) Fail(target, error);
        if (int error = file.Close()) Fail(target, error);
      },
      options);
}

}  // namespace nyplot
