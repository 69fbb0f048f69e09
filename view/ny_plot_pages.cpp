// The view's pages: laid out, drawn through the print plan, and measured
// for the printer.
#include "platform/printer.h"
#include "view/ink_extents.h"
#include "view/ny_plot.h"
#include "view/print_plan.h"

namespace nyplot {
namespace {

bool PrinterHasPage() {
  const TPrinter& printer = Printer();
  return printer.PageWidth() > 0 && printer.PageHeight() > 0 && printer.PixelsPerInchX() > 0 &&
         printer.PixelsPerInchY() > 0;
}

}  // namespace

TRenderOptions TNyPlot::RenderOptions() const {
  TRenderOptions options = DrawingSettings();
  options.BlackPrint = BlackPrint();
  return options;
}

TRenderOptions TNyPlot::OutputOptions() const {
  TRenderOptions options = RenderOptions();
  if (!exportShown_) options.HiddenPens.reset();
  return options;
}

TRenderOptions TNyPlot::PrintSettings() const {
  TRenderOptions print;
  print.WidthCorrection = WidthCorrection();
  print.FillOffset = FillOffset();
  print.BlackPrint = BlackPrint();
  print.ZoomWidth = ZoomWidth();
  print.TrueWidths = TrueWidths();
  print.StrokeFont = StrokeFont();
  if (exportShown_) print.HiddenPens = settings_.HiddenPens;
  return print;
}

void TNyPlot::LayOutPages() {
  // Laying out turns the printer to the orientation that needs fewer
  // pages, as a print would.
  if (!PagedView()) {
    layout_ = TPageLayout{};
    return;
  }
  const TInkReach ink = document_ ? InkReach(*document_, RenderOptions()) : TInkReach{};
  layout_ = TPageLayout::OnPrinter(Printer(), Header(), ShrinkFactor(), ink);
}

void TNyPlot::DrawPages() {
  TCanvas& canvas = *OutputCanvas();
  LayOutPages();
  const TPageRange range = PagesToDraw(layout_, StartPage(), EndPage());
  if (range.Empty()) return;
  const TRenderOptions options = exporting_ ? OutputOptions() : RenderOptions();
  if (!PagedView() && Options().Contains(goGrid) && !Zoomed() && !transform_.RotationActive() && PrinterHasPage()) {
    // The pages a print to scale would take, outlined under the drawing
    // from the corner of its coordinates, which lies as far inside the
    // fitted drawing as its ink reaches beyond them.
    const TPageLayout pages = TPageLayout::OnPrinter(Printer(), Header(), ShrinkFactor(), FitInk());
    DrawPageFrames(canvas, pages, transform_, Header(), options, PagesToDraw(pages, 1, EndPage()));
  }
  TPrintPlan(*document_, transform_, layout_, options, Options().Contains(goPageNums)).Draw(canvas, range);
}

std::optional<TPrintPageCount> TNyPlot::GetPrintPageCount() const {
  if (PlotOpen() && PagedView())
    return TPrintPageCount{Header().widthMm, Header().heightMm, PageNumber16(layout_.Count())};
  return CountPrintPages(FullName(), ShrinkFactor());
}

std::optional<TPlotInfo> TNyPlot::GetPlotInfo() const {
  if (PlotOpen() && PagedView()) return PlotInfoOf(Header(), layout_.Count());
  return MeasurePlotFile(FullName(), ShrinkFactor());
}

}  // namespace nyplot
