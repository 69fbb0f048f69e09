// The view's navigation: fitting, zoom, pan and rotation go to the view
// transform, with the extents of the open plot (and of its ink) and the
// area the options choose.
#include "view/ink_extents.h"
#include "view/ny_plot.h"

namespace nyplot {

ObjectHeader TNyPlot::FitExtents() const {
  if (!document_ || Options().Contains(goOrigScale)) return Header();
  return InkExtents(*document_, RenderOptions());
}

TInkReach TNyPlot::FitInk() const {
  if (!document_ || Options().Contains(goOrigScale)) return {};
  return InkReach(*document_, RenderOptions());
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
  if (transform_.SetRotation(angle, FitExtents(), FitTarget())) SetChanged(true);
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
