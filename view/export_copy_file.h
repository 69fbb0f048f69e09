// Copying a file for export: the plot file itself, or the label file the
// library wrote, to the name the user chose.
#ifndef NYPLOT_VIEW_EXPORT_COPY_FILE_H
#define NYPLOT_VIEW_EXPORT_COPY_FILE_H

#include <string>

namespace nyplot {

// `dest` gets `source`'s bytes and modification time; an older, longer
// file of that name is replaced whole, and nothing half-copied is ever
// left under it. EInOutError "File cannot be copied onto itself" when both
// names lead to one file (however they are written), else with a message
// naming the file and the system's reason when `source` cannot be read or
// `dest` written.
void CopyFileTo(const std::string& source, const std::string& dest);

}  // namespace nyplot

#endif
