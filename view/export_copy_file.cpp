#include "view/export_copy_file.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/device_file.h"
#include "platform/exceptions.h"
#include "platform/file_replacement.h"
#include "platform/regular_file.h"

namespace nyplot {
namespace {

constexpr std::size_t kCopyBuffer = 0xC000;

[[noreturn]] void CannotRead(const std::string& source, const std::string& reason) {
  throw EInOutError("Cannot read " + source + ": " + reason);
}

[[noreturn]] void CannotWrite(const std::string& dest, int error) {
  throw EInOutError("Cannot write " + dest + ": " + SystemErrorText(error));
}

// Only a plain file is read: a FIFO or a device would keep us waiting.
void OpenSource(const std::string& source, TDeviceFile& file) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(source, error);
  const TFileKind kind = KindOfFile(path.string());
  if (kind == TFileKind::Missing) CannotRead(source, SystemErrorText(ENOENT));
  if (kind != TFileKind::Regular) CannotRead(source, "it is not a plain file");
  if (int openError = file.Open(path.string(), TDeviceAccess::ReadOnly)) CannotRead(source, SystemErrorText(openError));
}

void CopyContent(TDeviceFile& from, const std::string& source, const std::string& path, const std::string& dest) {
  TDeviceFile to;
  if (int error = to.Open(path, TDeviceAccess::WriteCreate)) CannotWrite(dest, error);
  std::vector<char> buffer(kCopyBuffer);
  for (;;) {
    std::size_t got = 0;
    if (int error = from.Read(buffer.data(), buffer.size(), got)) CannotRead(source, SystemErrorText(error));
    if (got == 0) break;
    if (int error = to.Write(buffer.data(), got)) CannotWrite(dest, error);
  }
  CopyModificationTime(from, to);
  if (int error = to.Close()) CannotWrite(dest, error);
}

}  // namespace

void CopyFileTo(const std::string& source, const std::string& dest) {
  // The copy starts by emptying the destination's place: one file under
  // two names would be lost, so the files themselves are compared too.
  if (source == dest || IsSameFile(source, dest)) throw EInOutError("File cannot be copied onto itself");
  TDeviceFile from;
  OpenSource(source, from);
  WriteReplacing(dest, [&](const std::string& path) { CopyContent(from, source, path, dest); });
}

}  // namespace nyplot
