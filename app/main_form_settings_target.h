// The main window as the settings dialog sees it.
#ifndef NYPLOT_APP_MAIN_FORM_SETTINGS_TARGET_H
#define NYPLOT_APP_MAIN_FORM_SETTINGS_TARGET_H

#include "app/settings/settings_target.h"

namespace nyplot {

class TMainForm;

class TMainFormSettingsTarget : public TSettingsTarget {
 public:
  explicit TMainFormSettingsTarget(TMainForm& form) : form_(form) {}

  TNyPlot& View() override;
  TNyPort& Port() override;
  std::string IniFileName() const override;
  TWindowSettings WindowSettings() const override;
  void ApplyWindowSettings(const TWindowSettings& settings) override;
  TToolbarSettings Toolbar() const override;
  void SetToolbar(const TToolbarSettings& toolbar) override;
  TWindowPos WindowPos() const override;
  void SetWindowPos(const TWindowPos& pos) override;
  TWindowMemory WindowMemory() const override;
  TScreenSize Screen() const override;
  void Maximize() override;
  void Minimize() override;
  void CenterOnScreen() override;
  void ShowWindow() override;
  void Rotate(int quarterTurns) override;
  void StartAnisotropic() override;
  void Activate() override;
  void FileOpen() override;
  void ShowHelp(int context) override;
  void ReportProblem(const std::string& text) override;

 private:
  TMainForm& form_;
};

}  // namespace nyplot

#endif
