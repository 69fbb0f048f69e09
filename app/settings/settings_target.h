// What the settings dialog reaches in the program around it: the main
// window, the view NyPlot1 and the port component NyPort1. The main
// window implements it; tests stand in for it.
#ifndef NYPLOT_APP_SETTINGS_SETTINGS_TARGET_H
#define NYPLOT_APP_SETTINGS_SETTINGS_TARGET_H

#include <optional>
#include <string>

#include "app/settings/settings.h"

namespace nyplot {

class TNyPlot;
class TNyPort;

// The main window's share of the settings: how it shows and steers the
// drawing. A setting the window needs is one more field here.
struct TWindowSettings {
  bool ToolbarVisible = true;
  bool PanPadVisible = false;
  bool Stretch = true;    // re-fit the drawing when the window is resized
  bool Autosize = false;  // size the window to the drawing when a plot opens
  bool Hints = true;
  bool PanDirection = true;  // not PanLog: pan buttons move the view, not the drawing
  int32_t ZoomStep = 10;     // percent
  int32_t PanStep = 10;      // percent
  // Each later page of a plot in a window of its own.
  bool PagesInNewWindows = false;
  // The colour of the window and of everything not drawn.
  TColor Background = clSilver;
  // The user's pen colours and widths, as they show: a plot that brings no
  // colours of its own is drawn with them. None until the settings give
  // them.
  std::optional<TPenPalette> Pens;
  // The paint box's font as Qt describes it (QFont::toString); nothing
  // leaves it as it is.
  std::optional<std::string> LabelFont;
  friend bool operator==(const TWindowSettings&, const TWindowSettings&) = default;
};

class TSettingsTarget {
 public:
  virtual ~TSettingsTarget() = default;

  virtual TNyPlot& View() = 0;
  virtual TNyPort& Port() = 0;
  // The configuration file of this run.
  virtual std::string IniFileName() const = 0;

  virtual TWindowSettings WindowSettings() const = 0;
  virtual void ApplyWindowSettings(const TWindowSettings& settings) = 0;
  // Fixed flag and button visibility of the tool bar: read from the file
  // and taken at once, written as the window has them.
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

  // The main window's commands the start-up actions run.
  virtual void Rotate(int quarterTurns) = 0;
  virtual void StartAnisotropic() = 0;
  virtual void Activate() = 0;
  virtual void FileOpen() = 0;
  virtual void ShowHelp(int context) = 0;
  // A problem that needs no box: in the status bar and on standard error.
  virtual void ReportProblem(const std::string& text) = 0;
};

}  // namespace nyplot

#endif
