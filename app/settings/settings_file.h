// Reading and writing the settings in a configuration file. A read takes
// every setting's current value as the default of its key, so a file that
// lacks keys leaves those settings as they are.
#ifndef NYPLOT_APP_SETTINGS_SETTINGS_FILE_H
#define NYPLOT_APP_SETTINGS_SETTINGS_FILE_H

#include <string>
#include <vector>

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

// What the program last knew the file to hold: the settings read from it
// or written to it, and the window position written with them.
struct TFileState {
  TSettings Settings;
  TWindowPos Window;
};

// What a write takes from the main window at that moment.
struct TWriteContext {
  TScreenSize Screen;
  TWindowPos CurrentWindow;
  // With a known state, a key whose value is still the known one keeps its
  // line as the file has it: a value the program could not read, one
  // written in another form ("$0A" for 10) and one another instance saved
  // meanwhile all stay. Keys the file lacks are written all the same.
  const TFileState* Known = nullptr;
};

// The keys whose values could not be read, as "BkGnd in [Pen]", in the
// order of the file's keys; each took its default alone, the others were
// read all the same.
using TUnreadableKeys = std::vector<std::string>;

// Every key the file has goes into `settings`; the keys it lacks leave
// their setting as it is.
TUnreadableKeys ReadSettings(const std::string& file, TSettings& settings, const TReadContext& context);
// Every key whose save option allows it; the tool bar keys from
// settings.Toolbar, which the caller fills from the main window.
// EInOutError naming the file when it cannot be written; the file is then
// as it was.
void WriteSettings(const std::string& file, const TSettings& settings, const TWriteContext& context);
// [Desktop] Save only.
void WriteSaveFlag(const std::string& file, const TSettings& settings);
// The window's size and state of settings.Desktop.LastWindow only.
void WriteWindowMemory(const std::string& file, const TSettings& settings);
// Pen colours 1..255 and widths W1..W255 (kept modulo 256).
TUnreadableKeys ReadPalette(const std::string& file, TPenPalette& palette);

// "The value of BkGnd in [Pen] of FILE cannot be read; its default is
// used.", or for several keys the same with all of them; empty for none.
std::string UnreadableKeysText(const std::string& file, const TUnreadableKeys& keys);

// The shrink list index of a Scale key (factor × 10) and back; an index
// outside the list is kNoSelection.
int32_t ScaleKeyToIndex(int32_t scale);
int32_t ScaleIndexToKey(int32_t index);

}  // namespace nyplot

#endif
