// The keys of the main window as the user reads them: the keyboard list,
// the help and the manual page all name these.
#ifndef NYPLOT_APP_KEYBOARD_KEYS_H
#define NYPLOT_APP_KEYBOARD_KEYS_H

#include <string>
#include <vector>

namespace nyplot {

struct TKeyRow {
  // One key, or several that do the same, parted by ", ".
  const char* Keys;
  const char* Function;
};

// In the order the keyboard list shows them, the oldest keys first.
const std::vector<TKeyRow>& KeyboardKeys();

// The keys of a row one by one: "+, =, Ctrl++" gives "+", "=" and "Ctrl++".
std::vector<std::string> KeysOf(const TKeyRow& row);

}  // namespace nyplot

#endif
