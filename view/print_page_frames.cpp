// The outline of the printer pages a print to scale would use, drawn over
// the plot on the display.
#include <cmath>
#include <limits>

#include "platform/printer.h"
#include "view/canvas_state.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr uint8_t kFramePen = 255;
constexpr uint8_t kDottedLine = 2;
constexpr uint8_t kSolidLine = 0;
constexpr uint8_t kDefaultWidth = 25;

int32_t TruncToDevice(double value) {
  if (!(value > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (!(value < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::trunc(value));
}

bool PrinterHasPage() {
  const TPrinter& printer = Printer();
  return printer.PageWidth() > 0 && printer.PageHeight() > 0 && printer.PixelsPerInchX() > 0 &&
         printer.PixelsPerInchY() > 0;
}

}  // namespace

void TNyPlot::DrawPageFrames() {
  if (!Options().Contains(goGrid) || transform_.Zoomed() || transform_.RotationActive() || PrinterOutput() || !PrinterHasPage()) return;
  TCanvas& canvas = *OutputCanvas();
  bool clamped = false;
  const int32_t top =
      TruncToDevice(transform_.AreaHeight()) + transform_.OffsetY() -
      TDeviceMapper::ToDevice((static_cast<double>(Header().yMax) - Header().yMin) * transform_.ScaleY(), clamped);
  TFlagScope paged = HoldPagedView();
  PageIndex = 0;
  const TRenderOptions options = RenderOptions();
  TCanvasState state(canvas, options, transform_);
  state.SelectPen(kFramePen);
  state.SelectLineStyle(kDottedLine);
  state.ApplyPenWidth(1, kDefaultWidth);
  while (NextPage()) {
    const int32_t right = TDeviceMapper::ToDevice(TileRight * transform_.ScaleX(), clamped) + transform_.OffsetX();
    const int32_t bottom = TDeviceMapper::ToDevice(TileBottom * transform_.ScaleY(), clamped) + top;
    // Each page draws its right and lower edge; the first column and the
    // first row close the outline on the left and at the top.
    canvas.MoveTo(right, top);
    canvas.LineTo(right, bottom);
    canvas.LineTo(transform_.OffsetX(), bottom);
    if (PageColumn == 0)
      canvas.LineTo(transform_.OffsetX(), top);
    else
      canvas.MoveTo(transform_.OffsetX(), top);
    if (PageRow == 0) canvas.LineTo(right, top);
  }
  state.SelectLineStyle(kSolidLine);
  state.SelectPen(0);
  PageIndex = 0;
  paged.End();
  NextPage();
}

}  // namespace nyplot
