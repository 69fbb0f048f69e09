// What the status bar's fields say: the cursor's place on the plot, the
// zoom, the page and the plot's size.
#ifndef NYPLOT_APP_STATUS_TEXTS_H
#define NYPLOT_APP_STATUS_TEXTS_H

#include <cstdint>
#include <optional>
#include <string>

#include "view/measurement.h"
#include "view/plot_point.h"

namespace nyplot {

// "123.45, 67.80 mm (4938, 2712 units)".
std::string PositionText(const TPlotPosition& position);
// "Zoom 250%"; below 10 % with a decimal ("Zoom 2.5%").
std::string ZoomText(double percent);

// What is known of the plot's pages.
struct TPageState {
  int32_t Current = 0;  // 0: not known which page is shown
  int32_t Known = 0;    // pages whose start is known
  std::optional<int32_t> Count;
  // False for a window that shows one page of the plot, of a count it
  // does not know: "Page 3".
  bool Counted = true;
};
// "Page 2 of 5", "Page 2 of at least 3" while the pages are being counted,
// "Page ? of 5" for a page not counted yet; "Page 3" uncounted.
std::string PageText(const TPageState& pages);
// The caption's part: the page text for a plot of more than one page,
// empty for one of one page (or of pages still unknown beyond the first);
// uncounted, "page 3" for a later page.
std::string CaptionPageText(const TPageState& pages);
// "125.00 mm (5000 units) at 36.9°; dx 100.00, dy 75.00 mm": short, for
// the status bar shares its line with the cursor's place.
std::string MeasurementText(const TMeasurement& measurement);
// "297.0 × 210.0 mm".
std::string PlotSizeText(TPlotPoint millimetres);

}  // namespace nyplot

#endif
