// What the window shows about the plot besides the drawing: where the
// cursor is on the plot, the zoom, the plot's size, the point a measurement
// snaps to, the pens and the labels that hold a text.
#include <algorithm>
#include <cmath>

#include "platform/units.h"
#include "platform/windows1252.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

// A box brought into view fills at most this much of the window.
constexpr double kShownShare = 0.9;

}  // namespace

void TNyPlot::SetDisplayPixelsPerInch(double x, double y) {
  if (x > 0 && std::isfinite(x)) pixelsPerInchX_ = x;
  if (y > 0 && std::isfinite(y)) pixelsPerInchY_ = y;
}

// In true scale the display draws in hundredths of a millimetre, y up from
// its top edge; otherwise a device unit is a pixel.
std::array<double, 2> TNyPlot::DeviceOfPixel(double x, double y) const {
  if (!transform_.TrueScale()) return {x, y};
  return {x * kHiMetricPerInch / pixelsPerInchX_, -y * kHiMetricPerInch / pixelsPerInchY_};
}

std::array<double, 2> TNyPlot::PixelOfDevice(double x, double y) const {
  if (!transform_.TrueScale()) return {x, y};
  return {x * pixelsPerInchX_ / kHiMetricPerInch, -y * pixelsPerInchY_ / kHiMetricPerInch};
}

TViewTransform TNyPlot::ShownTransform() const {
  if (!layout_.Paged()) return transform_;
  return layout_.PageTransform(transform_, Header(), std::max<int32_t>(StartPage(), 1));
}

std::optional<TPlotPosition> TNyPlot::PlotPositionAt(TPoint pixel) const {
  if (!document_) return std::nullopt;
  const auto [dx, dy] = DeviceOfPixel(pixel.X, pixel.Y);
  TPlotPoint point;
  ShownTransform().Unmap(dx, dy, point.X, point.Y);
  if (!std::isfinite(point.X) || !std::isfinite(point.Y)) return std::nullopt;
  return PositionOf(point);
}

std::optional<std::array<double, 2>> TNyPlot::PixelAt(TPlotPoint point) const {
  if (!document_) return std::nullopt;
  double mx, my;
  ShownTransform().Map(point.X, point.Y, mx, my);
  return PixelOfDevice(mx, my);
}

double TNyPlot::ZoomPercent() const {
  if (!document_) return 0;
  // Pixels per plot unit, and what true size would take.
  const double pixelsX =
      std::fabs(transform_.ScaleX()) * (transform_.TrueScale() ? pixelsPerInchX_ / kHiMetricPerInch : 1);
  const double pixelsY =
      std::fabs(transform_.ScaleY()) * (transform_.TrueScale() ? pixelsPerInchY_ / kHiMetricPerInch : 1);
  const double trueX = pixelsPerInchX_ / kMmPerInch / kPlotUnitsPerMm;
  const double trueY = pixelsPerInchY_ / kMmPerInch / kPlotUnitsPerMm;
  const double percent = (pixelsX / trueX + pixelsY / trueY) * 50;
  return std::isfinite(percent) ? percent : 0;
}

void TNyPlot::ZoomToPercent(double percent) {
  const double now = ZoomPercent();
  if (!(now > 0)) return;
  const TRect client = Display() ? Display()->ClientRect() : TRect{};
  ZoomAt({(client.Left + client.Right) / 2, (client.Top + client.Bottom) / 2}, percent / now);
}

void TNyPlot::ZoomAt(TPoint pixel, double factor) {
  // True scale on the display is 1:1 and stays so.
  if (!PlotOpen() || transform_.TrueScale() || !(factor > 0) || !std::isfinite(factor)) return;
  // The part of the plot that fills the area after the zoom: the pixel
  // keeps its place within it, and the area's shape makes it fill the
  // area from its margins.
  const double margin = TViewTransform::kMargin;
  const double left = pixel.X - (pixel.X - margin) / factor;
  const double top = pixel.Y - (pixel.Y - margin) / factor;
  const auto device = [](double value) {
    return static_cast<int32_t>(std::clamp(std::nearbyint(value), -2147483648.0, 2147483647.0));
  };
  ZoomToRect({device(left), device(top), device(left + transform_.AreaWidth() / factor),
              device(top + transform_.AreaHeight() / factor)});
}

std::optional<TPlotPoint> TNyPlot::PlotSizeMm() const {
  if (!document_) return std::nullopt;
  const ObjectHeader& header = Header();
  return TPlotPoint{UnitsToMm(static_cast<double>(header.xMax) - header.xMin),
                    UnitsToMm(static_cast<double>(header.yMax) - header.yMin)};
}

