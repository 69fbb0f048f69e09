// Hardcopy: what the window shows, printed on one page. The whole plot
// goes through a view of its own; a zoomed view prints its window itself.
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
    spec.WidthCorrection = WidthCorrection();
    spec.FillOffset = FillOffset();
    spec.BlackPrint = BlackPrint();
    spec.OwnPrintJob = OwnPrintJob;
    spec.ZoomWidth = ZoomWidth();
    spec.Scale = 1;
    spec.Options = Options() + goPrint;
    spec.Alignment = Align();
    spec.Placement = {0, 0, printer.PageWidth(), printer.PageHeight()};
    spec.Progress = OnPrintPage;
    return PrintPlotFile(GraphName(), spec);
  }
  if (PaintBusy()) return TPrintResult::NothingPrinted;
  struct TPrinterAsOutput {
    TNyPlot& View;
    TFlagScope Busy;
    TCanvas* Kept;
    TPrinterAsOutput(TNyPlot& view, TCanvas& printerCanvas)
        : View(view), Busy(view.HoldPaintBusy()), Kept(view.OutputCanvas()) {
      View.SetPrinterOutput(true);
      View.SetOutputCanvas(&printerCanvas);
    }
    ~TPrinterAsOutput() {
      View.SetOutputCanvas(Kept);
      View.SetPrinterOutput(false);
    }
  } output{*this, printer.Canvas()};
  PrintCurrentView();
  return TPrintResult::Printed;
}

void TNyPlot::PrintCurrentView() {
  TPrinter& printer = Printer();
  // The display goes on with its own mapping and the canvas state it
  // had; the printer's page starts from nothing cached.
  const TRestored keptTransform(transform_);

  if (OwnPrintJob) {
    printer.SetTitle(Title.empty() ? GraphName() : Title);
    printer.BeginDoc();
  }
  struct TAbortUnlessEnded {
    TPrinter& Printer;
    bool Active;
    ~TAbortUnlessEnded() {
      if (Active && Printer.Printing()) Printer.Abort();
    }
  } abortOnError{printer, OwnPrintJob};

  // The window fitted into the page inside the margins, the same part of
  // the plot as on the display.
  transform_.FitWindowInto(static_cast<double>(printer.PageWidth()) - 2.0 * TViewTransform::kMargin,
                           static_cast<double>(printer.PageHeight()) - 2.0 * TViewTransform::kMargin);

  TCanvas& canvas = *OutputCanvas();
  canvas.Font.Escapement = 0;
  // Every record once, whatever its transparency.
  TRenderOptions options = RenderOptions();
  options.TransparencyPasses = false;
  TRenderer(*Document(), transform_).Render(canvas, options);
  DrawPageDecorations();

  if (OwnPrintJob) {
    abortOnError.Active = false;
    printer.EndDoc();
  }
}

}  // namespace nyplot
