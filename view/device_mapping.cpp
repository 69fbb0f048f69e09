#include "view/device_mapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace nyplot {
namespace {

// Which side of one edge of the device range a point lies on, and where a
// segment crosses that edge.
struct TRangeEdge {
  int Axis;  // 0: x, 1: y
  double Limit;
  bool Below;  // inside is below the limit

  bool Inside(const TRealPoint& p) const { return Below ? p[Axis] <= Limit : p[Axis] >= Limit; }
  TRealPoint Crossing(const TRealPoint& a, const TRealPoint& b) const {
    const double t = (Limit - a[Axis]) / (b[Axis] - a[Axis]);
    TRealPoint p{a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t};
    p[Axis] = Limit;
    return p;
  }
};

constexpr std::array<TRangeEdge, 4> kRangeEdges = {
    {{0, kDeviceMin, false}, {0, kDeviceMax, true}, {1, kDeviceMin, false}, {1, kDeviceMax, true}}};

// Rounded and held to the device range, whether or not it was beyond it.
TPoint Rounded(const TRealPoint& p) {
  bool clamped = false;
  return {TDeviceMapper::ToDevice(p[0], clamped), TDeviceMapper::ToDevice(p[1], clamped)};
}

}  // namespace

bool TDeviceMapper::CutToDeviceRange(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2) {
  TRealPoint a{x1, y1}, b{x2, y2};
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  for (const TRangeEdge& edge : kRangeEdges) {
    const bool aInside = edge.Inside(a), bInside = edge.Inside(b);
    if (!aInside && !bInside) return false;
    if (!aInside) a = edge.Crossing(a, b);
    if (!bInside) b = edge.Crossing(a, b);
  }
  p1 = Rounded(a);
  p2 = Rounded(b);
  return true;
}

std::vector<TPoint> TDeviceMapper::CutToDeviceRange(const std::vector<std::array<double, 2>>& polygon) {
  // Edge by edge, the part of the polygon on the inner side of it.
  std::vector<TRealPoint> ring(polygon.begin(), polygon.end());
  std::vector<TRealPoint> cut;
  for (const TRangeEdge& edge : kRangeEdges) {
    cut.clear();
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const TRealPoint& from = ring[(i + ring.size() - 1) % ring.size()];
      const TRealPoint& to = ring[i];
      if (edge.Inside(to)) {
        if (!edge.Inside(from)) cut.push_back(edge.Crossing(from, to));
        cut.push_back(to);
      } else if (edge.Inside(from)) {
        cut.push_back(edge.Crossing(from, to));
      }
    }
    ring.swap(cut);
  }
  std::vector<TPoint> points;
  points.reserve(ring.size());
  for (const TRealPoint& p : ring) points.push_back(Rounded(p));
  return points;
}

TPoint TDeviceMapper::MapPoint(double x, double y) const {
  double mx, my;
  transform_.Map(x, y, mx, my);
  return Rounded({mx, my});
}

bool TDeviceMapper::MapDot(double x, double y, TPoint& p) const {
  double mx, my;
  transform_.Map(x, y, mx, my);
  if (OffPage(mx, my, mx, my)) return false;
  p = Rounded({mx, my});
  return true;
}

bool TDeviceMapper::MapCircle(double x, double y, double r, TPoint& centre, int32_t& radius) const {
  double mx, my;
  transform_.Map(x, y, mx, my);
  const double mr = r * (transform_.ScaleX() + std::abs(transform_.ScaleY())) * 0.5;
  if (OffPage(mx - mr, my - mr, mx + mr, my + mr)) return false;
  // A circle whose box the device range does not hold cannot be drawn
  // without bending it; it lies far beyond any picture.
  bool clamped = false;
  ToDevice(mx - mr, clamped);
  ToDevice(mx + mr, clamped);
  ToDevice(my - mr, clamped);
  ToDevice(my + mr, clamped);
  centre = {ToDevice(mx, clamped), ToDevice(my, clamped)};
  radius = ToDevice(mr, clamped);
  return !clamped && radius != 0;
}

TDeviceMapper::TWedgeShape TDeviceMapper::WedgeGeometry(double x, double y, double radius, double startAngle,
                                                        double endAngle) const {
  const TPoint centre = MapPoint(x, y);
  const double rho = std::max(transform_.ScaleX(), transform_.ScaleY()) * radius;
  const double r = std::trunc(rho);
  // The angles are the plot's: they turn with the view, and a device whose
  // y grows upwards (true scale) takes the sine's sign as it is.
  const double turn = transform_.TurnDegrees();
  const double ySign = transform_.ScaleY() < 0 ? -1.0 : 1.0;
  auto onCircle = [&](double angle) {
    const double radians = (angle + turn) * std::numbers::pi / 180.0;
    const double dx = std::trunc(std::cos(radians) * rho);
    const double dy = std::trunc(std::sin(radians) * rho);
    bool clamped = false;
    return TPoint{ToDevice(centre.X + dx, clamped), ToDevice(centre.Y - ySign * dy, clamped)};
  };
  bool clamped = false;
  const TRect box{ToDevice(centre.X - r, clamped), ToDevice(centre.Y + r, clamped), ToDevice(centre.X + r, clamped),
                  ToDevice(centre.Y - r, clamped)};
  return {box, onCircle(startAngle), onCircle(endAngle)};
}

}  // namespace nyplot
