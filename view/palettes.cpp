#include "view/palettes.h"

#include <algorithm>

#include "view/hpgl2_palette.h"

namespace nyplot {

const std::array<TColor, 9> kAcadPalette = {
    RGB(255, 0, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),  RGB(0, 255, 255),   RGB(0, 0, 255),
    RGB(255, 0, 255), RGB(250, 250, 250), RGB(70, 70, 70), RGB(150, 150, 150),
};

const std::array<TColor, 20> kSystemPalette = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

}  // namespace nyplot

namespace nyplot {

void ApplySystemPalette(TPenTable& pens) {
  std::copy(kSystemPalette.begin(), kSystemPalette.end(), pens.Colors.begin() + kFirstPen);
}

void ApplyAcadPalette(TPenTable& pens) {
  std::copy(kAcadPalette.begin(), kAcadPalette.end(), pens.Colors.begin() + kFirstPen);
}

void ApplyHpgl2Palette(TPenTable& pens) {
  for (int pen = kFirstPen; pen <= kLastPen; ++pen)
    pens.Colors[static_cast<std::size_t>(pen)] = Hpgl2DefaultPenColor(static_cast<std::size_t>(pen));
}

TPenTable FixedPalettes() {
  TPenTable pens;
  pens.Widths.fill(kDefaultPenWidth);
  ApplySystemPalette(pens);
  ApplyAcadPalette(pens);
  return pens;
}

}  // namespace nyplot
