// The pens a plot draws with, as layers the user can hide: each pen that
// draws something, its colour and width in the view's pen table and how
// many objects it draws.
#ifndef NYPLOT_VIEW_PEN_LAYERS_H
#define NYPLOT_VIEW_PEN_LAYERS_H

#include <cstdint>
#include <vector>

#include "platform/color.h"
#include "view/pen_table.h"
#include "view/plot_document.h"

namespace nyplot {

struct TPenUse {
  int Pen = 0;
  TColor Color = clBlack;  // the pen table's colour
  uint8_t Width = 0;       // the pen table's width, 1/100 mm
  // Rectangles, wedges, circles, lines, polygons (one each, whatever their
  // edges) and labels drawn in this pen.
  int64_t Objects = 0;
};

// The pens that draw at least one object, in pen order.
std::vector<TPenUse> PensInUse(const TPlotDocument& document, const TPenTable& pens);

}  // namespace nyplot

#endif
