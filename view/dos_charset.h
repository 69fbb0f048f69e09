// Label texts written on DOS machines: code page 437 turned into the
// Windows-1252 bytes the canvas expects.
#ifndef NYPLOT_VIEW_DOS_CHARSET_H
#define NYPLOT_VIEW_DOS_CHARSET_H

#include <string>

namespace nyplot {

// Characters without a Windows-1252 counterpart (box drawing, Greek, maths)
// become the nearest look-alike.
std::string OemToAnsi(const std::string& text);

}  // namespace nyplot

#endif
