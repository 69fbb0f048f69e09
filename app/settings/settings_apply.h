// How a settings value reaches the program: the port component, the view
// and the main window are given their shares; the start-up actions place
// and start the window; and what the settings dialog shows when it opens
// is taken from the program as it runs.
#ifndef NYPLOT_APP_SETTINGS_SETTINGS_APPLY_H
#define NYPLOT_APP_SETTINGS_SETTINGS_APPLY_H

#include "app/settings/settings.h"

namespace nyplot {

class TSettingsTarget;

// Hands `settings` to the port component, the view and the main window.
void ApplySettings(const TSettings& settings, TSettingsTarget& target);

// Once at program start, after the settings were applied: the start
// orientation, the window's place and state, the mapping mode, activation
// and, when the view has no file to show, the open dialog. The window is
// shown in every case, also when one of them fails.
void ApplyStartup(const TSettings& settings, TSettingsTarget& target);

// The settings the program runs with now, where it may have changed them
// since they were applied: the window's flags, the view's print settings,
// options and pens, the label font.
void TakeProgramSettings(TSettingsTarget& target, TSettings& settings);

// "&Print 1:2.5…": the File menu's print item for a shrink factor.
std::string PrintItemCaption(double shrink);

}  // namespace nyplot

#endif
