// Comparison of names without regard to (ASCII) case, as the
// configuration file matches sections, keys and colour identifiers.
#ifndef NYPLOT_APP_SETTINGS_SAME_TEXT_H
#define NYPLOT_APP_SETTINGS_SAME_TEXT_H

#include <string_view>

namespace nyplot {

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

}  // namespace nyplot

#endif
