// The settings dialog of the program: created right after the main
// window, it reads the configuration file, applies it to the window, the
// view and the port component and runs the start-up actions (the window
// is shown in every case). Destroying it at program end saves the
// settings when saving on exit is on.
#ifndef NYPLOT_APP_SETTINGS_DIALOG_FACTORY_H
#define NYPLOT_APP_SETTINGS_DIALOG_FACTORY_H

#include <QDialog>
#include <memory>

namespace nyplot {

class TMainForm;

// The dialog for `form`, which it needs for its whole life: destroy the
// dialog before the window. Errors while applying the settings reach the
// application's error box; the dialog is made all the same.
std::unique_ptr<QDialog> CreateSettingsDialog(TMainForm& form);

}  // namespace nyplot

#endif
