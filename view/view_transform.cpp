#include "view/view_transform.h"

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

void TViewTransform::SetAlignment(THorizAlignment horizontal, TVertAlignment vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

bool TViewTransform::QuarterTurn() const {
  if (!turned_) return false;
  const double angle = *rotation_;
  return (angle > 45 && angle < 135) || (angle > 225 && angle < 315);
}

void TViewTransform::SetupRotation(double angle, const ObjectHeader& extents) {
  const double radians = angle * std::numbers::pi / 180.0;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  rotationMatrix_ = {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
  auto rotate = [this](double x, double y) {
    return std::pair{x * rotationMatrix_[0][0] + y * rotationMatrix_[1][0] + rotationMatrix_[2][0],
                     x * rotationMatrix_[0][1] + y * rotationMatrix_[1][1] + rotationMatrix_[2][1]};
  };
  // Only the two corners: exact for the quarter turns the window offers.
  const auto [x1, y1] = rotate(extents.xMin, extents.yMin);
  const auto [x2, y2] = rotate(extents.xMax, extents.yMax);
  originX_ = std::min(x1, x2);
  originY_ = std::min(y1, y2);
  windowWidth_ = std::max(x1, x2) - originX_;
  windowHeight_ = std::max(y1, y2) - originY_;
}

TRect TViewTransform::Placed(TRect rect) const {
  if (vertical_ == vaPosition) {
    rect.Top = placement_.Top;
    rect.Bottom = placement_.Bottom;
  }
  if (horizontal_ == haPosition) {
    rect.Left = placement_.Left;
    rect.Right = placement_.Right;
  }
  return rect;
}

void TViewTransform::MeasureArea(const TFitTarget& target) {
  const bool exchange = QuarterTurn();
  shrink_ = target.Shrink;
  switch (target.Kind) {
    case TFitTarget::TKind::TrueScale:
      deviceMapMode_ = MM_HIMETRIC;
      areaWidth_ = windowWidth_;
      areaHeight_ = windowHeight_;
      return;
    case TFitTarget::TKind::Page: {
      deviceMapMode_ = MM_ANISOTROPIC;
      const TRect page = Placed(target.Rect);
      areaWidth_ = static_cast<double>(page.Right) - page.Left - 2.0 * kMargin;
      areaHeight_ = static_cast<double>(page.Bottom) - page.Top - 2.0 * kMargin;
      if (exchange) std::swap(areaWidth_, areaHeight_);
      return;
    }
    case TFitTarget::TKind::Scroll:
      deviceMapMode_ = MM_ANISOTROPIC;
      imageRect_ = target.Rect;
      areaWidth_ = 10.0 * imageRect_.Right;
      areaHeight_ = 10.0 * imageRect_.Bottom;
      if (exchange) std::swap(areaWidth_, areaHeight_);
      return;
    case TFitTarget::TKind::Display:
      deviceMapMode_ = MM_ANISOTROPIC;
      imageRect_ = Placed(target.Rect);
      areaWidth_ = static_cast<double>(imageRect_.Right) - imageRect_.Left - 2.0 * kMargin;
      areaHeight_ = static_cast<double>(imageRect_.Bottom) - imageRect_.Top - 2.0 * kMargin;
      return;
  }
}

void TViewTransform::FitWhole(const ObjectHeader& extents, const TFitTarget& target) {
  if (turned_) {
    SetupRotation(*rotation_, extents);
  } else {
    windowWidth_ = static_cast<double>(extents.xMax) - extents.xMin;
    windowHeight_ = static_cast<double>(extents.yMax) - extents.yMin;
    originX_ = extents.xMin;
    originY_ = extents.yMin;
  }
  MeasureArea(target);
  FitToArea(windowWidth_, windowHeight_);
  fitScaleX_ = scaleX_;
  fitScaleY_ = scaleY_;
  zoom_ = 1.0;
  fitMeanScale_ = MeanScale();
}

double TViewTransform::MeanScale() const { return (std::fabs(scaleY_) + scaleX_) * 0.5; }

void TViewTransform::FitToArea(double& width, double& height) {
  const double a = areaWidth_;
  const double b = areaHeight_;
  // An area of no size, or a negative one (a display no larger than its
  // margins), has nothing to fit into.
  if (a <= 0 || b <= 0) return;
  if (width <= 0) width = 1;
  if (height <= 0) height = 1;
  if (fitScaleX_ <= 0) fitScaleX_ = 1;
  if (fitScaleY_ <= 0) fitScaleY_ = 1;
  offsetY_ = vertical_ == vaPosition ? placement_.Top : kMargin;
  offsetX_ = horizontal_ == haPosition ? placement_.Left : kMargin;

  if (deviceMapMode_ == MM_HIMETRIC) {
    // One plot unit (0.025 mm) is 2.5 hundredths of a millimetre; a print
    // at 1:s draws it s times smaller.
    scaleX_ = kHiMetricPerPlotUnit / shrink_;
    scaleY_ = -kHiMetricPerPlotUnit / shrink_;
    height = 0;
    offsetX_ = 25 * kMargin;
    offsetY_ = 25 * kMargin;
    zoom_ = 1.0;
    return;
  }

  if (mapMode_ == mmIsotropic) {
    const double areaShape = b / a;
    const double windowShape = height / width;
    if (areaShape == windowShape) {
      scaleX_ = scaleY_ = b / height;
      zoom_ = scaleX_ / fitScaleX_;
    } else if (areaShape < windowShape) {
      // The printer reports its page in the orientation it prints, so a
      // landscape page keeps the plot's shape like any other area.
      scaleY_ = b / height;
      scaleX_ = b / height;
      const double drawnWidth = b / windowShape;
      switch (horizontal_) {
        case haLeft: break;
        case haCenter: offsetX_ = SaturatedAdd(Trunc((a - drawnWidth) * 0.5), kMargin); break;
        case haRight: offsetX_ = SaturatedAdd(Trunc(a - drawnWidth), kMargin); break;
        case haPosition: offsetX_ = placement_.Left; break;
      }
      imageRect_.Left = SaturatedAdd(offsetX_, -kMargin);
      imageRect_.Right = Trunc(drawnWidth);
      zoom_ = scaleY_ / fitScaleY_;
    } else {
      scaleX_ = a / width;
      scaleY_ = scaleX_;
      const double overlap = a * (windowShape - areaShape);
      switch (vertical_) {
        case vaTop: offsetY_ = SaturatedAdd(Trunc(overlap), kMargin); break;
        case vaCenter: offsetY_ = SaturatedAdd(Trunc(overlap * 0.5), kMargin); break;
        case vaBottom: break;
        case vaPosition: offsetY_ = SaturatedAdd(Trunc(overlap * 0.5), placement_.Top); break;
      }
      imageRect_.Top = SaturatedAdd(offsetY_, -kMargin);
      imageRect_.Bottom = Trunc(windowShape * a);
      zoom_ = scaleX_ / fitScaleX_;
    }
  } else if (mapMode_ == mmAnisotropic) {
    scaleX_ = a / width;
    scaleY_ = b / height;
    zoom_ = (scaleX_ + scaleY_) / (fitScaleX_ + fitScaleY_);
  }
}

bool TViewTransform::ZoomAll(const ObjectHeader& extents, const TFitTarget& target) {
  const double keptScaleX = scaleX_;
  const double keptScaleY = scaleY_;
  const bool moved = zoomed_ || panned_;
  zoomed_ = false;
  panned_ = false;
  FitWhole(extents, target);
  return moved || std::fabs(keptScaleX - scaleX_) > 0.001 || std::fabs(keptScaleY - scaleY_) > 0.001;
}

void TViewTransform::SetZoom(double zoom, const ObjectHeader& extents, const TFitTarget& target) {
  FitWhole(extents, target);
  scaleX_ *= zoom;
  scaleY_ *= zoom;
  zoom_ = zoom;
}

void TViewTransform::ZoomToRect(TRect rect) {
  const double left = std::min(static_cast<double>(rect.Left), static_cast<double>(rect.Right)) - offsetX_;
  const double right = std::max(static_cast<double>(rect.Left), static_cast<double>(rect.Right)) - offsetX_;
  const double top = std::min(static_cast<double>(rect.Top), static_cast<double>(rect.Bottom)) - offsetY_;
  const double bottom = std::max(static_cast<double>(rect.Top), static_cast<double>(rect.Bottom)) - offsetY_;
  const double w = right - left;
  const double h = bottom - top;
  if (w > 0 && h > 0) {
    if (scaleX_ <= 0) scaleX_ = 1;
    if (scaleY_ <= 0) scaleY_ = 1;
    windowWidth_ = w / scaleX_;
    windowHeight_ = h / scaleY_;
    originX_ += left / scaleX_;
    originY_ += (areaHeight_ - bottom) / scaleY_;
    double width = windowWidth_;
    double height = windowHeight_;
    FitToArea(width, height);
  }
  zoomed_ = true;
}

void TViewTransform::Pan(TPoint delta) {
  originX_ += delta.X / scaleX_;
  originY_ += delta.Y / scaleY_;
  panned_ = true;
}

void TViewTransform::FitWindowInto(double areaWidth, double areaHeight) {
  areaWidth_ = areaWidth;
  areaHeight_ = areaHeight;
  double width = windowWidth_;
  double height = windowHeight_;
  FitToArea(width, height);
}

bool TViewTransform::SetRotation(double angle, const ObjectHeader& extents, const TFitTarget& target) {
  if (rotation_ == angle) return false;
  rotation_ = angle;
  turned_ = angle != 0;
  ZoomAll(extents, target);
  return true;
}

void TViewTransform::SetTileOffset(double x, double y) {
  tileOffsetX_ = x;
  tileOffsetY_ = y;
}

void TViewTransform::SetOffset(int32_t x, int32_t y) {
  offsetX_ = x;
  offsetY_ = y;
}

double TViewTransform::PlotX(double deviceX) const { return (deviceX - offsetX_) / scaleX_ + originX_ + tileOffsetX_; }

double TViewTransform::PlotY(double deviceY) const {
  if (deviceMapMode_ == MM_HIMETRIC)
    return originY_ + areaHeight_ + windowHeight_ - tileOffsetY_ - (deviceY + offsetY_) / scaleY_;
  return originY_ + (areaHeight_ + offsetY_ - deviceY) / scaleY_;
}

void TViewTransform::Unmap(double mx, double my, double& x, double& y) const {
  x = PlotX(mx);
  y = PlotY(my);
  if (!RotationActive()) return;
  // The turn back: the rotation's transpose.
  const auto& m = rotationMatrix_;
  const double rx = x - m[2][0], ry = y - m[2][1];
  x = rx * m[0][0] + ry * m[0][1];
  y = rx * m[1][0] + ry * m[1][1];
}

std::optional<TRect> TViewTransform::DrawingBox() const {
  if (TrueScale()) return std::nullopt;
  const TPoint size = DrawingSize();
  // The visible window's lower left corner lands at (OffsetX, AreaHeight +
  // OffsetY); the picture reaches a margin beyond it on every side.
  const int32_t left = SaturatedAdd(offsetX_, -kMargin);
  const int32_t bottom = SaturatedAdd(Trunc(std::nearbyint(areaHeight_ + offsetY_)), kMargin);
  return TRect{left, SaturatedAdd(bottom, -size.Y), SaturatedAdd(left, size.X), bottom};
}

TPoint TViewTransform::DrawingSize() const {
  // Held to what a device coordinate can take, as a damaged plot's
  // extents could ask for more.
  const auto side = [](double extent) {
    const double rounded = std::nearbyint(extent);
    return static_cast<int32_t>(rounded >= 0 ? std::min(rounded, static_cast<double>(kLargestPictureSide)) : 0) +
           2 * kMargin;
  };
  return {side(windowWidth_ * scaleX_), side(windowHeight_ * std::fabs(scaleY_))};
}

}  // namespace nyplot
