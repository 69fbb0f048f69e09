// Temporary files: $TMPDIR, else /tmp; names are a prefix, a unique part
// and ".tmp".
#ifndef NYPLOT_PLATFORM_TEMP_FILES_H
#define NYPLOT_PLATFORM_TEMP_FILES_H

#include <string>

namespace nyplot {

// The temporary folder with a trailing slash.
std::string TempDirectory();
// Creates a new empty file and returns its path; EInOutError when no file
// can be created there.
std::string CreateTempFile(const std::string& prefix);

}  // namespace nyplot

#endif
