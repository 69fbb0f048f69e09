// Texts as the enhanced format stores them: UTF-16, little-endian.
#ifndef NYPLOT_PLATFORM_METAFILE_UTF16_TEXT_H
#define NYPLOT_PLATFORM_METAFILE_UTF16_TEXT_H

#include <string>
#include <string_view>

namespace nyplot {

// File names and comments are UTF-8 on Linux; a byte that is not part of a
// valid sequence is taken as Windows-1252, so that nothing is dropped.
std::u16string Utf8ToUtf16(std::string_view text);
// Label texts.
std::u16string Windows1252ToUtf16(std::string_view text);
// Back again, for readers and tests.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace nyplot

#endif
