// Reading and writing the settings in a configuration file. A read takes
// every setting's current value as the default of its key, so a file that
// lacks keys leaves those settings as they are.
#ifndef NYPLOT_APP_SETTINGS_SETTINGS_FILE_H
#define NYPLOT_APP_SETTINGS_SETTINGS_FILE_H

#include <string>

#include "app/settings/settings.h"

namespace nyplot {

// What a read needs to know about the program around it.
struct TReadContext {
  // Only the program's own configuration file may deny writing.
  bool IsIniFileName = false;
  TScreenSize Screen;
  // The main window as it stands: the default position, and the
  // replacement for a position beyond the screen.
  TWindowPos CurrentWindow;
  bool MailButtonVisible = true;
};

// What a write takes from the main window at that moment.
struct TWriteContext {
  TScreenSize Screen;
  TWindowPos CurrentWindow;
};

// True when every key was read; false when a colour that is neither an
// identifier nor an integer stopped the reading at its key (the keys
// before it keep their new values).
bool ReadSettings(const std::string& file, TSettings& settings, const TReadContext& context);
// Every key whose save option allows it; the tool bar keys from
// settings.Toolbar, which the caller fills from the main window.
// EInOutError naming the file when it cannot be written.
void WriteSettings(const std::string& file, const TSettings& settings, const TWriteContext& context);
// [Desktop] Save only.
void WriteSaveFlag(const std::string& file, const TSettings& settings);
// Pen colours 1..255 and widths W1..W255 (kept modulo 256); false when an
// unreadable colour stopped the reading.
bool ReadPalette(const std::string& file, TPenPalette& palette);

// The shrink list index of a Scale key (factor × 10) and back; an index
// outside the list is kNoSelection.
int32_t ScaleKeyToIndex(int32_t scale);
int32_t ScaleIndexToKey(int32_t index);

}  // namespace nyplot

#endif
