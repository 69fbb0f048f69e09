#include "coordinate_system.h"

#include <algorithm>
#include <cmath>

#include "exact_equality.h"

namespace nyplot {

PointD CoordinateSystem::to_page(double x, double y) const {
  // The rotated system keeps the page in its first quadrant: its origin
  // moves to the page corner that the turn brings to its lower left.
  switch (rotation_) {
    case 90: return {pageWidth_ - y, x};
    case 180: return {pageWidth_ - x, pageHeight_ - y};
    case 270: return {y, pageHeight_ - x};
    default: return {x, y};
  }
}

// A field added to either must be compared below too.
static_assert(sizeof(ScaleRequest) == 56 && sizeof(CoordinateSystem) == 152);

bool CoordinateSystem::same_as(const CoordinateSystem& o) const {
  const ScaleRequest& r = request_;
  const ScaleRequest& q = o.request_;
  return same_values(pageWidth_, o.pageWidth_, pageHeight_, o.pageHeight_, rotation_, o.rotation_, pageGiven_,
                     o.pageGiven_, p1x_, o.p1x_, p1y_, o.p1y_, p2x_, o.p2x_, p2y_, o.p2y_, scaling_, o.scaling_, ax_,
                     o.ax_, bx_, o.bx_, ay_, o.ay_, by_, o.by_) &&
         same_values(r.type, q.type, r.xMin, q.xMin, r.xMax, q.xMax, r.yMin, q.yMin, r.yMax, q.yMax, r.left, q.left,
                     r.bottom, q.bottom);
}

double CoordinateSystem::p1_p2_diagonal() const { return std::hypot(p2x_ - p1x_, p2y_ - p1y_); }

PointD CoordinateSystem::from_page(double x, double y) const {
  switch (rotation_) {
    case 90: return {y, pageWidth_ - x};
    case 180: return {pageWidth_ - x, pageHeight_ - y};
    case 270: return {pageHeight_ - y, x};
    default: return {x, y};
  }
}

void CoordinateSystem::set_scale(const ScaleRequest& request) {
  request_ = request;
  scaling_ = true;
  apply_scale();
}

void CoordinateSystem::apply_scale() {
  if (!scaling_) return;
  const ScaleRequest& r = request_;
  if (r.type == 2) {
    // Point factor: user (xMin, yMin) sits on P1, the factors are plotter
    // units per user unit.
    ax_ = r.xMax;
    ay_ = r.yMax;
    bx_ = p1x_ - ax_ * r.xMin;
    by_ = p1y_ - ay_ * r.yMin;
    return;
  }
  ax_ = (p2x_ - p1x_) / (r.xMax - r.xMin);
  ay_ = (p2y_ - p1y_) / (r.yMax - r.yMin);
  bx_ = p1x_ - ax_ * r.xMin;
  by_ = p1y_ - ay_ * r.yMin;
  if (r.type != 1) return;
  // Isotropic: the smaller factor on both axes, and the user area placed
  // in the room it leaves by the left and bottom shares.
  const double factor = std::min(std::fabs(ax_), std::fabs(ay_));
  const double sx = ax_ < 0 ? -factor : factor, sy = ay_ < 0 ? -factor : factor;
  const double roomX = std::fabs(p2x_ - p1x_) - std::fabs(r.xMax - r.xMin) * factor;
  const double roomY = std::fabs(p2y_ - p1y_) - std::fabs(r.yMax - r.yMin) * factor;
  const double left = std::clamp(r.left, 0.0, 100.0) / 100, bottom = std::clamp(r.bottom, 0.0, 100.0) / 100;
  // The user area's low corner on the page, whichever way the axes run.
  const double lowX = std::min(p1x_, p2x_) + roomX * left;
  const double lowY = std::min(p1y_, p2y_) + roomY * bottom;
  ax_ = sx;
  ay_ = sy;
  bx_ = (sx > 0 ? lowX : lowX + std::fabs(r.xMax - r.xMin) * factor) - sx * r.xMin;
  by_ = (sy > 0 ? lowY : lowY + std::fabs(r.yMax - r.yMin) * factor) - sy * r.yMin;
}

// P1 and P2 never share a coordinate: the plotter moves P2 one unit on.
void CoordinateSystem::keep_p1_p2_apart() {
  if (p2x_ == p1x_) p2x_ += 1;
  if (p2y_ == p1y_) p2y_ += 1;
}

void CoordinateSystem::set_p1(double x, double y) {
  p2x_ += x - p1x_;
  p2y_ += y - p1y_;
  p1x_ = x;
  p1y_ = y;
  apply_scale();
}

void CoordinateSystem::set_p1_p2(double x1, double y1, double x2, double y2) {
  p1x_ = x1;
  p1y_ = y1;
  p2x_ = x2;
  p2y_ = y2;
  keep_p1_p2_apart();
  apply_scale();
}

void CoordinateSystem::default_p1_p2() {
  if (pageGiven_) return set_p1_p2(0, 0, rotated_width(), rotated_height());
  // The plotter's own P1 and P2, as the turned system sees them.
  const PointD a = from_page(kDefaultP1x, kDefaultP1y), b = from_page(kDefaultP2x, kDefaultP2y);
  set_p1_p2(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

PointD CoordinateSystem::rotate(int degrees, PointD pen) {
  const PointD onPage = to_page(pen.x, pen.y);
  rotation_ = degrees;
  // P1 and P2 keep their numbers and so turn with the system.
  apply_scale();
  return from_page(onPage.x, onPage.y);
}

void CoordinateSystem::set_page(double length, double width) {
  pageWidth_ = std::max(length, width);
  pageHeight_ = std::min(length, width);
  pageGiven_ = true;
  default_p1_p2();
}

}  // namespace nyplot
