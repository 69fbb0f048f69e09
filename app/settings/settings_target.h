// What the settings dialog reaches in the program around it: the main
// window's flags and controls, the view NyPlot1 and the port component
// NyPort1. The main window implements it; tests stand in for it.
#ifndef NYPLOT_APP_SETTINGS_SETTINGS_TARGET_H
#define NYPLOT_APP_SETTINGS_SETTINGS_TARGET_H

#include <QFont>
#include <string>

#include "app/settings/settings.h"

namespace nyplot {

class TNyPlot;
class TNyPort;

// The main window's own settings, as the desktop page shows them.
struct TMainWindowFlags {
  bool ToolbarVisible = true;
  bool PanPadVisible = false;
  bool Stretch = true;
  bool Autosize = false;
  bool Hints = true;
  bool PanDirection = true;
  int32_t ZoomStep = 10;
  int32_t PanStep = 10;
};

class TSettingsTarget {
 public:
  virtual ~TSettingsTarget() = default;

  virtual TNyPlot& View() = 0;
  virtual TNyPort& Port() = 0;
  // The configuration file of this run.
  virtual std::string IniFileName() const = 0;

  virtual TMainWindowFlags Flags() const = 0;
  virtual void SetFlags(const TMainWindowFlags& flags) = 0;
  // Puts the pan pad back to its corner (1, 1).
  virtual void MovePanPadHome() = 0;
  // The tool bar popup's item that switches the popup on.
  virtual void ShowEnableButtonItem() = 0;
  // Fixed flag and button visibility of the tool bar.
  virtual TToolbarSettings Toolbar() const = 0;
  virtual void SetToolbar(const TToolbarSettings& toolbar) = 0;

  // Left, top, client width and height of the main window; while it is
  // maximized, those it has when it is not.
  virtual TWindowPos WindowPos() const = 0;
  // Kept on the screen.
  
virtual void SetWindowPos(const TWindowPos& pos) = 0;
  virtual TWindowMemory WindowMemory() const = 0;
  virtual TScreenSize Screen() const = 0;
  virtual void Maximize() = 0;
  virtual void Minimize() = 0;
  virtual void CenterOnScreen() = 0;
  virtual void ShowWindow() = 0;
  virtual void SetColor(TColor color) = 0;
  // The user's pen colours and widths: the view takes them now and again
  // for every plot that brings no colours of its own.
  virtual void SetPenPalette(const TPenPalette& palette) = 0;

  // The font the view uses for plot labels (PaintBox1's).
  virtual QFont LabelFont() const = 0;
  virtual void SetLabelFont(const QFont& font) = 0;
  virtual void SetPrintItemCaption(const std::string& caption) = 0;

  // The main window's commands the start-up actions run.
  virtual void Rotate(int quarterTurns) = 0;
  // The mapping mode button down, then its click.
  virtual void StartAnisotropic() = 0;
  virtual void Activate() = 0;
  virtual void FileOpen() = 0;
  virtual void ShowHelp(int context) = 0;
  // A problem that needs no box: in the status bar and on standard error.
  virtual void ReportProblem(const std::string& text) = 0;
};

}  // namespace nyplot

#endif
