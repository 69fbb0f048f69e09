// The plotter prefix and suffix are typed as text with [n] codes for the
// bytes a keyboard cannot type: "[27]%E[12]" is ESC, "%E", form feed.
#ifndef NYPLOT_APP_SETTINGS_DECODE_ESCAPES_H
#define NYPLOT_APP_SETTINGS_DECODE_ESCAPES_H

#include <string>
#include <string_view>

namespace nyplot {

// Each "[code]" whose code is an integer (decimal or "$" hexadecimal)
// becomes the byte of that integer modulo 256; any other code, the empty
// one included, is dropped with its brackets. A "[" that no "]" follows
// keeps itself and the rest of the text as typed.
std::string DecodeEscapes(std::string_view text);

// The frame that puts an HP-PCL printer into HP-GL/2 and back.
inline constexpr std::string_view kPclPrefix = "[27]%E[27]%0B";
inline constexpr std::string_view kPclSuffix = "[27]%E[12]";

}  // namespace nyplot

#endif
