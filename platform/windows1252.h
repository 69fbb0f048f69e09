// Label texts are Windows-1252 bytes; metafiles and Qt want Unicode.
#ifndef NYPLOT_PLATFORM_WINDOWS1252_H
#define NYPLOT_PLATFORM_WINDOWS1252_H

#include <cstdint>

namespace nyplot {

// The Unicode character of one Windows-1252 byte. Unassigned bytes keep
// their C1 code so that nothing is silently dropped.
char16_t Windows1252ToUnicode(uint8_t byte);

}  // namespace nyplot

#endif
