// What the window draws over the plot: the line being measured and the
// point the cursor snaps to, and the labels a search found. It lies over
// the paint box, lets every mouse event through to it, and places its
// marks from plot points each time it paints, so they follow zoom, pan and
// turn.
#ifndef NYPLOT_APP_PLOT_OVERLAY_H
#define NYPLOT_APP_PLOT_OVERLAY_H

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "view/plot_point.h"
#include "view/snap_index.h"

namespace nyplot {

class TPlotOverlay : public QWidget {
  Q_OBJECT

 public:
  // The pixel of the paint box a plot point lands on; nothing without a plot.
  using TPixelOf = std::function<std::optional<std::array<double, 2>>(TPlotPoint)>;

  TPlotOverlay(QWidget* paintBox, TPixelOf pixelOf);

  // The line from `from` to `to`; only its start, or nothing.
  void SetMeasureLine(std::optional<TPlotPoint> from, std::optional<TPlotPoint> to);
  void SetSnapMark(std::optional<TSnapPoint> mark);
  // The labels found, `current` (or -1) among them outlined the strongest.
  void SetHits(std::vector<TPlotBox> boxes, int current);
  bool Empty() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QPointF> Pixel(TPlotPoint point) const;

  TPixelOf pixelOf_;
  std::optional<TPlotPoint> from_;
  std::optional<TPlotPoint> to_;
  std::optional<TSnapPoint> snap_;
  std::vector<TPlotBox> hits_;
  int current_ = -1;
};

}  // namespace nyplot

#endif
