#include "app/settings/settings_apply.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/settings/decode_escapes.h"
#include "app/settings/qt_system_colors.h"
#include "app/settings/settings_target.h"
#include "platform/exceptions.h"
#include "platform/regular_file.h"
#include "port/ny_port.h"
#include "view/ny_plot.h"

namespace nyplot {

namespace {

bool TrimmedIsEmpty(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

TGraphOptions WithOption(TGraphOptions options, TGraphOption option, bool on) {
  return on ? options + option : options - option;
}

void ApplyPortSettings(const TPortSettings& settings, TNyPort& port) {
  // "None" chosen is no port at all, not the one named before.
  if (const auto selected = settings.SelectedPort()) {
    if (*selected == kNoPort)
      port.SetPort(0);
    else
      port.SetPortName(*selected);
  }
  int sendTo = settings.SendTo;
  // "File" without a file is nothing set up: it would reach the printer.
  if (sendTo == stFile && TrimmedIsEmpty(settings.Destination)) {
    sendTo = kNoSelection;
    port.SetPort(0);
  }
  port.SetDirecttoPort(sendTo == stFile || sendTo == stPrinter);
  if (sendTo == stFile) port.SetDestination(settings.Destination);
  if (sendTo == stPrinter) port.SetDestination("");
  port.SetPrefix(DecodeEscapes(settings.Prefix));
  port.SetSuffix(DecodeEscapes(settings.Suffix));
  // The serial lists would do nothing otherwise.
  if (settings.Baud >= 0) port.SetBaudRate(static_cast<TBaudRate>(settings.Baud));
  if (settings.Data >= 0) port.SetDataBits(static_cast<TDataBits>(settings.Data));
  if (settings.Parity >= 0) port.SetParityBits(static_cast<TParityBits>(settings.Parity));
  if (settings.Stop >= 0) port.SetStopBits(static_cast<TStopBits>(settings.Stop));
  if (settings.Flow >= 0) port.SetFlowControl(static_cast<TFlowControl>(settings.Flow));
}

void ApplyViewSettings(const TSettings& settings, TNyPlot& view) {
  const TPenSettings& pen = settings.Pen;
  view.SetBackgroundColor(ResolveColor(pen.Background));
  view.SetWidthCorrection(pen.WidthCorrection);
  view.SetZoomWidth(pen.ZoomWidth);
  view.SetKeepPensVisible(pen.KeepPensVisible);
  view.SetTrueWidths(pen.TrueWidths);
  view.SetIndividualWidths(pen.IndividualWidths);
  const TPrintSettings& print = settings.Print;
  view.SetBlackPrint(print.BlackPrint);
  view.SetTransparencyPasses(print.Transparency);
  view.SetFillOffset(print.FillDensity - 100);
  view.SetFontFactor(print.LabelSize * 0.1);
  view.SetFixedLabelSize(!print.SizeFont);
  view.SetStrokeFont(print.StrokeFont);
  view.SetDosCharset(print.DosCharset);
  view.SetOptions(WithOption(view.Options(), goPageNums, print.PageNumbers));
  if (print.ScaleIndex >= 0) view.SetPrintScale(ScaleFactor(print.ScaleIndex));
  if (print.AlignVertical >= 0) view.SetVerticalAlignment(static_cast<TVertAlignment>(print.AlignVertical));
  if (print.AlignHorizontal >= 0) view.SetHorizontalAlignment(static_cast<THorizAlignment>(print.AlignHorizontal));
  const TDesktopSettings& desktop = settings.Desktop;
  view.SetOptions(WithOption(view.Options(), goGrid, desktop.PageFrames));
  view.SetOptimizePlotSize(desktop.OptimizePlotSize);
}

TWindowSettings WindowShare(const TSettings& settings, TWindowSettings window) {
  const TDesktopSettings& desktop = settings.Desktop;
  window.ToolbarVisible = desktop.ShowToolbar;
  window.PanPadVisible = desktop.ShowNavigator;
  window.Stretch = desktop.AutoStretch;
  window.Autosize = settings.Startup.Autosize;
  window.Hints = desktop.Hints;
  window.PanDirection = !desktop.PanOrder;
  window.ZoomStep = desktop.ZoomStep;
  window.PanStep = desktop.PanStep;
  window.PagesInNewWindows = desktop.PagesInNewWindows;
  window.Background = ResolveColor(settings.Pen.Background);
  TPenPalette pens = settings.Pen.Palette;
  for (TColor& color : pens.Colors) color = ResolveColor(color);
  window.Pens = pens;
  if (settings.Print.LabelFont) window.LabelFont = settings.Print.LabelFont;
  return window;
}

// The window takes the position it was left in when the user asked to
// keep it, otherwise the size it was left in, centred as on a first start.
void PlaceWindow(const TSettings& settings, TSettingsTarget& target) {
  const int state = settings.Startup.StartState;
  if (state == kNoSelection) return;
  const std::optional<TWindowMemory>& last = settings.Desktop.LastWindow;
  const bool keepPosition = state == ssPosition && (settings.Desktop.SavePosition || !last);
  if (keepPosition) {
    target.SetWindowPos(settings.Desktop.WindowPos);
  } else if (last) {
    TWindowPos place = target.WindowPos();
    place.Width = last->Width;
    place.Height = last->Height;
    target.SetWindowPos(place);
    target.CenterOnScreen();
  }
  switch (state) {
    case ssPosition:
    case ssCentered:
      if (state == ssCentered) target.CenterOnScreen();
      if (last && last->Maximized) target.Maximize();
      break;
    case ssMaximized: target.Maximize(); break;
    case ssMinimized: target.Minimize(); break;
    default: break;
  }
}

void RunStartupActions(const TSettings& settings, TSettingsTarget& target) {
  const TStartupSettings& startup = settings.Startup;
  if (startup.Orientation >= 0) target.Rotate(startup.Orientation);
  PlaceWindow(settings, target);
  if (!startup.Isotropic) target.StartAnisotropic();
  TWindowSettings window = target.WindowSettings();
  window.Autosize = startup.Autosize;
  target.ApplyWindowSettings(window);
  if (startup.Active) {
    target.Activate();
    // File names are bytes: one that is no UTF-8 would not survive a QString.
    if (!IsRegularFile(target.View().FullName())) target.FileOpen();
  }
}

}  // namespace

void ApplySettings(const TSettings& settings, TSettingsTarget& target) {
  ApplyPortSettings(settings.Port, target.Port());
  ApplyViewSettings(settings, target.View());
  target.ApplyWindowSettings(WindowShare(settings, target.WindowSettings()));
}

void ApplyStartup(const TSettings& settings, TSettingsTarget& target) {
  // The window comes up whatever the start-up actions did; their failure
  // is the one the error box shows.
  try {
    RunStartupActions(settings, target);
  } catch (...) {
    try {
      target.ShowWindow();
    } catch (...) {
      target.ReportProblem("The window cannot be shown: " + CurrentExceptionMessage());
    }
    throw;
  }
  target.ShowWindow();
}

void TakeProgramSettings(TSettingsTarget& target, TSettings& settings) {
  const TWindowSettings window = target.WindowSettings();
  TDesktopSettings& desktop = settings.Desktop;
  desktop.ShowNavigator = window.PanPadVisible;
  desktop.ShowToolbar = window.ToolbarVisible;
  desktop.AutoStretch = window.Stretch;
  desktop.Hints = window.Hints;
  desktop.PanOrder = !window.PanDirection;
  desktop.ZoomStep = window.ZoomStep;
  desktop.PanStep = window.PanStep;
  desktop.PagesInNewWindows = window.PagesInNewWindows;
  const TNyPlot& view = target.View();
  desktop.PageFrames = view.Options().Contains(goGrid);
  for (int n = 1; n <= kPenCount; ++n) {
    settings.Pen.Palette.Colors[static_cast<std::size_t>(n)] = view.PenColor(n);
    settings.Pen.Palette.Widths[static_cast<std::size_t>(n)] = view.PenWidth(n);
  }
  TPrintSettings& print = settings.Print;
  const int scale = static_cast<int>(std::trunc((view.PrintScale() - 1) * 2));
  print.ScaleIndex = scale >= 0 && scale < kScaleCount ? scale : kNoSelection;
  print.PageNumbers = view.Options().Contains(goPageNums);
  print.SizeFont = !view.FixedLabelSize();
  print.LabelFont = window.LabelFont;
  print.BlackPrint = view.BlackPrint();
  print.Transparency = view.TransparencyPasses();
  print.FillDensity = view.FillOffset() + 100;
  print.LabelSize = static_cast<int32_t>(std::lround(view.FontFactor() * 10));
  const int vertical = view.Align().Vertical;
  print.AlignVertical = vertical < static_cast<int>(kVerticalAlignTexts.size()) ? vertical : kNoSelection;
  const int horizontal = view.Align().Horizontal;
  print.AlignHorizontal = horizontal < static_cast<int>(kHorizontalAlignTexts.size()) ? horizontal : kNoSelection;
}

std::string PrintItemCaption(double shrink) { return "&Print 1:" + GeneralFloatText(shrink) + "…"; }

}  // namespace nyplot
