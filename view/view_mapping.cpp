// The view's navigation: fitting, zoom, pan and rotation go to the view
// transform, with the extents of the open plot and the area the options
// choose.
#include "view/ny_plot.h"

namespace nyplot {

TFitTarget TNyPlot::FitTarget() const {
  using TKind = TFitTarget::TKind;
  // The display shows true scale at 1:1; prints shrink theirs.
  if (Options().Contains(goOrigScale)) return {TKind::TrueScale};
  const TDisplay* window = DisplayWindow();
  const TRect client = window ? window->ClientRect() : TRect{};
  return {Options().Contains(goScroll) ? TKind::Scroll : TKind::Display, client};
}

void TNyPlot::UpdateMapping() { transform_.FitWhole(Header(), FitTarget()); }

void TNyPlot::SetRotation(double angle) {
  if (transform_.SetRotation(angle, Header(), FitTarget())) Changed = true;
}

TPoint TNyPlot::DisplaySizeForDrawing() const { return transform_.DrawingSize(); }

void TNyPlot::ZoomAll() {
  if (transform_.ZoomAll(Header(), FitTarget())) Changed = true;
}

void TNyPlot::ZoomToRect(TRect rect) {
  if (!PlotOpen()) return;
  transform_.ZoomToRect(rect);
  Changed = true;
}

void TNyPlot::Pan(TPoint delta) {
  if (!PlotOpen()) return;
  transform_.Pan(delta);
  Changed = true;
}

}  // namespace nyplot
