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
// can be created there. Its name carries the mark, when one is set.
std::string CreateTempFile(const std::string& prefix);

// Creates a new folder that only this user can enter and returns its path
// with a trailing slash; EInOutError when none can be made. Its name
// carries the mark, when one is set.
std::string CreateTempFolder(const std::string& prefix);

// Removes a temporary file of ours, or one handed over to us (a label or
// object file the library made), and forgets its name; an empty name
// removes nothing, a file already gone is no error.
void RemoveTempFile(std::string& path);

// Removes such a file however the scope is left.
class TFileRemover {
 public:
  explicit TFileRemover(std::string path) : path_(std::move(path)) {}
  ~TFileRemover();
  TFileRemover(const TFileRemover&) = delete;
  TFileRemover& operator=(const TFileRemover&) = delete;

 private:
  std::string path_;
};

// A program that must find its temporary files again after it died (a
// crash, SIGKILL, a power cut) marks them: their names then begin with the
// program's name and process number, "nyview-1234-pltA1b2C3.tmp", so that
// files of other programs and of running instances are never touched. Set
// once at start-up, before any thread runs.
void MarkTempFilesAs(const std::string& program);
// `path` renamed within its folder to carry the mark; `path` unchanged
// when no mark is set or the file cannot be renamed.
std::string MarkTempFile(const std::string& path);
// Removes this user's marked files (temporary files and the clipboard's
// copies) and marked folders, with what they hold, of the program in the
// temporary folder whose process no longer runs; returns how many went.
int RemoveStaleTempFiles();

}  // namespace nyplot

#endif
