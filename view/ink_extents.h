// How far a plot's ink reaches. A pen as wide as the plot says puts ink
// half its width beyond the coordinates it passes through, a square end
// or a mitered corner further still, and the stroke font's characters
// reach below their baseline. A drawing fitted to the coordinates alone
// cuts that ink off at the edges of the picture.
#ifndef NYPLOT_VIEW_INK_EXTENTS_H
#define NYPLOT_VIEW_INK_EXTENTS_H

#include "nyplot/object_file.h"
#include "view/plot_document.h"
#include "view/render_options.h"

namespace nyplot {

// Plot units that the ink reaches beyond the coordinates on each side, 0
// or more.
struct TInkReach {
  double Left = 0;
  double Right = 0;
  double Bottom = 0;
  double Top = 0;
  bool operator==(const TInkReach&) const = default;
};

// The document's header with its extents grown to hold the ink its records
// put down when they are drawn with `options`: each record by its own pen's
// half width, its line ends and its joins. Without true widths a pen is a
// few device pixels wide whatever the scale, which the margins of a fit
// hold: the header comes back as it is. Only the extents differ from the
// document's header.
ObjectHeader InkExtents(const TPlotDocument& document, const TRenderOptions& options);

// How far those extents reach beyond the document's own.
TInkReach InkReach(const TPlotDocument& document, const TRenderOptions& options);

// The coordinates' extents grown by `ink`, whole plot units outwards.
ObjectHeader WithInk(const ObjectHeader& coordinates, const TInkReach& ink);

}  // namespace nyplot

#endif
