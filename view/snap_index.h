// The points a measurement snaps to: the ends of lines, the corners of
// rectangles, polygons and wedges, the centres of circles and wedges. They
// are gathered once per document into a two-dimensional tree, so that the
// nearest one to the cursor is found in a few dozen steps however many
// there are, and the search measures distance as the screen shows it
// (scaled, stretched, turned).
#ifndef NYPLOT_VIEW_SNAP_INDEX_H
#define NYPLOT_VIEW_SNAP_INDEX_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "view/plot_document.h"
#include "view/plot_point.h"

namespace nyplot {

enum class TSnapKind : uint8_t {
  Corner,   // of a rectangle, a polygon or a wedge
  LineEnd,  // an end of a line
  Centre,   // of a circle or a wedge
};

struct TSnapPoint {
  TPlotPoint Point;
  TSnapKind Kind = TSnapKind::LineEnd;
};

// Plot offsets to device offsets: dx = XX px + XY py, dy = YX px + YY py.
struct TLinearMap {
  double XX = 1, XY = 0, YX = 0, YY = 1;
};

class TSnapIndex {
 public:
  explicit TSnapIndex(const TPlotDocument& document);

  // Points gathered (the joints of a polyline once).
  std::size_t Size() const { return points_.size(); }

  // The point nearest to `at` whose distance, taken through `toDevice`,
  // is at most `radius`; nothing when none is that close or the map
  // squashes a direction to nothing.
  std::optional<TSnapPoint> Nearest(TPlotPoint at, const TLinearMap& toDevice, double radius) const;

 private:
  struct TEntry {
    int32_t X, Y;
    TSnapKind Kind;
  };
  void Build(std::size_t first, std::size_t last, int depth);

  // The tree in place: each range's middle entry splits it, by x at even
  // depths and by y at odd ones.
  std::vector<TEntry> points_;
};

}  // namespace nyplot

#endif
