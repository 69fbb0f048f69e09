#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <random>

#include "platform/device_file.h"
#include "platform/termination_signals.h"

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

// How the names of the new files that the process `writer` makes beside
// `path` begin: hidden, the target's name, the writer's process number.
std::string PartNameStart(const fs::path& path, pid_t writer) {
  return "." + path.stem().string() + ".part-" + std::to_string(writer) + "-";
}

std::string UniqueSuffix() {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  return std::to_string(counter++) + "-" + std::to_string(random() % 1000000);
}

// A new file beside the target, hidden while it is written, that a
// signal ending the program takes with it.
struct TSibling {
  std::string Path;
  std::unique_ptr<TSignalRemovedFile> RemovedOnSignal;
};

// Creates the sibling of `path`; its descriptor is closed again, the
// writer opens it by name. Empty, with the errno in `error`, when the
// folder takes none.
TSibling CreateSibling(const fs::path& path, mode_t mode, int& error) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path sibling =
        folder / (PartNameStart(path, getpid()) + UniqueSuffix() + path.extension().string());
    // Guarded before it exists: a signal between the two would leave it.
    auto removedOnSignal = std::make_unique<TSignalRemovedFile>(sibling.string());
    const int fd = ::open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      // open leaves the umask's bits off; an existing target's own
      // permissions are given back whole.
      if (mode != kNewFileMode) ::fchmod(fd, mode);
      ::close(fd);
      return {sibling.string(), std::move(removedOnSignal)};
    }
    if (errno != EEXIST) {
      error = errno;
      return {};
    }
  }
  error = EEXIST;
  return {};
}

// Why the folder takes no new file. A target that may itself be written
// is still not written in place: a write that failed half way would leave
// neither the old file nor the new one.
std::string FolderRefusal(const fs::path& target, int error) {
  if (error != EACCES && error != EPERM) return SystemErrorText(error);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  return "its folder " + folder.string() + " takes no new file (" + SystemErrorText(error) + ")";
}

std::string ReplacedAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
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
  const TSibling sibling = CreateSibling(fs::path(destination), mode, error);
  const std::string& temporary = sibling.Path;
  if (temporary.empty()) {
    if (options.InPlaceWhenUnreplaceable) return write(destination);
    throw EWriteFailed(target, FolderRefusal(fs::path(destination), error));
  }
  try {
    write(temporary);
    if (options.Durable)
      if (const int syncError = SyncToDisk(temporary)) Fail(target, syncError);
    if (::rename(temporary.c_str(), destination.c_str()) != 0) Fail(target, errno);
  } catch (const EInOutError& error) {
    ::unlink(temporary.c_str());
    // The user knows the file by the name they gave, not by its part's.
    const std::string message = error.Message();
    if (message.find(temporary) == std::string::npos) throw;
    throw EInOutError(ReplacedAll(message, temporary, target));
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

void RemovePartsLeftBy(const std::string& target, int writer) {
  const fs::path destination(Resolved(target));
  const fs::path folder = destination.has_parent_path() ? destination.parent_path() : fs::path(".");
  const std::string start = PartNameStart(destination, writer);
  const std::string end = destination.extension().string();
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), last; !error && entry != last; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() >= start.size() + end.size() && name.starts_with(start) && name.ends_with(end))
      ::unlink(entry->path().c_str());
  }
}

}  // namespace nyplot