void TNyPlot::PrepareSnapping() const {
  if (document_ && !snapIndex_) snapIndex_ = std::make_unique<TSnapIndex>(*document_);
}

std::optional<TSnapPoint> TNyPlot::SnapAt(TPoint pixel, double radiusPixels) const {
  const std::optional<TPlotPosition> at = PlotPositionAt(pixel);
  if (!at) return std::nullopt;
  PrepareSnapping();
  // How plot offsets near the cursor show on the screen: scaled, stretched
  // and turned as the view maps them.
  const TPlotPoint p = at->Units;
  const auto pixelOf = [this](double x, double y) { return PixelAt({x, y}).value_or(std::array<double, 2>{}); };
  const std::array<double, 2> origin = pixelOf(p.X, p.Y);
  const std::array<double, 2> alongX = pixelOf(p.X + 1, p.Y);
  const std::array<double, 2> alongY = pixelOf(p.X, p.Y + 1);
  const TLinearMap toPixels{alongX[0] - origin[0], alongY[0] - origin[0], alongX[1] - origin[1], alongY[1] - origin[1]};
  return snapIndex_->Nearest(p, toPixels, radiusPixels);
}

std::vector<TPenUse> TNyPlot::PensInUse() const {
  if (!document_) return {};
  return nyplot::PensInUse(*document_, settings_.Pens);
}

bool TNyPlot::PenHidden(int pen) const { return pen >= 0 && pen <= kLastPen && settings_.HiddenPens.test(pen); }

void TNyPlot::SetPenHidden(int pen, bool hidden) {
  if (pen < 0 || pen > kLastPen || PenHidden(pen) == hidden) return;
  settings_.HiddenPens.set(static_cast<std::size_t>(pen), hidden);
  SetChanged(true);
}

void TNyPlot::ShowAllPens() {
  if (settings_.HiddenPens.none()) return;
  settings_.HiddenPens.reset();
  SetChanged(true);
}

std::vector<TLabelHit> TNyPlot::FindLabels(const std::string& query) const {
  if (!document_) return {};
  // A text the label code page cannot hold is in no label.
  const std::optional<std::string> wanted = Utf8ToWindows1252(query);
  if (!wanted) return {};
  return nyplot::FindLabels(*document_, *wanted, DosCharset());
}

std::array<double, 4> TNyPlot::VisibleDeviceArea() const {
  const TRect client = Display() ? Display()->ClientRect() : TRect{};
  const auto [left, top] = DeviceOfPixel(client.Left, client.Top);
  const auto [right, bottom] = DeviceOfPixel(client.Right, client.Bottom);
  return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

bool TNyPlot::BringIntoView(const TPlotBox& box) {
  if (!PlotOpen()) return false;
  const TViewTransform shown = ShownTransform();
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const TPlotPoint& corner : box.Corners) {
    double mx, my;
    shown.Map(corner.X, corner.Y, mx, my);
    left = std::min(left, mx);
    right = std::max(right, mx);
    top = std::min(top, my);
    bottom = std::max(bottom, my);
  }
  const auto [areaLeft, areaTop, areaRight, areaBottom] = VisibleDeviceArea();
  if (!std::isfinite(left + right + top + bottom) || !(areaRight > areaLeft && areaBottom > areaTop)) return false;
  if (left >= areaLeft && right <= areaRight && top >= areaTop && bottom <= areaBottom) return false;

  const double areaWidth = areaRight - areaLeft, areaHeight = areaBottom - areaTop;
  const double middleX = (left + right) / 2, middleY = (top + bottom) / 2;
  const double overflow =
      std::max((right - left) / (areaWidth * kShownShare), (bottom - top) / (areaHeight * kShownShare));
  const auto device = [](double value) {
    return static_cast<int32_t>(std::clamp(std::nearbyint(value), -2147483648.0, 2147483647.0));
  };
  if (overflow > 1 && !transform_.TrueScale()) {
    // Zoomed out: the plot under a rectangle of the window's shape around
    // the box fills the window.
    const double halfWidth = areaWidth * overflow / 2, halfHeight = areaHeight * overflow / 2;
    ZoomToRect({device(middleX - halfWidth), device(middleY - halfHeight), device(middleX + halfWidth),
                device(middleY + halfHeight)});
    return true;
  }
  // Moved so that the box's middle comes to the window's middle.
  Pan({device(middleX - (areaLeft + areaRight) / 2), device((areaTop + areaBottom) / 2 - middleY)});
  return true;
}

}  // namespace nyplot
