#include "app/settings/settings_file.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/settings/ini_file.h"
#include "app/settings/ini_integer.h"

namespace nyplot {

namespace {

constexpr std::string_view kDesktop = "Desktop";
constexpr std::string_view kSpeedbar = "Speedbar";
constexpr std::string_view kStartup = "Startup";
constexpr std::string_view kPen = "Pen";
constexpr std::string_view kPrint = "Print";
constexpr std::string_view kFont = "Font";
constexpr std::string_view kPort = "Port";

std::string PenKey(int pen) { return std::to_string(pen); }
std::string WidthKey(int pen) { return "W" + std::to_string(pen); }

// Reads keys into settings that keep their value when the key is absent,
// and notes the keys whose value is no value of their kind: those keep
// their setting too.
class TKeyReader {
 public:
  explicit TKeyReader(const std::string& file) : ini_(TIniDocument::Load(file)) {}

  void Bool(std::string_view section, std::string_view key, bool& target) const {
    if (const auto value = Integer(section, key)) target = *value != 0;
  }
  void Integer(std::string_view section, std::string_view key, int32_t& target) const {
    if (const auto value = Integer(section, key)) target = *value;
  }
  void Clamped(std::string_view section, std::string_view key, int32_t& target, int32_t low, int32_t high) const {
    Integer(section, key, target);
    target = std::clamp(target, low, high);
  }
  // A list index: a value the list does not hold selects nothing.
  void Index(std::string_view section, std::string_view key, int32_t& target, std::size_t count) const {
    int32_t value = target;
    Integer(section, key, value);
    target = value >= 0 && static_cast<std::size_t>(value) < count ? value : kNoSelection;
  }
  void String(std::string_view section, std::string_view key, std::string& target) const {
    target = ini_.ReadString(section, key, target);
  }
  void Color(std::string_view section, std::string_view key, TColor& target) const {
    const auto text = ini_.ReadValue(section, key);
    if (!text) return;
    const auto color = StringToColor(*text);
    if (color)
      target = *color;
    else
      NoteUnreadable(section, key);
  }
  // The integer the key holds; nothing when it is absent or unreadable.
  std::optional<int32_t> Integer(std::string_view section, std::string_view key) const {
    const auto text = ini_.ReadValue(section, key);
    if (!text) return std::nullopt;
    const auto value = ParseIniInteger(*text);
    if (!value) NoteUnreadable(section, key);
    return value;
  }
  TUnreadableKeys TakeUnreadable() const { return std::move(unreadable_); }

 private:
  void NoteUnreadable(std::string_view section, std::string_view key) const {
    unreadable_.push_back(std::string(key) + " in [" + std::string(section) + "]");
  }

  TIniDocument ini_;
  mutable TUnreadableKeys unreadable_;
};

// Writes only the keys whose value differs from the known one, or that
// the file does not have.
class TChangedKeysWriter final : public TIniValues {
 public:
  TChangedKeysWriter(TIniDocument& file, const TIniDocument& known) : file_(file), known_(known) {}

  std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const override {
    return file_.ReadValue(section, key);
  }
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override {
    const auto known = known_.ReadValue(section, key);
    if (known && *known == value && file_.ReadValue(section, key)) return;
    file_.WriteString(section, key, value);
  }

