#include "app/keyboard_keys.h"

#include <string_view>

namespace nyplot {

const std::vector<TKeyRow>& KeyboardKeys() {
  static const std::vector<TKeyRow> keys = {
      {"Cursor", "Pan"},
      {"Alt+Cursor", "Rotate"},
      {"Insert", "Zoom In"},
      {"Delete", "Zoom Out"},
      {"Home", "Zoom All"},
      {"Enter", "Activate/Refresh"},
      {"Esc", "Deactivate"},
      // The keys every other viewer of the desktop knows.
      {"Keypad +, +, =, Ctrl++, Ctrl+=", "Zoom In"},
      {"Keypad -, -, Ctrl+-", "Zoom Out"},
      {"Ctrl+0", "Zoom All"},
      {"Ctrl+1", "True scale"},
      {"M", "Measure"},
      {"Ctrl+F", "Find"},
      {"F3", "Find next"},
      {"Shift+F3", "Find previous"},
      {"PgUp", "Previous page"},
      {"PgDown", "Next page"},
      {"Ctrl+Home", "First page"},
      {"Ctrl+End", "Last page"},
      {"Ctrl+G", "Go to page"},
      {"Ctrl+O", "Open"},
      {"Ctrl+S", "Save as"},
      {"Ctrl+C", "Copy as bitmap"},
      {"Ctrl+P", "Print 1:1"},
      {"F5", "Reload"},
      {"Ctrl+W", "Close the plot"},
      {"Ctrl+Q", "Exit"},
      {"F1", "Help"},
  };
  return keys;
}

std::vector<std::string> KeysOf(const TKeyRow& row) {
  std::vector<std::string> keys;
  std::string_view rest = row.Keys;
  for (;;) {
    const std::size_t comma = rest.find(", ");
    keys.emplace_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 2);
  }
  return keys;
}

}  // namespace nyplot
