#include "view/ny_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/units.h"

namespace nyplot {
namespace {

// Cuts towards zero, held to what a device integer can take.
int32_t Trunc(double value) {
  if (std::isnan(value)) return 0;
  const double cut = std::trunc(value);
  if (cut <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (cut >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(cut);
}

}  // namespace

void TNyPlot::SetupRotation(double angle) {
  const double radians = angle * std::numbers::pi / 180.0;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  RotationMatrix = {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
  auto rotate = [this](double x, double y) {
    return std::pair{x * RotationMatrix[0][0] + y * RotationMatrix[1][0] + RotationMatrix[2][0],
                     x * RotationMatrix[0][1] + y * RotationMatrix[1][1] + RotationMatrix[2][1]};
  };
  const auto [x1, y1] = rotate(Header().xMin, Header().yMin);
  const auto [x2, y2] = rotate(Header().xMax, Header().yMax);
  OriginX = std::min(x1, x2);
  OriginY = std::min(y1, y2);
  FarX = std::max(x1, x2);
  FarY = std::max(y1, y2);
  WindowWidth = FarX - OriginX;
  WindowHeight = FarY - OriginY;
}

void TNyPlot::MeasureArea() {
  const bool exchange = RotationActive && QuarterTurn;
  if (Options().Contains(goOrigScale)) {
    SetDeviceMapMode(MM_HIMETRIC);
    AreaWidth = WindowWidth;
    AreaHeight = WindowHeight;
    return;
  }
  SetDeviceMapMode(MM_ANISOTROPIC);
  const TDisplay* window = DisplayWindow();
  const TRect client = window ? window->ClientRect() : TRect{};
  auto placed = [this](TRect rect) {
    if (Align().Vertical() == vaPosition) {
      rect.Top = PlacementRect().Top;
      rect.Bottom = PlacementRect().Bottom;
    }
    if (Align().Horizontal() == haPosition) {
      rect.Left = PlacementRect().Left;
      rect.Right = PlacementRect().Right;
    }
    return rect;
  };
  if (Options().Contains(goPrint)) {
    const TRect page = placed(OutputCanvas() ? OutputCanvas()->ClipRect() : TRect{});
    AreaWidth = static_cast<double>(page.Right) - page.Left - 2.0 * MarginX;
    AreaHeight = static_cast<double>(page.Bottom) - page.Top - 2.0 * MarginY;
    if (exchange) std::swap(AreaWidth, AreaHeight);
  } else if (Options().Contains(goScroll)) {
    ImageRect = client;
    AreaWidth = 10.0 * ImageRect.Right;
    AreaHeight = 10.0 * ImageRect.Bottom;
    if (exchange) std::swap(AreaWidth, AreaHeight);
  } else {
    ImageRect = placed(client);
    AreaWidth = static_cast<double>(ImageRect.Right) - ImageRect.Left - 2.0 * MarginX;
    AreaHeight = static_cast<double>(ImageRect.Bottom) - ImageRect.Top - 2.0 * MarginY;
  }
}

void TNyPlot::UpdateMapping() {
  if (RotationActive) {
    SetupRotation(Rotation);
  } else {
    WindowWidth = static_cast<double>(Header().xMax) - Header().xMin;
    WindowHeight = static_cast<double>(Header().yMax) - Header().yMin;
    OriginX = Header().xMin;
    OriginY = Header().yMin;
    FarX = Header().xMax;
    FarY = Header().yMax;
  }
  MeasureArea();
  FitToArea(WindowWidth, WindowHeight);
  FitScaleX = ScaleX;
  FitScaleY = ScaleY;
  SetZoomField(1.0);
  FitMeanScale = (std::fabs(ScaleY) + ScaleX) * 0.5;
}

void TNyPlot::FitToArea(double& width, double& height) {
  const double a = AreaWidth;
  const double b = AreaHeight;
  // An area of no size, or a negative one (a display no larger than its
  // margins), has nothing to fit into.
  if (a <= 0 || b <= 0) return;
  if (width <= 0) width = 1;
  if (height <= 0) height = 1;
  if (FitScaleX <= 0) FitScaleX = 1;
  if (FitScaleY <= 0) FitScaleY = 1;
  OffsetY = Align().Vertical() == vaPosition ? PlacementRect().Top : MarginY;
  OffsetX = Align().Horizontal() == haPosition ? PlacementRect().Left : MarginX;

  if (DeviceMapMode() == MM_HIMETRIC) {
    // One plot unit (0.025 mm) is 2.5 hundredths of a millimetre; a print
    // at 1:s draws it s times smaller.
    const double shrink = Options().Contains(goPrint) ? ShrinkFactor() : 1.0;
    ScaleX = kHiMetricPerPlotUnit / shrink;
    ScaleY = -kHiMetricPerPlotUnit / shrink;
    height = 0;
    OffsetX = 25 * MarginX;
    OffsetY = 25 * MarginY;
    SetZoomField(1.0);
    return;
  }

  if (MapMode() == mmIsotropic) {
    const double areaShape = b / a;
    const double windowShape = height / width;
    if (areaShape == windowShape) {
      ScaleX = ScaleY = b / height;
      SetZoomField(ScaleX / FitScaleX);
    } else if (areaShape < windowShape) {
      // The printer reports its page in the orientation it prints, so a
      // landscape page keeps the plot's shape like any other area.
      ScaleY = b / height;
      ScaleX = b / height;
      const double drawnWidth = b / windowShape;
      switch (Align().Horizontal()) {
        case haLeft: break;
        case haCenter: OffsetX = Trunc((a - drawnWidth) * 0.5) + MarginX; break;
        case haRight: OffsetX = Trunc(a - drawnWidth) + MarginX; break;
        case haPosition: OffsetX = PlacementRect().Left; break;
      }
      ImageRect.Left = OffsetX - MarginX;
      ImageRect.Right = Trunc(drawnWidth);
      SetZoomField(ScaleY / FitScaleY);
    } else {
      ScaleX = a / width;
      ScaleY = ScaleX;
      const double overlap = a * (windowShape - areaShape);
      switch (Align().Vertical()) {
        case vaTop: OffsetY = Trunc(overlap) + MarginY; break;
        case vaCenter: OffsetY = Trunc(overlap * 0.5) + MarginY; break;
        case vaBottom: break;
        case vaPosition: OffsetY = Trunc(overlap * 0.5) + PlacementRect().Top; break;
      }
      ImageRect.Top = OffsetY - MarginY;
      ImageRect.Bottom = Trunc(windowShape * a);
      SetZoomField(ScaleX / FitScaleX);
    }
  } else if (MapMode() == mmAnisotropic) {
    ScaleX = a / width;
    ScaleY = b / height;
    SetZoomField((ScaleX + ScaleY) / (FitScaleX + FitScaleY));
  }
}

void TNyPlot::SetRotation(double angle) {
  RotationActive = angle != 0;
  QuarterTurn = RotationActive && ((angle > 45 && angle < 135) || (angle > 225 && angle < 315));
  if (angle == Rotation) return;
  Rotation = angle;
  Changed = true;
  ZoomAll();
}

TPoint TNyPlot::DisplaySizeForDrawing() const {
  // Held to what a device coordinate can take, as a damaged plot's
  // extents could ask for more.
  const auto side = [](double extent, int32_t margin) {
    const double rounded = std::nearbyint(extent);
    return static_cast<int32_t>(rounded >= 0 ? std::min(rounded, kDeviceMax) : 0) + 2 * margin;
  };
  return {side(WindowWidth * ScaleX, MarginX), side(WindowHeight * std::fabs(ScaleY), MarginY)};
}

void TNyPlot::ZoomAll() {
  const double keptScaleX = ScaleX;
  const double keptScaleY = ScaleY;
  Changed = Changed || Zoomed || Panned;
  Zoomed = false;
  Panned = false;
  UpdateMapping();
  if (std::fabs(keptScaleX - ScaleX) > 0.001 || std::fabs(keptScaleY - ScaleY) > 0.001) Changed = true;
}

void TNyPlot::ZoomToRect(TRect rect) {
  if (!PlotOpen()) return;
  const double left = std::min(static_cast<double>(rect.Left), static_cast<double>(rect.Right)) - OffsetX;
  const double right = std::max(static_cast<double>(rect.Left), static_cast<double>(rect.Right)) - OffsetX;
  const double top = std::min(static_cast<double>(rect.Top), static_cast<double>(rect.Bottom)) - OffsetY;
  const double bottom = std::max(static_cast<double>(rect.Top), static_cast<double>(rect.Bottom)) - OffsetY;
  const double w = right - left;
  const double h = bottom - top;
  if (w > 0 && h > 0) {
    if (ScaleX <= 0) ScaleX = 1;
    if (ScaleY <= 0) ScaleY = 1;
    WindowWidth = w / ScaleX;
    WindowHeight = h / ScaleY;
    OriginX += left / ScaleX;
    OriginY += (AreaHeight - bottom) / ScaleY;
    double width = WindowWidth;
    double height = WindowHeight;
    FitToArea(width, height);
  }
  Zoomed = true;
  CurrentWidth = 0;
  Changed = true;
}

void TNyPlot::Pan(TPoint delta) {
  if (!PlotOpen()) return;
  OriginX += delta.X / ScaleX;
  OriginY += delta.Y / ScaleY;
  Panned = true;
  Changed = true;
}

}  // namespace nyplot
