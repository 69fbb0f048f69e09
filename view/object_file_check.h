// An object file is held in memory whole, so it is looked at before it is
// read: it must be a regular file whose size is exactly its header and the
// records the header counts. A link to /dev/zero, a named pipe or a
// damaged file would otherwise fill the memory or never end.
#ifndef NYPLOT_VIEW_OBJECT_FILE_CHECK_H
#define NYPLOT_VIEW_OBJECT_FILE_CHECK_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "view/plot_document.h"

namespace nyplot {

// The file's size, which is what reading it may take; EInOutError naming
// the file when it is none to read.
std::size_t CheckObjectFile(const std::string& path);

// Reads the file as it is at the moment it is opened into a document of
// its own. EInOutError when it cannot be opened or read, is no plain file
// (a pipe or device would keep the reader waiting), or is larger than
// sizeLimit: a file checked by name and replaced before it is read must
// not fill the memory. A file that became shorter since it was checked
// gives what it still holds.
TPlotDocument ReadObjectFile(const std::string& path, std::size_t sizeLimit = SIZE_MAX);

// An object file that a run of this program wrote and that nobody else
// writes (see platform/file_mapping.h), checked as CheckObjectFile checks
// it and then mapped instead of read: the document reads its records in
// place, and the file can be removed while the document lives. The same
// failures as CheckObjectFile.
TPlotDocument MapObjectFile(const std::string& path);

// A file opened as an object file as it is, not through the interpreter:
// one named ".tmp" or ".dat", in either case.
bool IsObjectFileName(const std::string& path);

}  // namespace nyplot

#endif
