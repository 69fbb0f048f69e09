#include "view/strokes/pen_colour_contrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>
#include <string>

namespace nyplot {
namespace {

constexpr TColor kWindowGrey = RGB(240, 240, 240);
constexpr TColor kDarkTheme = RGB(30, 30, 30);

// OKLab and its polar form, computed here from the published matrices as
// an independent measure of what the rule keeps.
struct TLch {
  double L, C, H;  // H in degrees
};

double Linear(uint8_t level) {
  const double c = level / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

TLch LchOf(TColor color) {
  const double r = Linear(GetRValue(color)), g = Linear(GetGValue(color)), b = Linear(GetBValue(color));
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  const double L = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
  const double A = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
  const double B = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
  return {L, std::hypot(A, B), std::atan2(B, A) * 180 / std::numbers::pi};
}

double HueDifference(TColor first, TColor second) {
  const double d = std::fabs(LchOf(first).H - LchOf(second).H);
  return std::min(d, 360 - d);
}

double Distance(TColor first, TColor second) {
  const TLch a = LchOf(first), b = LchOf(second);
  const double ra = a.H * std::numbers::pi / 180, rb = b.H * std::numbers::pi / 180;
  return std::hypot(a.L - b.L, a.C * std::cos(ra) - b.C * std::cos(rb), a.C * std::sin(ra) - b.C * std::sin(rb));
}

std::string Name(TColor color) {
  std::ostringstream name;
  name << std::hex << std::setfill('0') << "#" << std::setw(2) << int{GetRValue(color)} << std::setw(2)
       << int{GetGValue(color)} << std::setw(2) << int{GetBValue(color)};
  return name.str();
}

TEST(PenColourContrast, ContrastRatioIsTheWcags) {
  EXPECT_NEAR(ContrastRatio(clBlack, clWhite), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(clWhite, clBlack), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(clRed, clRed), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(clRed, clWhite), 4.0, 0.01);
  EXPECT_NEAR(ContrastRatio(clYellow, clWhite), 1.07, 0.01);
}

TEST(PenColourContrast, PensThatShowKeepTheirColour) {
  const struct {
    TColor pen, background;
  } cases[] = {
      {clSilver, clWhite},   {clRed, clWhite},    {clGreen, clWhite},      {clBlue, clBlack},
      {clRed, kDarkTheme},   {clYellow, kDarkTheme}, {clWhite, kDarkTheme}, {clLime, kDarkTheme},
      {clYellow, clBlack},   {clBlack, kWindowGrey}, {clFuchsia, kWindowGrey},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VisiblePenColor(c.pen, c.background), c.pen) << Name(c.pen) << " on " << Name(c.background);
}

TEST(PenColourContrast, PensTooCloseGoDarkerOrLighterInTheirOwnHue) {
  // Yellow on white becomes a dark yellow, lime on white or the window's
  // grey a green, navy on black or a dark theme a blue that shows.
  const struct {
    TColor pen, background;
    bool darker;
  } cases[] = {
      {clYellow, clWhite, true},          {RGB(230, 255, 0), clWhite, true}, {RGB(255, 240, 200), clWhite, true},
      {clLime, clWhite, true},            {clAqua, clWhite, true},           {clNavy, clBlack, false},
      {clLime, kWindowGrey, true},        {clAqua, kWindowGrey, true},       {clYellow, kWindowGrey, true},
      {clYellow, clYellow, true},         {clNavy, kDarkTheme, false},       {RGB(60, 0, 0), kDarkTheme, false},
      {RGB(0, 0, 90), clBlack, false},    {RGB(40, 0, 40), clBlack, false},  {clBlue, clBlue, false},
      {RGB(200, 120, 0), RGB(210, 110, 10), true},
  };
  for (const auto& c : cases) {
    const std::string what = Name(c.pen) + " on " + Name(c.background);
    const TColor shown = VisiblePenColor(c.pen, c.background);
    EXPECT_GE(ContrastRatio(shown, c.background), kMinPenContrast) << what;
    EXPECT_LT(HueDifference(shown, c.pen), 4.0) << what << " shows as " << Name(shown);
    EXPECT_LE(LchOf(shown).C, LchOf(c.pen).C + 0.005) << what;
    EXPECT_EQ(LchOf(shown).L < LchOf(c.pen).L, c.darker) << what << " shows as " << Name(shown);
  }
}

TEST(PenColourContrast, PensMoveAsFarAsTheirClosenessAsks) {
  // A pen just under the threshold only just passes it; one that matches
  // the background takes the clear contrast.
  const TColor justUnder = RGB(219, 219, 0);
  ASSERT_LT(ContrastRatio(justUnder, clWhite), kMinPenContrast);
  EXPECT_LT(ContrastRatio(VisiblePenColor(justUnder, clWhite), clWhite), kMinPenContrast + 0.1);
  for (const TColor same : {clYellow, clAqua, RGB(0, 0, 90), RGB(200, 120, 0)}) {
    const double ratio = ContrastRatio(VisiblePenColor(same, same), same);
    EXPECT_GE(ratio, kClearContrast) << Name(same);
    EXPECT_LT(ratio, kClearContrast + 0.1) << Name(same);
  }
}

TEST(PenColourContrast, PensWithoutHueTakeTheForegroundColour) {
  const struct {
    TColor pen, background, shown;
  } cases[] = {
      {clWhite, clWhite, clBlack},          {RGB(248, 248, 248), clWhite, clBlack}, {clWhite, kWindowGrey, clBlack},
      {clBlack, clBlack, clWhite},          {RGB(16, 16, 16), kDarkTheme, clWhite}, {RGB(128, 128, 128), RGB(120, 120, 120), clBlack},
      {clBlack, kDarkTheme, clWhite},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VisiblePenColor(c.pen, c.background), c.shown) << Name(c.pen) << " on " << Name(c.background);
}

TEST(PenColourContrast, TwoPensThatDifferStayApart) {
  // Pens the plot tells apart by hue, by chroma or by lightness: drawn,
  // they stay at least half as far apart as they were (the rule they
  // replace drew them all black). Navy and the darker blue lie on either
  // side of the background and are both lightened.
  const struct {
    TColor first, second, background;
  } cases[] = {
      {clYellow, RGB(230, 255, 0), clWhite},      {clYellow, RGB(250, 250, 0), clWhite},
      {clYellow, clLime, kWindowGrey},            {clLime, RGB(0, 255, 80), kWindowGrey},
      {RGB(240, 230, 140), RGB(230, 230, 160), clWhite},
      {clNavy, RGB(0, 0, 110), kDarkTheme},       {RGB(0, 0, 90), RGB(30, 0, 90), clBlack},
  };
  for (const auto& c : cases) {
    const TColor first = VisiblePenColor(c.first, c.background), second = VisiblePenColor(c.second, c.background);
    EXPECT_GE(Distance(first, second), 0.5 * Distance(c.first, c.second))
        << Name(c.first) << " and " << Name(c.second) << " on " << Name(c.background) << " show as " << Name(first)
        << " and " << Name(second);
  }
}

TEST(PenColourContrast, SystemColoursAreLeftAlone) {
  constexpr TColor kWindowColour = 0x80000005, kNone = 0x1FFFFFFF;
  EXPECT_EQ(VisiblePenColor(clWhite, kWindowColour), clWhite);
  EXPECT_EQ(VisiblePenColor(kWindowColour, clWhite), kWindowColour);
  EXPECT_EQ(VisiblePenColor(kNone, clWhite), kNone);
  EXPECT_EQ(OverlayColor(clSilver, kWindowColour), clSilver);
}

TEST(PenColourContrast, OverlaysContrastWithAnyBackground) {
  const TColor backgrounds[] = {clWhite, clBlack, kDarkTheme, kWindowGrey, RGB(119, 119, 119), clYellow, clNavy,
                                clLime, RGB(255, 0, 128)};
  const TColor preferred[] = {clSilver, clGray, clRed, clBlue, clWhite, clBlack, RGB(0, 120, 215)};
  for (const TColor background : backgrounds)
    for (const TColor colour : preferred) {
      const std::string what = Name(colour) + " on " + Name(background);
      const TColor shown = OverlayColor(colour, background);
      EXPECT_GE(ContrastRatio(shown, background), kClearContrast) << what;
      if (ContrastRatio(colour, background) >= kClearContrast) {
        EXPECT_EQ(shown, colour) << what;
      }
      if (LchOf(colour).C > 0.05) {
        EXPECT_LT(HueDifference(shown, colour), 4.0) << what << " as " << Name(shown);
      }
    }
}

TEST(PenColourContrast, RememberedColoursAreTheRulesOwn) {
  // More pens than places, on two backgrounds: whatever is remembered or
  // forgotten, each answer is the rule's.
  TVisiblePenColors remembered;
  for (int round = 0; round < 3; ++round)
    for (uint32_t i = 0; i < 300; ++i) {
      const TColor pen = RGB(static_cast<uint8_t>(255 - i % 40), static_cast<uint8_t>(255 - i / 3), static_cast<uint8_t>(i * 7));
      const TColor background = i % 2 == 0 ? clWhite : kDarkTheme;
      ASSERT_EQ(remembered.Of(pen, background), VisiblePenColor(pen, background)) << Name(pen);
    }
}

}  // namespace
}  // namespace nyplot
