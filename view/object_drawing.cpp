// The view's drawing of one page: its settings handed to the renderer,
// with what the output and the page being drawn add.
#include "view/ny_plot.h"
#include "view/renderer.h"

namespace nyplot {

TRenderOptions TNyPlot::RenderOptions() const {
  TRenderOptions options = DrawingSettings();
  options.PrinterOutput = PrinterOutput();
  options.BlackPrint = BlackPrint();
  if (PagedView()) options.Page = TPageLimits{PageClipLeft, PageClipRight, PageClipLow, PageClipHigh};
  return options;
}

void TNyPlot::DrawObjects() {
  TRenderer(*document_, transform_).Render(*OutputCanvas(), RenderOptions());
  DrawPageDecorations();
}

}  // namespace nyplot
