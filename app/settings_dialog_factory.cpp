#include "app/settings_dialog_factory.h"

#include "app/error_guard.h"
#include "app/main_form.h"
#include "app/main_form_settings_target.h"
#include "app/settings/settings_dlg.h"

namespace nyplot {

namespace {

// Made before the dialog and gone after it, so that the dialog can save
// through it while it is destroyed.
struct TTargetHolder {
  std::unique_ptr<TMainFormSettingsTarget> Target;
};

class TProgramSettingsDlg : private TTargetHolder, public TSettingsDlg {
 public:
  explicit TProgramSettingsDlg(TMainForm& form)
      : TTargetHolder{std::make_unique<TMainFormSettingsTarget>(form)}, TSettingsDlg(*Target), form_(form) {
    // Not a child of the window: the program owns it and ends it first.
    setWindowModality(Qt::ApplicationModal);
    form_.Hooks().ShowPortSettings = [this] {
      ShowPage(spPorts);
      form_.DoSettingsDlg();
    };
  }
  ~TProgramSettingsDlg() override {
    form_.Hooks().ShowPortSettings = nullptr;
    Guarded([this] { SaveOnExit(); });
  }

 private:
  TMainForm& form_;
};

}  // namespace

std::unique_ptr<QDialog> CreateSettingsDialog(TMainForm& form) {
  auto dialog = std::make_unique<TProgramSettingsDlg>(form);
  Guarded([&dialog] { dialog->FormCreate(); });
  return dialog;
}

}  // namespace nyplot
