#include "view/device_mapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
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

std::optional<TFixedPointMapping::TAxis> TFixedPointMapping::TAxis::Of(long double a, long double b,
                                                                       long double magnitude) {
  // Scales far from a pixel per plot unit, offsets beyond any picture and
  // values that are not numbers take the floating-point road.
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(magnitude)) return std::nullopt;
  if (std::fabs(a) < 0x1p-20L || std::fabs(a) > 0x1p20L || std::fabs(b) > 0x1p40L) return std::nullopt;
  TAxis axis;
  // As many fraction bits as keep the scale within 62 bits.
  int exponent = 0;
  std::frexp(a, &exponent);  // |a| < 2^exponent
  axis.Shift = std::min(72, 61 - exponent);
  const long double unit = std::ldexp(1.0L, axis.Shift);
  axis.Scale = static_cast<int64_t>(std::llround(a * unit));
  axis.Offset = static_cast<__int128>(std::nearbyint(std::ldexp(b, axis.Shift)));
  // How far the two results may lie apart: the fixed point's rounding of
  // a and b for any 32-bit coordinate, the long double's of b, and the
  // double's at every step of the floating-point mapping, each bounded by
  // the magnitudes involved with room to spare.
  const long double fixedError = std::ldexp(1.0L, 32 - axis.Shift) + std::ldexp(1.0L, 1 - axis.Shift) +
                                 magnitude * 0x1p-60L;
  const long double floatError = magnitude * 0x1p-48L;
  const long double margin = std::ceil((fixedError + floatError) * unit);
  if (!(margin < std::ldexp(1.0L, axis.Shift - 2))) return std::nullopt;
  axis.Margin = static_cast<int64_t>(margin);
  return axis;
}

std::optional<TFixedPointMapping> TFixedPointMapping::For(const TViewTransform& transform,
                                                          const std::optional<TPageLimits>& page) {
  if (page || transform.RotationActive()) return std::nullopt;
  // The terms of TViewTransform::MapX and MapY, gathered into a * v + b.
  const long double sx = transform.ScaleX(), sy = transform.ScaleY();
  const long double ox = transform.OriginX(), oy = transform.OriginY();
  const long double tx = transform.TileOffsetX(), ty = transform.TileOffsetY();
  const long double dx = transform.OffsetX(), dy = transform.OffsetY();
  const long double areaHeight = transform.AreaHeight(), windowHeight = transform.WindowHeight();
  constexpr long double kLargestCoordinate = 0x1p31L;
  const long double bx = dx - (ox + tx) * sx;
  const long double magnitudeX = std::fabs(sx) * (kLargestCoordinate + std::fabs(ox) + std::fabs(tx)) + std::fabs(dx);
  long double by, magnitudeY;
  if (transform.TrueScale()) {
    by = (oy + areaHeight + windowHeight - ty) * sy - dy;
    magnitudeY = std::fabs(sy) * (kLargestCoordinate + std::fabs(oy) + std::fabs(areaHeight) +
                                  std::fabs(windowHeight) + std::fabs(ty)) +
                 std::fabs(dy);
  } else {
    by = areaHeight + dy + oy * sy;
    magnitudeY = std::fabs(sy) * (kLargestCoordinate + std::fabs(oy)) + std::fabs(areaHeight) + std::fabs(dy);
  }
  const std::optional<TAxis> x = TAxis::Of(sx, bx, magnitudeX), y = TAxis::Of(-sy, by, magnitudeY);
  if (!x || !y) return std::nullopt;
  TFixedPointMapping mapping;
  mapping.x_ = *x;
  mapping.y_ = *y;
  // The terms above are the transform's own: should it ever map otherwise,
  // a few points tell, and the floating-point road stays.
  const TDeviceMapper mapper(transform, page);
  for (const int32_t v : {0, 1, -1, 777, -4093, 10007, 65536, -1000003, 16777213}) {
    const TPoint expected = mapper.MapPoint(v, v / 3 - 5);
    TPoint device;
    if (mapping.Map(v, v / 3 - 5, device) && device != expected) return std::nullopt;
  }
  return mapping;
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
