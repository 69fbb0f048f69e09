#include "view/snap_index.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nyplot {
namespace {

// The smallest stretch of the map over all directions: no offset of plot
// length d lies closer than this times d on the device.
double SmallestStretch(const TLinearMap& m) {
  // The smaller singular value, from the eigenvalues of the map's square.
  const double a = m.XX * m.XX + m.YX * m.YX;
  const double b = m.XX * m.XY + m.YX * m.YY;
  const double c = m.XY * m.XY + m.YY * m.YY;
  const double mean = (a + c) / 2;
  const double spread = std::sqrt(std::max(0.0, (a - c) * (a - c) / 4 + b * b));
  return std::sqrt(std::max(0.0, mean - spread));
}

double DeviceDistance(const TLinearMap& m, double dx, double dy) {
  return std::hypot(m.XX * dx + m.XY * dy, m.YX * dx + m.YY * dy);
}

}  // namespace

TSnapIndex::TSnapIndex(const TPlotDocument& document) {
  std::vector<TEntry>& points = points_;
  const auto add = [&points](int32_t x, int32_t y, TSnapKind kind) { points.push_back({x, y, kind}); };
  points.reserve(2 * document.Lines().size() + 4 * document.Rects().size() + document.Circles().size() +
                 3 * document.Wedges().size());
  for (const RectRecord& r : document.Rects()) {
    add(r.x1, r.y1, TSnapKind::Corner);
    add(r.x2, r.y1, TSnapKind::Corner);
    add(r.x2, r.y2, TSnapKind::Corner);
    add(r.x1, r.y2, TSnapKind::Corner);
  }
  for (const CircleRecord& c : document.Circles()) add(c.x, c.y, TSnapKind::Centre);
  for (const WedgeRecord& w : document.Wedges()) {
    add(w.x, w.y, TSnapKind::Centre);
    // Where the two radii meet the arc.
    for (const int32_t angle : {w.startAngle, w.endAngle}) {
      const double radians = static_cast<double>(angle) * std::numbers::pi / 180;
      const double x = std::nearbyint(w.x + w.radius * std::cos(radians));
      const double y = std::nearbyint(w.y + w.radius * std::sin(radians));
      if (std::fabs(x) < INT32_MAX && std::fabs(y) < INT32_MAX)
        add(static_cast<int32_t>(x), static_cast<int32_t>(y), TSnapKind::Corner);
    }
  }
  // A polygon run gives its vertices: each record's first point, up to the
  // record of line type 0 that closes it. A polyline's segments share their
  // ends: each joint is taken once.
  bool inPolygon = false;
  bool joined = false;
  int32_t lastX = 0, lastY = 0;
  for (const LineRecord& line : document.Lines()) {
    if (line.prefix.lineType >= kPolygonMarkerMin || inPolygon) {
      inPolygon = line.prefix.lineType >= kPolygonMarkerMin;
      joined = false;
      add(line.x1, line.y1, TSnapKind::Corner);
      continue;
    }
    if (!joined || line.x1 != lastX || line.y1 != lastY) add(line.x1, line.y1, TSnapKind::LineEnd);
    add(line.x2, line.y2, TSnapKind::LineEnd);
    lastX = line.x2;
    lastY = line.y2;
    joined = true;
  }
  // A place that is several things stays in as each: at the same distance
  // the search prefers a corner to a line end, that to a centre.
  points.shrink_to_fit();
  Build(0, points.size(), 0);
}

void TSnapIndex::Build(std::size_t first, std::size_t last, int depth) {
  // The recursion takes the lower half, the loop the upper one: the halves
  // are alike, so the depth is that of the tree.
  while (last - first > 1) {
    const std::size_t middle = first + (last - first) / 2;
    const bool byX = depth % 2 == 0;
    std::nth_element(points_.begin() + static_cast<std::ptrdiff_t>(first),
                     points_.begin() + static_cast<std::ptrdiff_t>(middle),
                     points_.begin() + static_cast<std::ptrdiff_t>(last),
                     [byX](const TEntry& a, const TEntry& b) { return byX ? a.X < b.X : a.Y < b.Y; });
    ++depth;
    Build(first, middle, depth);
    first = middle + 1;
  }
}

std::optional<TSnapPoint> TSnapIndex::Nearest(TPlotPoint at, const TLinearMap& toDevice, double radius) const {
  const double stretch = SmallestStretch(toDevice);
  if (!(stretch > 0) || !std::isfinite(stretch) || !(radius >= 0) || !std::isfinite(at.X) || !std::isfinite(at.Y))
    return std::nullopt;
  double best = radius;
  const TEntry* found = nullptr;
  // Depth-first, the side of the cursor first; the other side only when
  // its nearest possible point could beat the best so far.
  struct TRange {
    std::size_t First, Last;
    int Depth;
    double Bound;  // no entry of the range is closer than this
  };
  std::vector<TRange> pending;
  pending.reserve(64);
  pending.push_back({0, points_.size(), 0, 0});
  while (!pending.empty()) {
    const TRange range = pending.back();
    pending.pop_back();
    if (range.First >= range.Last || range.Bound > best) continue;
    const std::size_t middle = range.First + (range.Last - range.First) / 2;
    const TEntry& entry = points_[middle];
    const double distance = DeviceDistance(toDevice, entry.X - at.X, entry.Y - at.Y);
    // At the same distance a corner wins over a line end, that over a centre.
    if (distance < best || (distance == best && (!found || entry.Kind < found->Kind))) {
      best = distance;
      found = &entry;
    }
    if (range.Last - range.First == 1) continue;
    const bool byX = range.Depth % 2 == 0;
    const double across = byX ? at.X - entry.X : at.Y - entry.Y;
    const double farBound = std::max(range.Bound, stretch * std::fabs(across));
    const TRange lower{range.First, middle, range.Depth + 1, across < 0 ? range.Bound : farBound};
    const TRange upper{middle + 1, range.Last, range.Depth + 1, across < 0 ? farBound : range.Bound};
    // The far side is pushed first, so looked at last.
    pending.push_back(across < 0 ? upper : lower);
    pending.push_back(across < 0 ? lower : upper);
  }
  if (!found) return std::nullopt;
  return TSnapPoint{{static_cast<double>(found->X), static_cast<double>(found->Y)}, found->Kind};
}

}  // namespace nyplot
