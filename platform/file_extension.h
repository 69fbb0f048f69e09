// Exports and writers choose the format by the file name's extension.
#ifndef NYPLOT_PLATFORM_FILE_EXTENSION_H
#define NYPLOT_PLATFORM_FILE_EXTENSION_H

#include <string>

namespace nyplot {

// The extension of the name's last part, dot included, in upper case
// (".EMF"); empty when the name has none.
std::string UpperExtension(const std::string& fileName);

}  // namespace nyplot

#endif
