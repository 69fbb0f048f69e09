// The view transform: which part of the plot is shown and where it lands
// on the device. It fits the plot (or a zoomed part of it) into an area,
// keeps the zoom, the pan and the rotation, and maps plot units (0.025 mm,
// y up) to device units and back. A value: copies are independent, which
// is how a print fits the window of the screen onto its page.
#ifndef NYPLOT_VIEW_VIEW_TRANSFORM_H
#define NYPLOT_VIEW_VIEW_TRANSFORM_H

#include <array>
#include <cstdint>
#include <optional>

#include "nyplot/object_file.h"
#include "platform/canvas.h"
#include "platform/geometry.h"
#include "view/graph_types.h"

namespace nyplot {

// The largest side of a picture of the drawing (a bitmap, a metafile, the
// window sized to it), in device units: what every format records,
// the old metafile's 16-bit header included.
inline constexpr int32_t kLargestPictureSide = 32767;

// Where a whole plot is fitted.
struct TFitTarget {
  enum class TKind : uint8_t {
    Display,    // a window's client area, inside its margins
    Scroll,     // a scrolling window: ten times its client area, no margins
    Page,       // a printer's printable page, inside its margins
    TrueScale,  // no area: one plot unit is 2.5 hundredths of a millimetre
  };
  TKind Kind = TKind::Display;
  TRect Rect{};       // the client area or the printable page, in device units
  double Shrink = 1;  // true scale drawn at 1:Shrink
};

class TViewTransform {
 public:
  // Device units kept free on every side of a fitted drawing.
  static constexpr int32_t kMargin = 4;

  // How a fit shapes and places the drawing.
  TMapmode MapMode() const { return mapMode_; }
  void SetMapMode(TMapmode mode) { mapMode_ = mode; }
  THorizAlignment Horizontal() const { return horizontal_; }
  TVertAlignment Vertical() const { return vertical_; }
  void SetAlignment(THorizAlignment horizontal, TVertAlignment vertical);
  // The target area of haPosition and vaPosition.
  const TRect& Placement() const { return placement_; }
  void SetPlacement(const TRect& rect) { placement_ = rect; }

  // The whole plot of these extents, turned as the rotation says, fitted
  // into the target; zoom 1 again.
  void FitWhole(const ObjectHeader& extents, const TFitTarget& target);
  // FitWhole after a zoom or pan: true when the drawing changed.
  bool ZoomAll(const ObjectHeader& extents, const TFitTarget& target);
  // The whole plot fitted, then drawn `zoom` times larger.
  void SetZoom(double zoom, const ObjectHeader& extents, const TFitTarget& target);
  // The plot under a device rectangle of the current drawing fitted into
  // the area; a rectangle of no size only counts as a zoom.
  void ZoomToRect(TRect rect);
  // Moves the visible window by a device distance.
  void Pan(TPoint delta);
  // The same visible window fitted into another area of the device, as a
  // print of the screen's view fits it onto a page.
  void FitWindowInto(double areaWidth, double areaHeight);

  // Degrees counter-clockwise; nothing until the view was first turned.
  std::optional<double> Rotation() const { return rotation_; }
  bool RotationActive() const { return turned_; }
  // Turned by about a quarter or three quarters: width and height swap.
  bool QuarterTurn() const;
  // The angle drawing turns by: 0 for a view that was never turned.
  double TurnDegrees() const { return RotationActive() ? *rotation_ : 0.0; }
  // False when the view was turned so already; otherwise turns it and
  // fits the whole plot again.
  bool SetRotation(double angle, const ObjectHeader& extents, const TFitTarget& target);

  // A print's page: where in the plot the page begins, in plot units from
  // the plot's corner, and the device offset of the drawing on it.
  void SetTileOffset(double x, double y);
  void SetOffset(int32_t x, int32_t y);

  // Plot to device units, unrounded: MapX and MapY without the rotation,
  // Map with it.
  double MapX(double x) const { return (x - originX_ - tileOffsetX_) * scaleX_ + offsetX_; }
  double MapY(double y) const;
  void Map(double x, double y, double& mx, double& my) const;
  // Device to plot units: the inverses of MapX and MapY, and of Map,
  // the rotation included.
  double PlotX(double deviceX) const;
  double PlotY(double deviceY) const;
  void Unmap(double mx, double my, double& x, double& y) const;

