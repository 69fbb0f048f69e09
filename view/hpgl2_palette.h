// The pen colours an HP-GL/2 device starts with (IN, PC without
// parameters): its palette of eight pens. Pens a plot leaves uncoloured
// have these colours in a plot that colours others.
#ifndef NYPLOT_VIEW_HPGL2_PALETTE_H
#define NYPLOT_VIEW_HPGL2_PALETTE_H

#include <array>
#include <cstddef>

#include "platform/color.h"

namespace nyplot {

// Pens 0 to 7.
constexpr std::array<TColor, 8> kHpgl2Palette = {
    clWhite, clBlack, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua,
};

// A palette made larger than eight pens (NP) gives its further pens black.
constexpr TColor Hpgl2DefaultPenColor(std::size_t pen) {
  return pen < kHpgl2Palette.size() ? kHpgl2Palette[pen] : clBlack;
}

}  // namespace nyplot

#endif
