#include "view/ny_plot.h"

#include <algorithm>

#include "view/view_registry.h"

namespace nyplot {

TNyPlot::TNyPlot() : memoryBitmap_(Graphics().CreateBitmap()), metafile_(std::make_unique<TMetafile>()) {}

TNyPlot::~TNyPlot() {
  // Done here rather than by TGraph alone: only this class knows the object
  // file that the interpreter left and that has to go with the view.
  SetActive(false);
  ClosePlot();
}

void TNyPlot::SetZoom(double zoom) {
  if (zoom == Zoom()) return;
  SetChanged(true);
  transform_.SetZoom(zoom, FitExtents(), FitTarget());
}

bool TNyPlot::LoadPalette() {
  TGraph::LoadPalette();
  if (!document_) return false;
  return document_->ApplyPlotPens(settings_.Pens);
}

const ObjectHeader& TNyPlot::Header() const {
  static const ObjectHeader kNoPlot{};
  return document_ ? document_->Header() : kNoPlot;
}

}  // namespace nyplot
