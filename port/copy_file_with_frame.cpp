#include "port/copy_file_with_frame.h"

#include <cstddef>
#include <exception>
#include <vector>

#include "platform/device_file.h"
#include "platform/exceptions.h"
#include "platform/serial_line.h"

namespace nyplot {
namespace {

constexpr std::size_t kCopyBlock = 0xC000;

// "COM2 (/dev/ttyS1): Permission denied" names both what the user chose
// and what the system refused.
[[noreturn]] void RaiseInOutError(const std::string& name, const std::string& path, int error) {
  std::string who = name == path ? name : name + " (" + path + ")";
  throw EInOutError(who + ": " + SystemErrorText(error));
}

void WriteOrRaise(TDeviceFile& file, const std::string& name, const void* data, std::size_t size) {
  if (size == 0) return;
  if (int error = file.Write(data, size)) RaiseInOutError(name, file.Path(), error);
}

void CopyBody(TDeviceFile& from, const std::string& sourceName, TDeviceFile& to, const std::string& destName) {
  std::vector<char> buffer(kCopyBlock);
  for (;;) {
    std::size_t got = 0;
    if (int error = from.Read(buffer.data(), buffer.size(), got)) RaiseInOutError(sourceName, from.Path(), error);
    if (got == 0) return;
    WriteOrRaise(to, destName, buffer.data(), got);
  }
}

}  // namespace

void CopyFileWithFrame(const std::string& source, const std::string& dest, std::string_view prefix,
                       std::string_view suffix, const TPortDevices& devices) {
  const std::string destPath = devices.PathOf(dest);
  // Opening the destination truncates it: two names of one file would lose
  // the source, so the files themselves are compared, not their names.
  if (source == dest || source == destPath || IsSameFile(source, destPath))
    throw EInOutError("File cannot be copied onto itself");

  TDeviceFile from;
  if (int error = from.Open(source, TDeviceAccess::ReadOnly)) RaiseInOutError(source, source, error);
  // A port or device that is not there (an unplugged USB plotter) must
  // fail, not turn into a plain file of that name among the devices.
  const bool isDevice = destPath != dest || devices.IsDevicePath(destPath);
  TDeviceFile to;
  if (int error = to.Open(destPath, isDevice ? TDeviceAccess::WriteExisting : TDeviceAccess::WriteCreate))
    RaiseInOutError(dest, destPath, error);
  KeepOutputUnchanged(to);

  std::exception_ptr failure;
  try {
    WriteOrRaise(to, dest, prefix.data(), prefix.size());
    CopyBody(from, source, to, dest);
  } catch (const EInOutError&) {
    failure = std::current_exception();
  }
  // The suffix puts the printer back into its own language, so it goes out
  // even when the copy broke off.
  try {
    WriteOrRaise(to, dest, suffix.data(), suffix.size());
  } catch (const EInOutError&) {
    if (!failure) failure = std::current_exception();
  }
  // After the suffix: a later write would move the date again.
  CopyModificationTime(from, to);
  int closeError = to.Close();
  if (failure) std::rethrow_exception(failure);
  if (closeError) RaiseInOutError(dest, destPath, closeError);
}

}  // namespace nyplot
