// Points and boxes of the plot in plotter units (0.025 mm), y up,
// unrounded: where the view's transform, the stroke font, measuring and the
// label search meet.
#ifndef NYPLOT_VIEW_PLOT_POINT_H
#define NYPLOT_VIEW_PLOT_POINT_H

#include <algorithm>
#include <array>

namespace nyplot {

struct TPlotPoint {
  double X = 0;
  double Y = 0;
  bool operator==(const TPlotPoint&) const = default;
};

// A box that may lie turned: its four corners in order around it.
struct TPlotBox {
  std::array<TPlotPoint, 4> Corners{};

  // The smallest upright box around it.
  TPlotPoint Min() const {
    TPlotPoint min = Corners[0];
    for (const TPlotPoint& p : Corners) min = {std::min(min.X, p.X), std::min(min.Y, p.Y)};
    return min;
  }
  TPlotPoint Max() const {
    TPlotPoint max = Corners[0];
    for (const TPlotPoint& p : Corners) max = {std::max(max.X, p.X), std::max(max.Y, p.Y)};
    return max;
  }
  bool operator==(const TPlotBox&) const = default;
};

}  // namespace nyplot

#endif
