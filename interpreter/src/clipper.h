// The soft-clip window (IW) at work: what of a line, an edge or a shape
// lies inside it. All in page plotter units.
#ifndef NYPLOT_CLIPPER_H
#define NYPLOT_CLIPPER_H

#include <algorithm>
#include <utility>

#include "coordinate_system.h"

namespace nyplot {

struct ClipRect {
  double x0, y0, x1, y1;  // x0 <= x1, y0 <= y1

  static ClipRect spanning(PointD a, PointD b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  bool contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  bool contains(const ClipRect& r) const { return r.x0 >= x0 && r.x1 <= x1 && r.y0 >= y0 && r.y1 <= y1; }
  bool overlaps(const ClipRect& r) const { return r.x0 <= x1 && r.x1 >= x0 && r.y0 <= y1 && r.y1 >= y0; }
  PointD clamped(PointD p) const { return {std::clamp(p.x, x0, x1), std::clamp(p.y, y0, y1)}; }
  // The part of this inside `limits`; where they do not meet, a rectangle
  // of no area on their nearest edge, which keeps x0 <= x1 and y0 <= y1.
  ClipRect within(const ClipRect& limits) const {
    const double nx0 = std::max(x0, limits.x0), ny0 = std::max(y0, limits.y0);
    return {nx0, ny0, std::max(nx0, std::min(x1, limits.x1)), std::max(ny0, std::min(y1, limits.y1))};
  }
};

// Cuts the segment a-b to the window; false when nothing of it is inside.
bool clip_segment(const ClipRect& window, PointD& a, PointD& b);

// A polygon edge, cut where it crosses the window's lines, with every
// piece outside pressed onto the window's border: the outline that comes
// out fills exactly the part of the polygon inside the window. Calls
// out(from, to, outside) for each piece in order.
template <class Out>
void clamp_edge(const ClipRect& window, PointD a, PointD b, Out out) {
  double cuts[6] = {0, 1, 1, 1, 1, 1};
  int count = 1;
  const auto cut_at = [&](double start, double delta, double line) {
    if (delta == 0) return;
    const double t = (line - start) / delta;
    if (t > 0 && t < 1) cuts[count++] = t;
  };
  const double dx = b.x - a.x, dy = b.y - a.y;
  cut_at(a.x, dx, window.x0);
  cut_at(a.x, dx, window.x1);
  cut_at(a.y, dy, window.y0);
  cut_at(a.y, dy, window.y1);
  cuts[count++] = 1;
  // At most six values: an insertion sort in place.
  for (int i = 1; i < count; ++i)
    for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  for (int i = 0; i + 1 < count; ++i) {
    const double t0 = cuts[i], t1 = cuts[i + 1];
    if (t1 <= t0) continue;
    const PointD p0{a.x + dx * t0, a.y + dy * t0}, p1{a.x + dx * t1, a.y + dy * t1};
    const double tm = (t0 + t1) / 2;
    const bool outside = !window.contains(a.x + dx * tm, a.y + dy * tm);
    out(window.clamped(p0), window.clamped(p1), outside);
  }
}

}  // namespace nyplot

#endif
