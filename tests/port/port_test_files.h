// Small helpers of the port tests: the shared scratch folder and files,
// the HP-PCL frame and plot-like bytes.
#ifndef NYPLOT_TESTS_PORT_PORT_TEST_FILES_H
#define NYPLOT_TESTS_PORT_PORT_TEST_FILES_H

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/exceptions.h"

#include "scratch_files.h"

namespace nyplot::testing {

inline const std::string kPclPrefix = "\x1b%E\x1b%0B";
inline const std::string kPclSuffix = std::string("\x1b%E") + '\x0c';

// The shared scratch folder, seen as a path that joins names with "/".
class TTempFolder {
 public:
  std::filesystem::path Path() const { return std::filesystem::path(dir_.Path()).parent_path(); }
  std::string operator/(const std::string& name) const { return dir_.Path() + name; }

 private:
  TTempDir dir_;
};

// Plot-like bytes with everything a careless copy trips over: newlines,
// carriage returns, zero bytes, XON/XOFF codes and bytes above 127.
inline std::string PlotBytes(std::size_t size) {
  std::string bytes;
  bytes.reserve(size);
  for (std::size_t i = 0; bytes.size() < size; ++i) bytes.push_back(static_cast<char>((i * 131 + i / 7) & 0xff));
  return bytes;
}

// The message of the EInOutError that `action` raises, or "no error".
inline std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EInOutError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace nyplot::testing

#endif
