#include "view/ny_plot.h"

#include <algorithm>

#include "view/view_registry.h"

namespace nyplot {

TNyPlot::TNyPlot(TComponent* owner)
    : TGraph(owner), memoryBitmap_(Graphics().CreateBitmap()), metafile_(std::make_unique<TMetafile>()) {
  SetDeviceMapMode(MM_ANISOTROPIC);
  FontFactor = 1.0;
  IndividualWidths = false;
  FillOffset = 0;
  MarginX = 4;
  MarginY = 4;
}

TNyPlot::~TNyPlot() {
  Destroying();
  // Done here rather than by TGraph alone: only this class knows the object
  // file that the interpreter left and that has to go with the view.
  SetActive(false);
  ClosePlot();
}

void TNyPlot::SetZoom(double zoom) {
  if (zoom == Zoom()) return;
  Changed = true;
  UpdateMapping();
  ScaleX *= zoom;
  ScaleY *= zoom;
  SetZoomField(zoom);
}

bool TNyPlot::LoadPalette() {
  TGraph::LoadPalette();
  if (header_.penRed[0] == 0) return false;
  const int coloured = std::min<int>(header_.penGreen[0], 255);
  for (int pen = 1; pen <= coloured; ++pen)
    palette_[pen] = RGB(header_.penRed[pen], header_.penGreen[pen], header_.penBlue[pen]);
  for (int pen = 1; pen <= 255; ++pen) widthTable_[pen] = header_.penWidths[pen];
  return true;
}

}  // namespace nyplot
