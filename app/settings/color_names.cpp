/*
 * Turns colour values into settings text and back through one table, searched from the front in
 * both directions. ColorToString and StringToColor are a pair: each tries the name first and then
 * the number, so a colour without a name still survives a save and a load. System colours stay
 * symbolic in that text; ColorToRGB replaces them with real values from a table the caller passes
 * in.
 */
#include "app/settings/color_names.h"

#include <cstdio>

#include "app/settings/ini_integer.h"
#include "platform/text_case.h"

namespace nyplot {

// 16 fixed colours, 25 system colours and clNone make the 42. A dropped line would still compile
// and leave a last entry with colour 0 and an empty name, so the size must change with the list.
const std::array<TColorName, 42> kColorNames = {{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
}};

// The view returned points at a string literal, so it stays valid after the call.
std::optional<std::string_view> ColorToIdent(TColor color) {
  for (const TColorName& entry : kColorNames)
    if (entry.Color == color) return entry.Name;
  return std::nullopt;
}

std::optional<TColor> IdentToColor(std::string_view name) {
  for (const TColorName& entry : kColorNames)
    if (SameText(entry.Name, name)) return entry.Color;
  return std::nullopt;
}

std::string ColorToString(TColor color) {
  if (const auto name = ColorToIdent(color)) return std::string(*name);
  // "$", eight digits and the closing zero take 10 of the 16 characters. The value just past the
  // last system colour has no name and becomes "$80000019".
  char text[16];
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
  return text;
}

std::optional<TColor> StringToColor(std::string_view text) {
  if (const auto color = IdentToColor(text)) return color;
  // "$80000005" is too large for a positive int32_t, so the parser returns it as a negative
  // number; the cast restores the same 32 bits, which are clWindow.
  if (const auto value = ParseIniInteger(text)) return static_cast<TColor>(*value);
  return std::nullopt;
}

std::optional<int> SystemColorIndex(TColor color) {
  // The upper bound is exclusive: $80000018 gives 24, $80000019 gives nothing. clNone lies below
  // the base and so has no index.
  if (color < kSystemColorBase || color >= kSystemColorBase + kSystemColorCount) return std::nullopt;
  return static_cast<int>(color - kSystemColorBase);
}

TSystemColorTable ClassicSystemColors() {
  // The position is the system colour index, so the order must follow the constants in the header:
  // entry 5 is what clWindow resolves to. Two swapped lines would compile and show wrong colours.
  return {
      RGB(192, 192, 192),  // scroll bar
      RGB(0, 128, 128),    // desktop
      RGB(0, 0, 128),      // active caption
      RGB(128, 128, 128),  // inactive caption
      RGB(192, 192, 192),  // menu
      RGB(255, 255, 255),  // window
      RGB(0, 0, 0),        // window frame
      RGB(0, 0, 0),        // menu text
      RGB(0, 0, 0),        // window text
      RGB(255, 255, 255),  // caption text
      RGB(192, 192, 192),  // active border
      RGB(192, 192, 192),  // inactive border
      RGB(128, 128, 128),  // application work space
      RGB(0, 0, 128),      // highlight
      RGB(255, 255, 255),  // highlight text
      RGB(192, 192, 192),  // button face
      RGB(128, 128, 128),  // button shadow
      RGB(128, 128, 128),  // grey text
      RGB(0, 0, 0),        // button text
      RGB(192, 192, 192),  // inactive caption text
      RGB(255, 255, 255),  // button highlight
      RGB(0, 0, 0),        // 3D dark shadow
      RGB(223, 223, 223),  // 3D light
      RGB(0, 0, 0),        // tooltip text
      RGB(255, 255, 225),  // tooltip background
  };
}

TColor ColorToRGB(TColor color, const TSystemColorTable& system) {
  // SystemColorIndex keeps the index within the table's 25 entries. clNone has no index and comes
  // back unchanged.
  if (const auto index = SystemColorIndex(color)) return system[static_cast<std::size_t>(*index)];
  return color;
}

}  // namespace nyplot
