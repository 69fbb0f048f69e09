// Files that a program reads whole, a plot file or an object file, must be
// regular files: a named pipe without a writer blocks the opening for ever,
// a device such as /dev/zero never ends. Both are refused without waiting.
#ifndef NYPLOT_PLATFORM_REGULAR_FILE_H
#define NYPLOT_PLATFORM_REGULAR_FILE_H

#include <string>

namespace nyplot {

// What a path names, told without opening it.
enum class TFileKind { Missing, Regular, Folder, Special };

TFileKind KindOfFile(const std::string& path);
// A file (a link to one counts) that can be read whole; an empty path is none.
inline bool IsRegularFile(const std::string& path) { return KindOfFile(path) == TFileKind::Regular; }

// Opens `path` for reading. A FIFO or a device is refused without blocking
// on it; the descriptor returned blocks again for reading. -1 when the file
// cannot be opened or is not a regular file, with `error` naming the file
// (as `what`, "object file") and the cause.
int OpenRegularFile(const std::string& path, const std::string& what, std::string& error);

// The plot file a name given by the user stands for, looked up the way the
// interpreter looks it up: the name itself, else the name with ".plt".
struct TPlotFileLookup {
  TFileKind Kind = TFileKind::Missing;  // Regular when a plot file was found
  std::string Path;                     // the file found, or the name as given
  std::string Error;                    // for the user when none was found

  bool Found() const { return Kind == TFileKind::Regular; }
};

TPlotFileLookup FindPlotFile(const std::string& name);

}  // namespace nyplot

#endif
