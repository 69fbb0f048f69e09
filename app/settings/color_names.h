// Colours as the configuration file names them: sixteen fixed colours, the
// 25 system colours ($80000000 plus the system colour index) and clNone.
#ifndef NYPLOT_APP_SETTINGS_COLOR_NAMES_H
#define NYPLOT_APP_SETTINGS_COLOR_NAMES_H

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/color.h"

namespace nyplot {

constexpr TColor kSystemColorBase = 0x80000000u;
constexpr int kSystemColorCount = 25;

constexpr TColor clScrollBar = kSystemColorBase + 0;
constexpr TColor clBackground = kSystemColorBase + 1;
constexpr TColor clActiveCaption = kSystemColorBase + 2;
constexpr TColor clInactiveCaption = kSystemColorBase + 3;
constexpr TColor clMenu = kSystemColorBase + 4;
constexpr TColor clWindow = kSystemColorBase + 5;
constexpr TColor clWindowFrame = kSystemColorBase + 6;
constexpr TColor clMenuText = kSystemColorBase + 7;
constexpr TColor clWindowText = kSystemColorBase + 8;
constexpr TColor clCaptionText = kSystemColorBase + 9;
constexpr TColor clActiveBorder = kSystemColorBase + 10;
constexpr TColor clInactiveBorder = kSystemColorBase + 11;
constexpr TColor clAppWorkSpace = kSystemColorBase + 12;
constexpr TColor clHighlight = kSystemColorBase + 13;
constexpr TColor clHighlightText = kSystemColorBase + 14;
constexpr TColor clBtnFace = kSystemColorBase + 15;
constexpr TColor clBtnShadow = kSystemColorBase + 16;
constexpr TColor clGrayText = kSystemColorBase + 17;
constexpr TColor clBtnText = kSystemColorBase + 18;
constexpr TColor clInactiveCaptionText = kSystemColorBase + 19;
constexpr TColor clBtnHighlight = kSystemColorBase + 20;
constexpr TColor cl3DDkShadow = kSystemColorBase + 21;
constexpr TColor cl3DLight = kSystemColorBase + 22;
constexpr TColor clInfoText = kSystemColorBase + 23;
constexpr TColor clInfoBk = kSystemColorBase + 24;
constexpr TColor clNone = 0x1FFFFFFFu;

struct TColorName {
  TColor Color;
  std::string_view Name;
};
// All 42, the fixed colours first.
extern const std::array<TColorName, 42> kColorNames;

// The identifier of exactly this value.
std::optional<std::string_view> ColorToIdent(TColor color);
// The colour of an identifier, in any case.
std::optional<TColor> IdentToColor(std::string_view name);
// The identifier when there is one, else "$" and eight upper-case
// hexadecimal digits.
std::string ColorToString(TColor color);
// An identifier or an integer; nothing for any other text.
std::optional<TColor> StringToColor(std::string_view text);

// The index 0..24 of a system colour.
std::optional<int> SystemColorIndex(TColor color);

// What the system colours look like at the moment: the application's
// palette in the program, fixed values in tests.
using TSystemColorTable = std::array<TColor, kSystemColorCount>;
// The classic desktop's values, for where no application palette exists.
TSystemColorTable ClassicSystemColors();
// A system colour as the table has it; any other colour unchanged.
TColor ColorToRGB(TColor color, const TSystemColorTable& system);

}  // namespace nyplot

#endif
