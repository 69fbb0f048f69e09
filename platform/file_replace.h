// Rewriting a file the user keeps, so that a failure on the way (a full
// disk, a quota, a crash) leaves the old file as it was instead of a
// truncated one.
#ifndef NYPLOT_PLATFORM_FILE_REPLACE_H
#define NYPLOT_PLATFORM_FILE_REPLACE_H

#include <string>
#include <string_view>

namespace nyplot {

// Makes `content` the content of the file `path`: written into a new file
// beside it and renamed over it only when complete. The file keeps its
// permission bits; a link is followed, and the file it points to is the
// one replaced; a new file is private to the user. Where no new file can
// be made beside it (a folder only its owner may write in), the file is
// rewritten in place; something that is no file (a device) is written to
// as it is, without waiting for a reader. Returns 0, or the errno of the
// step that failed.
int ReplaceFileContent(const std::string& path, std::string_view content);

}  // namespace nyplot

#endif
