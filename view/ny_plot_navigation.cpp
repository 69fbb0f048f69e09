// The view's navigation: fitting, zoom, pan and rotation go to the view
// transform, with the extents of the open plot (and of its ink) and the
// area the options choose.
#include <cmath>
#include <utility>

#include "view/ink_extents.h"
#include "view/ny_plot.h"

namespace nyplot {

ObjectHeader TNyPlot::FitExtents() const { return WithInk(Header(), FitInk()); }

TInkReach TNyPlot::FitInk() const {
  if (!document_ || Options().Contains(goOrigScale)) return {};
  const TInkReach ink = InkReach(*document_, RenderOptions());
  if (transform_.MapMode() != mmAnisotropic || ink == TInkReach{}) return ink;
  // Stretched to its area, each axis of the plot has a scale of its own,
  // but a pen is as wide as the mean of the two on either: along the axis
  // drawn smaller its ink reaches further in plot units.
  TViewTransform fitted = transform_;
  fitted.FitWhole(WithInk(Header(), ink), FitTarget());
  double across = fitted.ScaleX(), down = std::fabs(fitted.ScaleY());
  if (fitted.QuarterTurn()) std::swap(across, down);
  if (!(across > 0) || !(down > 0)) return ink;
  const double mean = fitted.MeanScale();
  return {ink.Left * mean / across, ink.Right * mean / across, ink.Bottom * mean / down, ink.Top * mean / down};
}

TFitTarget TNyPlot::FitTarget() const {
  using TKind = TFitTarget::TKind;
  // The display shows true scale at 1:1; prints shrink theirs.
  if (Options().Contains(goOrigScale)) return {TKind::TrueScale};
  const TRect client = Display() ? Display()->ClientRect() : TRect{};
  return {Options().Contains(goScroll) ? TKind::Scroll : TKind::Display, client};
}

void TNyPlot::UpdateMapping() { transform_.FitWhole(FitExtents(), FitTarget()); }

void TNyPlot::SetRotation(double angle) {
  // The ink is measured for the turned drawing: an anisotropic fit
  // stretches the other axis once turned.
  if (!transform_.SetRotation(angle, Header(), FitTarget())) return;
  transform_.ZoomAll(FitExtents(), FitTarget());
  SetChanged(true);
}

TPoint TNyPlot::DisplaySizeForDrawing() const { return transform_.DrawingSize(); }

void TNyPlot::ZoomAll() {
  if (transform_.ZoomAll(FitExtents(), FitTarget())) SetChanged(true);
}

void TNyPlot::ZoomToRect(TRect rect) {
  if (!PlotOpen()) return;
  transform_.ZoomToRect(rect);
  SetChanged(true);
}

void TNyPlot::Pan(TPoint delta) {
  if (!PlotOpen()) return;
  transform_.Pan(delta);
  SetChanged(true);
}

}  // namespace nyplot
