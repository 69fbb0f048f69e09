#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/device_file.h"

namespace nyplot {
namespace {

constexpr char kPlotExtension[] = ".plt";
constexpr char kWhat[] = "plot file";

TFileKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return TFileKind::Regular;
  if (S_ISDIR(mode)) return TFileKind::Folder;
  return TFileKind::Special;
}

// Why a file that exists cannot be read as a file, in the user's words.
std::string WhatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  return "it is not a regular file";
}

std::string CannotRead(const std::string& what, const std::string& path, const std::string& why) {
  return "Cannot read the " + what + " " + path + ": " + why;
}

}  // namespace

TFileKind KindOfFile(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return TFileKind::Missing;
  return KindOfMode(info.st_mode);
}

int OpenRegularFile(const std::string& path, const std::string& what, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = CannotRead(what, path, SystemErrorText(errno));
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = CannotRead(what, path, SystemErrorText(errno));
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    error = CannotRead(what, path, WhatItIs(info.st_mode));
    ::close(fd);
    return -1;
  }
  // Non-blocking has no meaning for a regular file, but a reader that
  // hands the descriptor on should find it in the usual state.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

TPlotFileLookup FindPlotFile(const std::string& name) {
  TPlotFileLookup result;
  result.Path = name;
  if (name.empty()) {
    result.Error = "No plot file given";
    return result;
  }
  struct stat info {};
  bool exists = ::stat(name.c_str(), &info) == 0;
  if (exists && S_ISREG(info.st_mode)) {
    result.Kind = TFileKind::Regular;
    return result;
  }
  const mode_t asGiven = info.st_mode;
  const std::string withExtension = name + kPlotExtension;
  struct stat extended {};
  if (::stat(withExtension.c_str(), &extended) == 0 && S_ISREG(extended.st_mode)) {
    result.Kind = TFileKind::Regular;
    result.Path = withExtension;
    return result;
  }
  if (exists) {
    result.Kind = KindOfMode(asGiven);
    result.Error = CannotRead(kWhat, name, WhatItIs(asGiven));
  } else {
    result.Error = CannotRead(kWhat, name, SystemErrorText(ENOENT));
  }
  return result;
}

}  // namespace nyplot
