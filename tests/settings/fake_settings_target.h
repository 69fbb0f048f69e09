// A main window for the settings dialog to work on: a real view and port
// component, and the window's settings and calls recorded for the tests to
// look at. The user's pens go to the view, as the window hands them on.
#ifndef NYPLOT_TESTS_SETTINGS_FAKE_SETTINGS_TARGET_H
#define NYPLOT_TESTS_SETTINGS_FAKE_SETTINGS_TARGET_H

#include <string>
#include <vector>

#include "app/settings/settings_target.h"
#include "platform/exceptions.h"
#include "port/ny_port.h"
#include "view/ny_plot.h"

namespace nyplot::testing {

class TFakeSettingsTarget : public TSettingsTarget {
 public:
  explicit TFakeSettingsTarget(std::string iniFileName, std::string deviceDirectory)
      : iniFileName_(std::move(iniFileName)) {
    port_.SetDeviceDirectory(deviceDirectory);
    port_.SetPortName("LPT1:");
    view_.SetPen1(clRed);
  }

  TNyPlot& View() override { return view_; }
  TNyPort& Port() override { return port_; }
  std::string IniFileName() const override { return iniFileName_; }
  TWindowSettings WindowSettings() const override { return window; }
  void ApplyWindowSettings(const TWindowSettings& value) override {
    window = value;
    if (!value.Pens) return;
    for (int n = 1; n <= kPenCount; ++n) {
      view_.SetPenColor(n, value.Pens->Colors[static_cast<std::size_t>(n)]);
      view_.SetPenWidth(n, value.Pens->Widths[static_cast<std::size_t>(n)]);
    }
  }
  TToolbarSettings Toolbar() const override { return toolbar; }
  void SetToolbar(const TToolbarSettings& value) override { toolbar = value; }
  TWindowPos WindowPos() const override { return pos; }
  void SetWindowPos(const TWindowPos& value) override {
    pos = value;
    Calls.push_back("SetWindowPos");
  }
  TWindowMemory WindowMemory() const override { return {pos.Width, pos.Height, Maximized}; }
  TScreenSize Screen() const override { return {1024, 768}; }
  void Maximize() override {
    Maximized = true;
    Calls.push_back("Maximize");
  }
  void Minimize() override { Calls.push_back("Minimize"); }
  void CenterOnScreen() override { Calls.push_back("CenterOnScreen"); }
  void ShowWindow() override {
    Calls.push_back("ShowWindow");
    if (ShowWindowFails) throw Exception("no display");
  }
  void Rotate(int quarterTurns) override { Calls.push_back("Rotate " + std::to_string(quarterTurns)); }
  void StartAnisotropic() override { Calls.push_back("StartAnisotropic"); }
  void Activate() override { Calls.push_back("Activate"); }
  void FileOpen() override {
    Calls.push_back("FileOpen");
    if (FileOpenFails) throw Exception("no file");
  }
  void ShowHelp(int context) override { HelpContexts.push_back(context); }
  void ReportProblem(const std::string& text) override { Problems.push_back(text); }

  TWindowSettings window;
  TToolbarSettings toolbar;
  TWindowPos pos{100, 50, 504, 380};
  bool FileOpenFails = false;
  bool ShowWindowFails = false;
  bool Maximized = false;
  std::vector<std::string> Calls;
  std::vector<int> HelpContexts;
  std::vector<std::string> Problems;

 private:
  std::string iniFileName_;
  TNyPlot view_;
  TNyPort port_;
};

}  // namespace nyplot::testing

#endif
