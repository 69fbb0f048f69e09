// Temporary files: $TMPDIR, else /tmp; names are a prefix, a unique part
// and ".tmp".
#ifndef NYPLOT_PLATFORM_TEMP_FILES_H
#define NYPLOT_PLATFORM_TEMP_FILES_H

#include <string>
#include <utility>

namespace nyplot {

// The temporary folder with a trailing slash.
std::string TempDirectory();
// Creates a new empty file and returns its path; EInOutError when no file
// can be created there.
std::string CreateTempFile(const std::string& prefix);

// Removes a file handed over to us (a label or object file the library
// made) however the scope is left; an empty name removes nothing.
class TFileRemover {
 public:
  explicit TFileRemover(std::string path) : path_(std::move(path)) {}
  ~TFileRemover();
  TFileRemover(const TFileRemover&) = delete;
  TFileRemover& operator=(const TFileRemover&) = delete;

 private:
  std::string path_;
};

}  // namespace nyplot

#endif
