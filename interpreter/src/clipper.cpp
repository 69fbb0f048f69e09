#include "clipper.h"

namespace nyplot {

// Liang and Barsky's parametric clip: the part of a + t (b - a), 0 <= t <= 1,
// that every window edge keeps.
bool clip_segment(const ClipRect& window, PointD& a, PointD& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0, t1 = 1;
  const auto keep = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
    return true;
  };
  if (!keep(-dx, a.x - window.x0) || !keep(dx, window.x1 - a.x) || !keep(-dy, a.y - window.y0) ||
      !keep(dy, window.y1 - a.y))
    return false;
  const PointD start = a;
  if (t1 < 1) b = {start.x + t1 * dx, start.y + t1 * dy};
  if (t0 > 0) a = {start.x + t0 * dx, start.y + t0 * dy};
  return true;
}

}  // namespace nyplot
