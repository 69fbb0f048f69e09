// Integers as the configuration file holds them.
#ifndef NYPLOT_APP_SETTINGS_INI_INTEGER_H
#define NYPLOT_APP_SETTINGS_INI_INTEGER_H

#include <cstdint>
#include <optional>
#include <string_view>

namespace nyplot {

// Decimal within the 32-bit range, or up to 32 bits of hexadecimal after
// "$" (or after "0x" / "0X" when the text is longer than two characters),
// each with an optional sign. Hexadecimal keeps its bit pattern, so
// "$FFFFFFFF" is -1 and "$80000000" the first system colour.
std::optional<int32_t> ParseIniInteger(std::string_view text);

}  // namespace nyplot

#endif
