// What each drawn page carries besides the plot: its column and row.
#include <cmath>
#include <limits>
#include <string>

#include "platform/printer.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

// The label's size and place on a printer of this resolution; on the
// display they are pixels.
constexpr int32_t kPrinterLabelHeight = 36;
constexpr int32_t kScreenLabelHeight = 12;
constexpr int32_t kLabelInset = 20;
constexpr double kLabelResolution = 300;

std::string PageLabel(int32_t column, int32_t row) {
  return "Page[" + std::to_string(static_cast<int64_t>(column) + 1) + "," + std::to_string(static_cast<int64_t>(row) + 1) +
         "]";
}

}  // namespace

void TNyPlot::DrawPageDecorations() {
  TCanvas& canvas = *OutputCanvas();
  canvas.SetMapMode(MM_TEXT);
  const TRestored font(canvas.Font);
  const TRestored brushStyle(canvas.Brush.Style);
  if (PagedView() && Options().Contains(goPageNums)) {
    // Printers differ in resolution: the label keeps the size it has at
    // 300 dots per inch (about 3 mm), whatever the printer's is.
    const double printerScale = Printer().PixelsPerInchY() > 0 ? Printer().PixelsPerInchY() / kLabelResolution : 1;
    const double scale = PrinterOutput() ? printerScale : 1;
    const auto scaled = [scale](int32_t pixels) { return static_cast<int32_t>(std::lround(pixels * scale)); };
    canvas.Font.Color = clBlack;
    canvas.Font.Height = -(PrinterOutput() ? scaled(kPrinterLabelHeight) : kScreenLabelHeight);
    // A turned or stretched plot label must not turn the page's.
    canvas.Font.Escapement = 0;
    canvas.Font.Width = 0;
    canvas.Brush.Style = TBrushStyle::bsClear;
    const int32_t inset = PrinterOutput() ? scaled(kLabelInset) : kLabelInset;
    canvas.TextOut(inset, inset, PageLabel(PageColumn, PageRow));
  }
  canvas.SetMapMode(DeviceMapMode());
}

}  // namespace nyplot