 private:
  TIniDocument& file_;
  const TIniDocument& known_;
};

void ReadSaveOptions(const TKeyReader& in, TDesktopSettings& desktop) {
  in.Bool(kDesktop, "Save", desktop.SaveOnExit);
  in.Bool(kDesktop, "SavePal", desktop.SavePalette);
  in.Bool(kDesktop, "SavePos", desktop.SavePosition);
  in.Bool(kDesktop, "SaveBtn", desktop.SaveButtons);
}

void ReadWindowPos(const TKeyReader& in, TDesktopSettings& desktop, const TReadContext& context) {
  TWindowPos pos = context.CurrentWindow;
  in.Integer(kDesktop, "Top", pos.Top);
  in.Integer(kDesktop, "Left", pos.Left);
  in.Integer(kDesktop, "Bottom", pos.Height);
  in.Integer(kDesktop, "Right", pos.Width);
  // A position saved on a larger screen would put the window out of sight.
  if (pos.Top > context.Screen.Height) pos.Top = context.CurrentWindow.Top;
  if (pos.Left > context.Screen.Width) pos.Left = context.CurrentWindow.Left;
  desktop.WindowPos = pos;
}

void ReadWindowMemory(const TKeyReader& in, std::optional<TWindowMemory>& memory) {
  TWindowMemory read;
  in.Integer(kDesktop, "LastWidth", read.Width);
  in.Integer(kDesktop, "LastHeight", read.Height);
  in.Bool(kDesktop, "LastMaximized", read.Maximized);
  if (read.Width > 0 && read.Height > 0) memory = read;
}

void WriteWindowMemoryKeys(TIniValues& out, const std::optional<TWindowMemory>& memory) {
  if (!memory || memory->Width <= 0 || memory->Height <= 0) return;
  out.WriteInteger(kDesktop, "LastWidth", memory->Width);
  out.WriteInteger(kDesktop, "LastHeight", memory->Height);
  out.WriteBool(kDesktop, "LastMaximized", memory->Maximized);
}

void ReadDesktop(const TKeyReader& in, TDesktopSettings& desktop) {
  in.Bool(kDesktop, "TB", desktop.ShowToolbar);
  in.Bool(kDesktop, "NAV", desktop.ShowNavigator);
  in.Bool(kDesktop, "Stretch", desktop.AutoStretch);
  in.Bool(kDesktop, "Frame", desktop.PageFrames);
  in.Bool(kDesktop, "Hint", desktop.Hints);
  in.Bool(kDesktop, "PanLog", desktop.PanOrder);
  in.Bool(kDesktop, "PageWindows", desktop.PagesInNewWindows);
  in.Clamped(kDesktop, "ZoomStep", desktop.ZoomStep, 5, 40);
  in.Clamped(kDesktop, "PanStep", desktop.PanStep, 5, 100);
  ReadWindowMemory(in, desktop.LastWindow);
}

void ReadToolbar(const TKeyReader& in, TToolbarSettings& toolbar, const TReadContext& context) {
  toolbar.Fixed = false;
  in.Bool(kSpeedbar, "BtnFixed", toolbar.Fixed);
  for (int i = 0; i < kToolbarButtonCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    toolbar.Visible[index] = i == kMailButton ? context.MailButtonVisible : true;
    in.Bool(kSpeedbar, kToolbarButtonKeys[index], toolbar.Visible[index]);
  }
}

void ReadStartup(const TKeyReader& in, TStartupSettings& startup) {
  in.Bool(kStartup, "MapMode", startup.Isotropic);
  in.Bool(kStartup, "Autosize", startup.Autosize);
  in.Bool(kStartup, "Active", startup.Active);
  in.Clamped(kStartup, "Maximize", startup.StartState, kNoSelection, ssCentered);
  in.Index(kStartup, "Orient", startup.Orientation, kOrientationTexts.size());
}

void ReadPaletteKeys(const TKeyReader& in, TPenPalette& palette) {
  for (int n = 1; n <= kPenCount; ++n) {
    const auto index = static_cast<std::size_t>(n);
    in.Color(kPen, PenKey(n), palette.Colors[index]);
    if (const auto width = in.Integer(kPen, WidthKey(n)))
      palette.Widths[index] = static_cast<uint8_t>(static_cast<uint32_t>(*width) & 0xFF);
  }
}

void ReadPen(const TKeyReader& in, TPenSettings& pen) {
  in.Clamped(kPen, "WidthCorr", pen.WidthCorrection, 0, 30);
  in.Bool(kPen, "Width", pen.IndividualWidths);
  in.Color(kPen, "BkGnd", pen.Background);
  ReadPaletteKeys(in, pen.Palette);
  in.Bool(kPen, "ZoomPen", pen.ZoomWidth);
  in.Bool(kPen, "KeepVisible", pen.KeepPensVisible);
  in.Bool(kPen, "TrueWidth", pen.TrueWidths);
}

void ReadPrint(const TKeyReader& in, TPrintSettings& print) {
  in.Clamped(kPrint, "Dither", print.FillDensity, 0, 300);
  in.Clamped(kPrint, "FontSize", print.LabelSize, 0, 100);
  in.Index(kPrint, "AlignV", print.AlignVertical, kVerticalAlignTexts.size());
  in.Index(kPrint, "AlignH", print.AlignHorizontal, kHorizontalAlignTexts.size());
  in.Bool(kPrint, "SizeFont", print.SizeFont);
  in.Bool(kFont, "Stroke", print.StrokeFont);
  in.Bool(kPrint, "OEMtoANSI", print.DosCharset);
  in.Bool(kPrint, "PageNum", print.PageNumbers);
  in.Bool(kPrint, "Black", print.BlackPrint);
  in.Bool(kPrint, "Transp", print.Transparency);
  int32_t scale = 10;
  in.Integer(kPrint, "Scale", scale);
  print.ScaleIndex = ScaleKeyToIndex(scale);
}

void ReadPort(const TKeyReader& in, TPortSettings& port) {
  in.String(kPort, "Dest", port.Destination);
  in.String(kPort, "Prefix", port.Prefix);
  in.String(kPort, "Sufix", port.Suffix);
  std::string name = port.SelectedPort().value_or("");
  in.String(kPort, "Port", name);
  const auto found = std::find(port.Ports.begin(), port.Ports.end(), name);
  if (found != port.Ports.end()) port.PortIndex = static_cast<int32_t>(found - port.Ports.begin());
  in.Clamped(kPort, "Direct", port.SendTo, kNoSelection, stPrinter);
  in.Index(kPort, "Baud", port.Baud, kBaudRateTexts.size());
  in.Index(kPort, "Data", port.Data, kDataBitsTexts.size());
  in.Index(kPort, "Parity", port.Parity, kParityTexts.size());
  in.Index(kPort, "Stop", port.Stop, kStopBitsTexts.size());
  in.Index(kPort, "Flow", port.Flow, kFlowControlTexts.size());
}

void WriteDesktop(TIniValues& out, const TSettings& settings, const TWriteContext& context) {
  const TDesktopSettings& desktop = settings.Desktop;
  out.WriteBool(kDesktop, "Save", desktop.SaveOnExit);
  out.WriteBool(kDesktop, "SavePal", desktop.SavePalette);
  out.WriteBool(kDesktop, "SavePos", desktop.SavePosition);
  out.WriteBool(kDesktop, "SaveBtn", desktop.SaveButtons);
  if (desktop.SavePosition) {
    // Nothing reads it back; it tells a reader of the file which screen
    // the position belongs to.
    out.WriteInteger(kDesktop, "ScreenW", context.Screen.Width);
    out.WriteInteger(kDesktop, "Top", context.CurrentWindow.Top);
    out.WriteInteger(kDesktop, "Left", context.CurrentWindow.Left);
    out.WriteInteger(kDesktop, "Bottom", context.CurrentWindow.Height);
    out.WriteInteger(kDesktop, "Right", context.CurrentWindow.Width);
  }
  out.WriteBool(kDesktop, "TB", desktop.ShowToolbar);
  out.WriteBool(kDesktop, "NAV", desktop.ShowNavigator);
  out.WriteBool(kDesktop, "Stretch", desktop.AutoStretch);
  out.WriteBool(kDesktop, "Frame", desktop.PageFrames);
  out.WriteBool(kDesktop, "Hint", desktop.Hints);
  out.WriteBool(kDesktop, "PanLog", desktop.PanOrder);
  out.WriteBool(kDesktop, "PageWindows", desktop.PagesInNewWindows);
  out.WriteInteger(kDesktop, "ZoomStep", desktop.ZoomStep);
  out.WriteInteger(kDesktop, "PanStep", desktop.PanStep);
  WriteWindowMemoryKeys(out, desktop.LastWindow);
}

void WriteToolbar(TIniValues& out, const TSettings& settings) {
  if (!settings.Desktop.SaveButtons) return;
  for (int i = 0; i < kToolbarButtonCount; ++i)
    out.WriteBool(kSpeedbar, kToolbarButtonKeys[static_cast<std::size_t>(i)],
                  settings.Toolbar.Visible[static_cast<std::size_t>(i)]);
}

void WriteStartup(TIniValues& out, const TStartupSettings& startup) {
  out.WriteBool(kStartup, "MapMode", startup.Isotropic);
  out.WriteBool(kStartup, "Autosize", startup.Autosize);
  out.WriteBool(kStartup, "Active", startup.Active);
  out.WriteInteger(kStartup, "Maximize", startup.StartState);
  out.WriteInteger(kStartup, "Orient", startup.Orientation);
}

void WritePen(TIniValues& out, const TSettings& settings) {
  const TPenSettings& pen = settings.Pen;
  out.WriteInteger(kPen, "WidthCorr", pen.WidthCorrection);
  out.WriteBool(kPen, "Width", pen.IndividualWidths);
  out.WriteString(kPen, "BkGnd", ColorToString(pen.Background));
  if (settings.Desktop.SavePalette) {
    for (int n = 1; n <= kPenCount; ++n) {
      out.WriteString(kPen, PenKey(n), ColorToString(pen.Palette.Colors[static_cast<std::size_t>(n)]));
      out.WriteInteger(kPen, WidthKey(n), pen.Palette.Widths[static_cast<std::size_t>(n)]);
    }
  }
  out.WriteBool(kPen, "ZoomPen", pen.ZoomWidth);
  out.WriteBool(kPen, "KeepVisible", pen.KeepPensVisible);
  out.WriteBool(kPen, "TrueWidth", pen.TrueWidths);
}

void WritePrint(TIniValues& out, const TPrintSettings& print) {
  out.WriteInteger(kPrint, "Dither", print.FillDensity);
  out.WriteInteger(kPrint, "FontSize", print.LabelSize);
  out.WriteInteger(kPrint, "AlignV", print.AlignVertical);
  out.WriteInteger(kPrint, "AlignH", print.AlignHorizontal);
  out.WriteBool(kPrint, "SizeFont", print.SizeFont);
  out.WriteBool(kFont, "Stroke", print.StrokeFont);
  out.WriteBool(kPrint, "OEMtoANSI", print.DosCharset);
  out.WriteBool(kPrint, "PageNum", print.PageNumbers);
  out.WriteBool(kPrint, "Black", print.BlackPrint);
  out.WriteBool(kPrint, "Transp", print.Transparency);
  out.WriteInteger(kPrint, "Scale", ScaleIndexToKey(print.ScaleIndex));
}

void WritePort(TIniValues& out, const TPortSettings& port) {
  out.WriteString(kPort, "Port", port.SelectedPort().value_or(""));
  out.WriteString(kPort, "Dest", port.Destination);
  out.WriteString(kPort, "Prefix", port.Prefix);
  out.WriteString(kPort, "Sufix", port.Suffix);
  out.WriteInteger(kPort, "Direct", port.SendTo);
  out.WriteInteger(kPort, "Baud", port.Baud);
  out.WriteInteger(kPort, "Data", port.Data);
  out.WriteInteger(kPort, "Parity", port.Parity);
  out.WriteInteger(kPort, "Stop", port.Stop);
  out.WriteInteger(kPort, "Flow", port.Flow);
}

}  // namespace

std::optional<std::string> TPortSettings::SelectedPort() const {
  if (PortIndex < 0 || static_cast<std::size_t>(PortIndex) >= Ports.size()) return std::nullopt;
  return Ports[static_cast<std::size_t>(PortIndex)];
}

int32_t ScaleKeyToIndex(int32_t scale) {
  // trunc((scale / 10 - 1) × 2) in integers, free of rounding.
  const int64_t index = (int64_t{scale} - 10) * 2 / 10;
  return index >= 0 && index < kScaleCount ? static_cast<int32_t>(index) : kNoSelection;
}

int32_t ScaleIndexToKey(int32_t index) { return 10 + 5 * index; }

TUnreadableKeys ReadSettings(const std::string& file, TSettings& settings, const TReadContext& context) {
  const TKeyReader in(file);
  ReadSaveOptions(in, settings.Desktop);
  ReadWindowPos(in, settings.Desktop, context);
  ReadDesktop(in, settings.Desktop);
  ReadToolbar(in, settings.Toolbar, context);
  if (context.IsIniFileName) {
    bool denyWrite = false;
    in.Bool(kStartup, "DenyWrite", denyWrite);
    settings.Desktop.SaveOnExitEnabled = !denyWrite;
  }
  ReadStartup(in, settings.Startup);
  ReadPen(in, settings.Pen);
  ReadPrint(in, settings.Print);
  ReadPort(in, settings.Port);
  return in.TakeUnreadable();
}

TUnreadableKeys ReadPalette(const std::string& file, TPenPalette& palette) {
  const TKeyReader in(file);
  ReadPaletteKeys(in, palette);
  return in.TakeUnreadable();
}

namespace {

void WriteAll(TIniValues& out, const TSettings& settings, const TWriteContext& context) {
  WriteDesktop(out, settings, context);
  WriteToolbar(out, settings);
  WriteStartup(out, settings.Startup);
  WritePen(out, settings);
  WritePrint(out, settings.Print);
  WritePort(out, settings.Port);
}

}  // namespace

void WriteSettings(const std::string& file, const TSettings& settings, const TWriteContext& context) {
  // One rewrite of the file for all keys; the lines the settings do not
  // own stay as they were.
  TIniDocument out = TIniDocument::Load(file);
  if (context.Known) {
    TIniDocument known;
    WriteAll(known, context.Known->Settings, {context.Screen, context.Known->Window});
    TChangedKeysWriter changed(out, known);
    WriteAll(changed, settings, context);
  } else {
    WriteAll(out, settings, context);
  }
  out.Save(file);
}

void WriteSaveFlag(const std::string& file, const TSettings& settings) {
  TIniFile(file).WriteBool(kDesktop, "Save", settings.Desktop.SaveOnExit);
}

void WriteWindowMemory(const std::string& file, const TSettings& settings) {
  TIniDocument out = TIniDocument::Load(file);
  WriteWindowMemoryKeys(out, settings.Desktop.LastWindow);
  out.Save(file);
}

std::string UnreadableKeysText(const std::string& file, const TUnreadableKeys& keys) {
  if (keys.empty()) return {};
  std::string list;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) list += i + 1 == keys.size() ? " and " : ", ";
    list += keys[i];
  }
  if (keys.size() == 1) return "The value of " + list + " of " + file + " cannot be read; its default is used.";
  return "The values of " + list + " of " + file + " cannot be read; their defaults are used.";
}

}  // namespace nyplot
