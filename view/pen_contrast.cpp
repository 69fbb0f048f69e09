#include "view/pen_contrast.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace nyplot {
namespace {

constexpr TColor kNotAnRgbValue = 0xFF000000;  // system colours, clNone

// sRGB components on a linear scale, once for all 256 values.
const std::array<double, 256>& LinearLevels() {
  static const std::array<double, 256> levels = [] {
    std::array<double, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
      const double c = static_cast<double>(i) / 255.0;
      table[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
  }();
  return levels;
}

double RelativeLuminance(TColor color) {
  const auto& linear = LinearLevels();
  return 0.2126 * linear[GetRValue(color)] + 0.7152 * linear[GetGValue(color)] +
         0.0722 * linear[GetBValue(color)];
}

}  // namespace

double ContrastRatio(TColor first, TColor second) {
  const double a = RelativeLuminance(first) + 0.05;
  const double b = RelativeLuminance(second) + 0.05;
  return a > b ? a / b : b / a;
}

TColor VisiblePenColor(TColor pen, TColor background) {
  if ((pen | background) & kNotAnRgbValue) return pen;
  if (ContrastRatio(pen, background) >= kMinPenContrast) return pen;
  return ContrastRatio(clBlack, background) >= ContrastRatio(clWhite, background) ? clBlack : clWhite;
}

}  // namespace nyplot
