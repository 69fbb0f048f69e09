// The settings of the running program: what the configuration file holds
// and what the main window, the view and the port component are given.
// The settings dialog edits a copy and applies it. Choices are list
// indexes (kNoSelection when nothing is chosen).
//
// A new setting is a field here with its default, its key in
// settings_file.cpp (read and write), a control bound to the field on a
// page of the dialog (settings_dlg_pages.cpp, settings_dlg_values.cpp) and
// the line that hands it on (settings_apply.cpp).
#ifndef NYPLOT_APP_SETTINGS_SETTINGS_H
#define NYPLOT_APP_SETTINGS_SETTINGS_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/color_names.h"
#include "app/settings/settings_lists.h"
#include "platform/color.h"

namespace nyplot {

struct TWindowPos {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  friend bool operator==(const TWindowPos&, const TWindowPos&) = default;
};

// The window as the program last left it: its size in the normal state
// and whether it was maximized. Kept whatever the save options say, so
// that the window opens as it was left.
struct TWindowMemory {
  int32_t Width = 0;
  int32_t Height = 0;
  bool Maximized = false;
  friend bool operator==(const TWindowMemory&, const TWindowMemory&) = default;
};

struct TScreenSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

constexpr int kToolbarButtonCount = 15;
// The configuration keys of the tool bar buttons, in the order of the bar,
// but for Measure: it sits before Quit and its key comes last.
inline constexpr std::array<std::string_view, kToolbarButtonCount> kToolbarButtonKeys = {
    "Open",    "Paint",   "Print",   "Plot",  "Hardcopy", "Mail", "PSetup", "ZoomIn",
    "ZoomOut", "ZoomAll", "MapMode", "PInfo", "SaveAs",   "Quit", "Measure"};
constexpr int kMailButton = 5;

// The main window's tool bar: it takes these at once when they are read.
struct TToolbarSettings {
  bool Fixed = false;
  std::array<bool, kToolbarButtonCount> Visible{true, true, true, true, true, true, true, true,
                                                true, true, true, true, true, true, true};
  friend bool operator==(const TToolbarSettings&, const TToolbarSettings&) = default;
};

struct TDesktopSettings {
  bool SaveOnExit = false;
  // False when the configuration file denies turning saving on exit on or off.
  bool SaveOnExitEnabled = true;
  bool SavePalette = false;
  bool SavePosition = false;
  bool SaveButtons = false;
  // The window position the start state "Position" uses.
  TWindowPos WindowPos;
  // Filled from the main window when written, like the tool bar.
  // Nothing kept yet: a first start.
  std::optional<TWindowMemory> LastWindow;
  bool ShowToolbar = true;
  bool ShowNavigator = false;
  // On by default: people enlarge the window to see more of the drawing.
  bool AutoStretch = true;
  bool PageFrames = false;
  bool Hints = true;
  bool PanOrder = false;
  // A plot's later pages each in a window of its own, as the question
  // after opening offers; off, every page is shown in the one window.
  bool PagesInNewWindows = false;
  // Not kept in the file.
  bool OptimizePlotSize = false;
  int32_t ZoomStep = 10;
  int32_t PanStep = 10;
  friend bool operator==(const TDesktopSettings&, const TDesktopSettings&) = default;
};

struct TStartupSettings {
  bool Isotropic = true;
  bool Autosize = false;
  bool Active = true;
  int32_t StartState = ssPosition;  // kNoSelection: leave the window as it is
  int32_t Orientation = 0;          // quarter turns
  friend bool operator==(const TStartupSettings&, const TStartupSettings&) = default;
};

constexpr int kPenCount = 255;

// Colour and width (1/100 mm) of pens 1..255; index 0 is unused.
struct TPenPalette {
  std::array<TColor, kPenCount + 1> Colors{};
  std::array<uint8_t, kPenCount + 1> Widths{};
  friend bool operator==(const TPenPalette&, const TPenPalette&) = default;
};

struct TPenSettings {
  int32_t WidthCorrection = 4;
  bool IndividualWidths = false;
  // The drawing's paper: white, as a plotter's is, whatever the desktop's
  // colours.
  TColor Background = clWhite;
  TPenPalette Palette;
  bool ZoomWidth = false;
  // Pens too close to the background are drawn darker or lighter in their
  // own hue.
  bool KeepPensVisible = true;
  // Pens as wide as the plot says at the drawing's scale; off, the width
  // correction and the zoom width rule.
  bool TrueWidths = true;
  friend bool operator==(const TPenSettings&, const TPenSettings&) = default;
};

struct TPrintSettings {
  // The view's fill offset + 100. 100 by default, so that fills show the
  // levels the plot asks for; a lower density thins every fill.
  int32_t FillDensity = 100;
  int32_t LabelSize = 10;  // the view's label factor × 10
  int32_t AlignVertical = kNoSelection;
  int32_t AlignHorizontal = kNoSelection;
  bool SizeFont = true;
  // Labels in the plotter's stroke font; off, in the label font.
  bool StrokeFont = true;
  bool DosCharset = false;
  bool PageNumbers = false;
  bool BlackPrint = true;
  bool Transparency = false;
  int32_t ScaleIndex = 0;
  // The font of the paint box as Qt describes it (QFont::toString); not
  // kept in the file. Nothing: the window keeps its own.
  std::optional<std::string> LabelFont;
  friend bool operator==(const TPrintSettings&, const TPrintSettings&) = default;
};

struct TPortSettings {
  // The port list as the last scan left it; "None" comes first.
  std::vector<std::string> Ports{std::string(kNoPort)};
  int32_t PortIndex = 0;
  std::string Destination;
  std::string Prefix;
  std::string Suffix;
  int32_t SendTo = kNoSelection;
  int32_t Baud = 6;
  int32_t Data = 4;
  int32_t Parity = 0;
  int32_t Stop = 0;
  int32_t Flow = 0;
  // The selected port's text; nothing when none is selected.
  std::optional<std::string> SelectedPort() const;
  friend bool operator==(const TPortSettings&, const TPortSettings&) = default;
};

struct TSettings {
  TDesktopSettings Desktop;
  TToolbarSettings Toolbar;
  TStartupSettings Startup;
  TPenSettings Pen;
  TPrintSettings Print;
  TPortSettings Port;
  friend bool operator==(const TSettings&, const TSettings&) = default;
};

}  // namespace nyplot

#endif
