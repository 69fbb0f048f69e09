// The export commands choose the format by the name's extension alone.
#ifndef NYPLOT_VIEW_EXPORT_EXTENSION_H
#define NYPLOT_VIEW_EXPORT_EXTENSION_H

#include <string>

namespace nyplot {

// The extension of the name's last part, dot included, in upper case
// (".EMF"); empty when the name has none.
std::string UpperExtension(const std::string& fileName);

}  // namespace nyplot

#endif
