// Small helpers of the port tests: a temporary folder that goes with the
// test, files written into it and read back whole.
#ifndef NYPLOT_TESTS_PORT_PORT_TEST_FILES_H
#define NYPLOT_TESTS_PORT_PORT_TEST_FILES_H

#include <stdlib.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace nyplot::testing {

inline const std::string kPclPrefix = "\x1b%E\x1b%0B";
inline const std::string kPclSuffix = std::string("\x1b%E") + '\x0c';

class TTempFolder {
 public:
  TTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nyplot-port-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Plot-like bytes with everything a careless copy trips over: newlines,
// carriage returns, zero bytes, XON/XOFF codes and bytes above 127.
inline std::string PlotBytes(std::size_t size) {
  std::string bytes;
  bytes.reserve(size);
  for (std::size_t i = 0; bytes.size() < size; ++i) bytes.push_back(static_cast<char>((i * 131 + i / 7) & 0xff));
  return bytes;
}

}  // namespace nyplot::testing

#endif