  // The mapping mode the device is to be in: MM_HIMETRIC in true scale
  // (0.01 mm, y up), else MM_ANISOTROPIC (device pixels, y down).
  int32_t DeviceMapMode() const { return deviceMapMode_; }
  bool TrueScale() const { return deviceMapMode_ == MM_HIMETRIC; }
  double ScaleX() const { return scaleX_; }  // device units per plot unit
  double ScaleY() const { return scaleY_; }  // negative in true scale
  // The mean scale the last whole fit gave, which pen widths that follow
  // the zoom are measured against.
  double FitMeanScale() const { return fitMeanScale_; }
  double MeanScale() const;
  // How many times larger than the last whole fit.
  double Zoom() const { return zoom_; }
  bool Zoomed() const { return zoomed_; }
  bool Panned() const { return panned_; }
  // The visible window: its lower left corner and size in plot units.
  double OriginX() const { return originX_; }
  double OriginY() const { return originY_; }
  double WindowWidth() const { return windowWidth_; }
  double WindowHeight() const { return windowHeight_; }
  // The drawing area inside the margins, and where the drawing starts in it.
  double AreaWidth() const { return areaWidth_; }
  double AreaHeight() const { return areaHeight_; }
  int32_t OffsetX() const { return offsetX_; }
  int32_t OffsetY() const { return offsetY_; }
  double TileOffsetX() const { return tileOffsetX_; }
  double TileOffsetY() const { return tileOffsetY_; }
  // The client area as the last fit measured it, of which a fit replaces
  // one pair of sides by the drawing's place and size.
  const TRect& ImageRect() const { return imageRect_; }
  // A picture that holds the drawing of the visible window at this scale
  // with the margins around it, in device units.
  TPoint DrawingSize() const;
  // Where on the device that picture lies; nothing in true scale, whose
  // drawing is laid out on pages instead.
  std::optional<TRect> DrawingBox() const;

 private:
  void SetupRotation(double angle, const ObjectHeader& extents);
  void MeasureArea(const TFitTarget& target);
  TRect Placed(TRect rect) const;
  // Fits a window of `width` by `height` plot units into the area; true
  // scale takes `height` as 0.
  void FitToArea(double& width, double& height);

  TMapmode mapMode_ = mmIsotropic;
  // Centred, as a picture of the plot is: the free room is shared on both
  // sides, unless the user asks for an edge.
  THorizAlignment horizontal_ = haCenter;
  TVertAlignment vertical_ = vaCenter;
  TRect placement_{};
  std::optional<double> rotation_;
  bool turned_ = false;  // by an angle other than 0
  std::array<std::array<double, 3>, 3> rotationMatrix_{};
  int32_t deviceMapMode_ = MM_ANISOTROPIC;
  double shrink_ = 1;
  double originX_ = 0;
  double originY_ = 0;
  double windowWidth_ = 0;
  double windowHeight_ = 0;
  double areaWidth_ = 0;
  double areaHeight_ = 0;
  TRect imageRect_{};
  int32_t offsetX_ = kMargin;
  int32_t offsetY_ = kMargin;
  double scaleX_ = 0;
  double scaleY_ = 0;
  double fitScaleX_ = 0;
  double fitScaleY_ = 0;
  double fitMeanScale_ = 0;
  double zoom_ = 1;
  bool zoomed_ = false;
  bool panned_ = false;
  double tileOffsetX_ = 0;
  double tileOffsetY_ = 0;
};

// Inline: a plot of a million segments maps four million coordinates on
// each repaint.

inline double TViewTransform::MapY(double y) const {
  if (deviceMapMode_ == MM_HIMETRIC)
    return (originY_ + areaHeight_ + windowHeight_ - y - tileOffsetY_) * scaleY_ - offsetY_;
  return areaHeight_ + offsetY_ - (y - originY_) * scaleY_;
}

inline void TViewTransform::Map(double x, double y, double& mx, double& my) const {
  if (RotationActive()) {
    const auto& m = rotationMatrix_;
    const double rx = x * m[0][0] + y * m[1][0] + m[2][0];
    y = x * m[0][1] + y * m[1][1] + m[2][1];
    x = rx;
  }
  mx = MapX(x);
  my = MapY(y);
}

}  // namespace nyplot

#endif
