// The texts of the settings' choice lists. A setting that picks from a
// list is kept as the list index; -1 means nothing is selected.
#ifndef NYPLOT_APP_SETTINGS_SETTINGS_LISTS_H
#define NYPLOT_APP_SETTINGS_SETTINGS_LISTS_H

#include <array>
#include <string>
#include <string_view>

namespace nyplot {

constexpr int kNoSelection = -1;

inline constexpr std::array<std::string_view, 13> kBaudRateTexts = {
    "110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400", "56000", "128000", "256000"};
inline constexpr std::array<std::string_view, 5> kDataBitsTexts = {"4", "5", "6", "7", "8"};
inline constexpr std::array<std::string_view, 5> kParityTexts = {"None", "Odd", "Even", "Mark", "Space"};
inline constexpr std::array<std::string_view, 3> kStopBitsTexts = {"1", "1.5", "2"};
inline constexpr std::array<std::string_view, 3> kFlowControlTexts = {"None", "RTS/CTS", "XON/XOFF"};
inline constexpr std::array<std::string_view, 3> kSendToTexts = {"Port", "File", "Printer"};
inline constexpr std::array<std::string_view, 4> kOrientationTexts = {"    0\u00b0", "  90\u00b0", "180\u00b0",
                                                                     "270\u00b0"};
inline constexpr std::array<std::string_view, 4> kStartStateTexts = {"Positio&n", "&Maximize", "&Iconized",
                                                                    "&Centered"};
inline constexpr std::array<std::string_view, 3> kVerticalAlignTexts = {"top", "center", "bottom"};
inline constexpr std::array<std::string_view, 3> kHorizontalAlignTexts = {"left", "center", "right"};
// The print shrink factors 1, 1.5, 2 .. 10.
constexpr int kScaleCount = 19;
// The first entry of the port list, always there.
inline constexpr std::string_view kNoPort = "None";

enum TSendTo { stPort = 0, stFile = 1, stPrinter = 2 };
enum TStartState { ssPosition = 0, ssMaximized = 1, ssMinimized = 2, ssCentered = 3 };

// The shrink factor of a list index: 1 + index × 0.5.
constexpr double ScaleFactor(int index) { return 1.0 + index * 0.5; }
// "1", "1.5", ... "10": the factor as general floating-point text.
std::string ScaleText(int index);
// A factor as general floating-point text with up to 15 significant
// digits and no trailing zeros (2.5, 10, 0.25).
std::string GeneralFloatText(double value, int significantDigits = 15);

}  // namespace nyplot

#endif
