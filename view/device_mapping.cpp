// From plotter units to device integers for points, dots, circles and
// wedges; the segment mapping itself is inline in ny_plot.h.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "view/ny_plot.h"

namespace nyplot {

double TNyPlot::ViewRotation() const {
  // A view that was never turned draws upright, whatever the construction
  // value of Rotation is.
  return RotationActive ? Rotation : 0.0;
}

bool TNyPlot::CircleOffPage(double x, double y, double r) const {
  return ClipSegment(x - r, y - r, x + r, y + r);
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
