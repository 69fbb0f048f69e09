// Hardcopy: what the window shows, printed on one page. The whole plot is
// printed as a print of its file is; a zoomed view prints its window.
#include "platform/printer.h"
#include "view/ny_plot.h"
#include "view/renderer.h"

namespace nyplot {
TPrintResult TNyPlot::Hardcopy() {
  TPrinter& printer = Printer();
  if (!transform_.Zoomed() || !PlotOpen()) {
    TPrintSpec spec;
    spec.FileName = FullName();
    spec.Printer = &printer;
    spec.Kind = MapMode();
    spec.FirstPage = 1;
    spec.LastPage = 1;
    spec.Render = PrintSettings();
    spec.OwnPrintJob = OwnPrintJob();
    spec.Scale = 1;
    spec.Options = Options() + goPrint;
    spec.Alignment = Align();
    spec.Placement = {0, 0, printer.PageWidth(), printer.PageHeight()};
    spec.Progress = onPrintPage_;
    return PrintPlotFile(GraphName(), spec);
  }
  if (PaintBusy()) return TPrintResult::NothingPrinted;
  const TFlagScope busy = HoldPaintBusy();
  PrintCurrentView();
  return TPrintResult::Printed;
}

void TNyPlot::PrintCurrentView() {
  TPrinter& printer = Printer();
  if (OwnPrintJob()) {
    printer.SetTitle(Title().empty() ? GraphName() : Title());
    printer.BeginDoc();
  }
  TPrintJobGuard job(printer, OwnPrintJob());
  // The window fitted into the page inside the margins: the same part of
  // the plot as on the display, whose own transform stays as it is.
  TViewTransform page = transform_;
  page.FitWindowInto(static_cast<double>(printer.PageWidth()) - 2.0 * TViewTransform::kMargin,
                     static_cast<double>(printer.PageHeight()) - 2.0 * TViewTransform::kMargin);
  TRenderOptions options = RenderOptions();
  options.PrinterOutput = true;
  options.Background = clWhite;
  // Every record once, whatever its transparency.
  options.TransparencyPasses = false;
  TCanvas& canvas = printer.Canvas();
  canvas.Font.Escapement = 0;
  TRenderer(*Document(), page).Render(canvas, options);
  job.Finish();
}

}  // namespace nyplot
