#include "view/strokes/pen_colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace nyplot {
namespace {

constexpr TColor kNotAnRgbValue = 0xFF000000;  // system colours, clNone
// Below this OKLab chroma a colour has no hue to speak of: the smallest
// difference of colour the eye tells.
constexpr double kGreyChroma = 0.02;
constexpr int kSearchSteps = 32;
// After rounding to bytes a colour may miss its contrast by a hair; it is
// moved on by this much lightness until it has it.
constexpr double kLightnessNudge = 0.002;
constexpr int kMaxNudges = 500;

struct TLinearRgb {
  double R, G, B;
};

struct TOkLab {
  double L, A, B;
};

double Linear(uint8_t level) {
  const double c = level / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t Encoded(double linear) {
  const double c = std::clamp(linear, 0.0, 1.0);
  const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return static_cast<uint8_t>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255));
}

TLinearRgb LinearOf(TColor color) { return {Linear(GetRValue(color)), Linear(GetGValue(color)), Linear(GetBValue(color))}; }

TColor ColorOf(TLinearRgb rgb) { return RGB(Encoded(rgb.R), Encoded(rgb.G), Encoded(rgb.B)); }

double Luminance(TLinearRgb rgb) { return 0.2126 * rgb.R + 0.7152 * rgb.G + 0.0722 * rgb.B; }

double RatioOfLuminances(double first, double second) {
  const double a = first + 0.05, b = second + 0.05;
  return a > b ? a / b : b / a;
}

// OKLab as Björn Ottosson defined it (2020), from and to linear sRGB.
TOkLab OkLabOf(TLinearRgb rgb) {
  const double l = std::cbrt(0.4122214708 * rgb.R + 0.5363325363 * rgb.G + 0.0514459929 * rgb.B);
  const double m = std::cbrt(0.2119034982 * rgb.R + 0.6806995451 * rgb.G + 0.1073969566 * rgb.B);
  const double s = std::cbrt(0.0883024619 * rgb.R + 0.2817188376 * rgb.G + 0.6299787005 * rgb.B);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

TLinearRgb LinearOf(TOkLab lab) {
  const double l = std::pow(lab.L + 0.3963377774 * lab.A + 0.2158037573 * lab.B, 3);
  const double m = std::pow(lab.L - 0.1055613458 * lab.A - 0.0638541728 * lab.B, 3);
  const double s = std::pow(lab.L - 0.0894841775 * lab.A - 1.2914855480 * lab.B, 3);
  return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
          -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
          -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

bool InGamut(TLinearRgb rgb) {
  constexpr double kSlack = 1e-9;
  return std::min({rgb.R, rgb.G, rgb.B}) >= -kSlack && std::max({rgb.R, rgb.G, rgb.B}) <= 1 + kSlack;
}

// The colours of one hue at other lightnesses, with their chroma kept
// where sRGB holds it. Where it holds less than the colour had at its own
// lightness, the chroma shrinks in proportion to what sRGB holds, so that
// two colours of one hue that differ in chroma still differ when moved.
class THue {
 public:
  explicit THue(TOkLab lab) : a_(lab.A), b_(lab.B), chroma_(std::hypot(lab.A, lab.B)) {
    if (chroma_ > 0) ownLimit_ = ChromaLimit(lab.L);
  }

  TLinearRgb At(double lightness) const {
    if (chroma_ == 0) return LinearOf(TOkLab{lightness, 0, 0});
    const double share = std::min(1.0, ChromaLimit(lightness) / ownLimit_);
    return LinearOf(TOkLab{lightness, a_ * share, b_ * share});
  }

 private:
  // The most chroma sRGB holds in this hue at the lightness.
  double ChromaLimit(double lightness) const {
    constexpr double kBeyondGamut = 0.5;  // more chroma than sRGB has anywhere
    const double a = a_ / chroma_ * kBeyondGamut, b = b_ / chroma_ * kBeyondGamut;
    double kept = 0, lost = 1;
    for (int i = 0; i < kSearchSteps; ++i) {
      const double share = (kept + lost) / 2;
      (InGamut(LinearOf(TOkLab{lightness, a * share, b * share})) ? kept : lost) = share;
    }
    return kept * kBeyondGamut;
  }

  double a_, b_, chroma_;
  double ownLimit_ = 1;
};

bool BackgroundIsLight(double backgroundLuminance) {
  return RatioOfLuminances(0, backgroundLuminance) >= RatioOfLuminances(1, backgroundLuminance);
}

// The colour moved in lightness, darker on a light background and lighter
// on a dark one, until its contrast with the background reaches the
// target. Any target up to the square root of 21 can be reached: black or
// white has at least that much with any background.
TColor WithContrast(TColor color, TColor background, double target) {
  const double backgroundLuminance = Luminance(LinearOf(background));
  const bool darker = BackgroundIsLight(backgroundLuminance);
  const TOkLab lab = OkLabOf(LinearOf(color));
  const THue hue(lab);
  const double wanted = darker ? (backgroundLuminance + 0.05) / target - 0.05 : target * (backgroundLuminance + 0.05) - 0.05;
  // The lightness of the colour's side of the background that reaches
  // the wanted luminance, between the colour's own and black or white.
  double reached = darker ? 0 : 1, missed = lab.L;
  for (int i = 0; i < kSearchSteps; ++i) {
    const double lightness = (reached + missed) / 2;
    const double luminance = Luminance(hue.At(lightness));
    ((darker ? luminance <= wanted : luminance >= wanted) ? reached : missed) = lightness;
  }
  double lightness = reached;
  TColor shown = ColorOf(hue.At(lightness));
  for (int i = 0; i < kMaxNudges && ContrastRatio(shown, background) < target; ++i) {
    lightness = std::clamp(lightness + (darker ? -kLightnessNudge : kLightnessNudge), 0.0, 1.0);
    shown = ColorOf(hue.At(lightness));
  }
  return shown;
}

bool IsRgb(TColor first, TColor second) { return ((first | second) & kNotAnRgbValue) == 0; }

}  // namespace

double ContrastRatio(TColor first, TColor second) {
  return RatioOfLuminances(Luminance(LinearOf(first)), Luminance(LinearOf(second)));
}

TColor VisiblePenColor(TColor pen, TColor background) {
  if (!IsRgb(pen, background)) return pen;
  const double ratio = ContrastRatio(pen, background);
  if (ratio >= kMinPenContrast) return pen;
  const TOkLab lab = OkLabOf(LinearOf(pen));
  if (std::hypot(lab.A, lab.B) < kGreyChroma)
    return BackgroundIsLight(Luminance(LinearOf(background))) ? clBlack : clWhite;
  // The closer the pen is to the background, the farther it goes: from
  // kMinPenContrast for a pen just under it to kClearContrast for one
  // that matches the background.
  const double closeness = (kMinPenContrast - ratio) / (kMinPenContrast - 1);
  return WithContrast(pen, background, kMinPenContrast + closeness * (kClearContrast - kMinPenContrast));
}

TColor OverlayColor(TColor preferred, TColor background) {
  if (!IsRgb(preferred, background) || ContrastRatio(preferred, background) >= kClearContrast) return preferred;
  return WithContrast(preferred, background, kClearContrast);
}

TColor TVisiblePenColors::Of(TColor pen, TColor background) {
  TEntry& entry = entries_[(pen * 31u + background * 17u + (pen >> 13)) % entries_.size()];
  if (!entry.Filled || entry.Pen != pen || entry.Background != background)
    entry = {pen, background, VisiblePenColor(pen, background), true};
  return entry.Shown;
}

}  // namespace nyplot
