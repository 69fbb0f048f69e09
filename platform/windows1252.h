// Label texts are Windows-1252 bytes; metafiles and Qt want Unicode.
#ifndef NYPLOT_PLATFORM_WINDOWS1252_H
#define NYPLOT_PLATFORM_WINDOWS1252_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nyplot {

// The Unicode character of one Windows-1252 byte. Unassigned bytes keep
// their C1 code so that nothing is silently dropped.
char16_t Windows1252ToUnicode(uint8_t byte);

// The Windows-1252 bytes of a UTF-8 text (what a user types, to be found
// in label texts); nothing when the text is no UTF-8 or holds a character
// the code page does not have.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

}  // namespace nyplot

#endif
