// From plotter units to device integers: the view rotation, the mapping,
// the page test and the rounding that every drawn point goes through.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr double kDeviceMax = 32767;
constexpr double kDeviceMin = -32768;

}  // namespace

int32_t TNyPlot::ToDevice(double value, bool& clamped) {
  if (std::isnan(value)) {
    clamped = true;
    return 0;
  }
  if (value > kDeviceMax) {
    clamped = true;
    return static_cast<int32_t>(kDeviceMax);
  }
  if (value < kDeviceMin) {
    clamped = true;
    return static_cast<int32_t>(kDeviceMin);
  }
  // The default floating-point rounding mode rounds halves to even.
  return static_cast<int32_t>(std::nearbyint(value));
}

double TNyPlot::ViewRotation() const {
  // A view that was never turned draws upright, whatever the construction
  // value of Rotation is.
  return RotationActive ? Rotation : 0.0;
}

bool TNyPlot::ClipSegment(double x1, double y1, double x2, double y2) const {
  if (!PagedView()) return false;
  return (x1 < 0 && x2 < 0) || (x1 > PageClipRight && x2 > PageClipRight) ||
         (y1 < PageClipLow && y2 < PageClipLow) || (y1 > PageClipHigh && y2 > PageClipHigh);
}

bool TNyPlot::CircleOffPage(double x, double y, double r) const {
  return ClipSegment(x - r, y - r, x + r, y + r);
}

void TNyPlot::MapReal(double x, double y, double& mx, double& my) const {
  if (RotationActive) {
    const auto& m = RotationMatrix;
    const double rx = x * m[0][0] + y * m[1][0] + m[2][0];
    y = x * m[0][1] + y * m[1][1] + m[2][1];
    x = rx;
  }
  mx = MapX(x);
  my = MapY(y);
}

bool TNyPlot::MapSegment(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2) const {
  double mx1, my1, mx2, my2;
  MapReal(x1, y1, mx1, my1);
  MapReal(x2, y2, mx2, my2);
  if (ClipSegment(mx1, my1, mx2, my2)) return false;
  bool clamped = false;
  p1 = {ToDevice(mx1, clamped), ToDevice(my1, clamped)};
  p2 = {ToDevice(mx2, clamped), ToDevice(my2, clamped)};
  return p1 != p2;
}

TPoint TNyPlot::MapPoint(double x, double y) const {
  double mx, my;
  MapReal(x, y, mx, my);
  bool clamped = false;
  return {ToDevice(mx, clamped), ToDevice(my, clamped)};
}

bool TNyPlot::MapDot(double x, double y, TPoint& p) const {
  double mx, my;
  MapReal(x, y, mx, my);
  if (ClipSegment(mx, my, mx, my)) return false;
  bool clamped = false;
  p = {ToDevice(mx, clamped), ToDevice(my, clamped)};
  return true;
}

bool TNyPlot::MapCircle(double x, double y, double r, TPoint& centre, int32_t& radius) const {
  double mx, my;
  MapReal(x, y, mx, my);
  const double mr = r * (ScaleX + std::abs(ScaleY)) * 0.5;
  if (PagedView() && CircleOffPage(mx, my, mr)) return false;
  bool clamped = false;
  centre = {ToDevice(mx, clamped), ToDevice(my, clamped)};
  radius = ToDevice(mr, clamped);
  return !clamped && radius != 0;
}

TNyPlot::TWedgeShape TNyPlot::WedgeGeometry(double x, double y, double radius, double startAngle,
                                            double endAngle) const {
  const TPoint centre = MapPoint(x, y);
  const double rho = std::max(ScaleX, ScaleY) * radius;
  const double r = std::trunc(rho);
  // The angles are the plot's: they turn with the view, and a device whose
  // y grows upwards (true scale) takes the sine's sign as it is.
  const double turn = ViewRotation();
  const double ySign = ScaleY < 0 ? -1.0 : 1.0;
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
