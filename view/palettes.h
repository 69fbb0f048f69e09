// The fixed pen palettes.
#ifndef NYPLOT_VIEW_PALETTES_H
#define NYPLOT_VIEW_PALETTES_H

#include <array>

#include "platform/color.h"
#include "view/pen_table.h"

namespace nyplot {

// Pens 1 to 9 of the usual CAD colour numbering.
extern const std::array<TColor, 9> kAcadPalette;
// The twenty colours of the system's default palette, for pens 1 to 20.
extern const std::array<TColor, 20> kSystemPalette;

// The system palette, then the CAD one over it; every pen 0.25 mm wide.
// What a view has before a plot brings colours of its own.
TPenTable FixedPalettes();
void ApplySystemPalette(TPenTable& pens);
void ApplyAcadPalette(TPenTable& pens);
// The colours of an HP-GL/2 device's pens (hpgl2_palette.h) for every pen:
// pens beyond its eight black.
void ApplyHpgl2Palette(TPenTable& pens);

}  // namespace nyplot

#endif
