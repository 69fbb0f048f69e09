// Letter case of names the program matches itself: file extensions,
// configuration sections and keys, colour identifiers, port names,
// command-line switches and version strings. Only ASCII letters fold;
// other bytes (a label's Windows-1252 text, a UTF-8 file name) stay as
// they are, whatever the locale says.
#ifndef NYPLOT_PLATFORM_TEXT_CASE_H
#define NYPLOT_PLATFORM_TEXT_CASE_H

#include <string>
#include <string_view>

namespace nyplot {

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string LowerCase(std::string text) {
  for (char& c : text) c = LowerAscii(c);
  return text;
}

inline std::string UpperCase(std::string text) {
  for (char& c : text) c = UpperAscii(c);
  return text;
}

constexpr bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

constexpr bool StartsWithText(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && SameText(text.substr(0, start.size()), start);
}

}  // namespace nyplot

#endif
