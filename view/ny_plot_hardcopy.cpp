// Printing from the view: Print 1:1 and hardcopy of the page on view or of
// every page, planned as sheets that a preview draws as the print does.
// The whole plot is printed as a print of its file is; a zoomed view
// prints its window.
#include <utility>

#include "platform/printer.h"
#include "view/document_loading.h"
#include "view/ny_plot.h"
#include "view/object_file_check.h"
#include "view/print_sheets.h"

namespace nyplot {

std::optional<std::vector<TPlotDocument>> TNyPlot::DocumentsOf(TPlotPagesChoice pages) const {
  if (pages == TPlotPagesChoice::All && !IsObjectFileName(GraphPath()) && !GraphName().empty())
    return ReadEveryPage(GraphPath());
  std::vector<TPlotDocument> documents;
  if (document_) {
    documents.push_back(*document_);
  } else {
    // Not open (yet): the file the view would open, as a print of it does.
    std::optional<TPlotDocument> document = LoadPlotDocument(FullName());
    if (!document) return std::nullopt;
    documents.push_back(std::move(*document));
  }
  return documents;
}

TPrintSpec TNyPlot::HardcopySpec(TPlotPagesChoice pages) const {
  TPrinter& printer = Printer();
  TPrintSpec spec;
  spec.FileName = FullName();
  spec.Printer = &printer;
  spec.Kind = MapMode();
  spec.FirstPage = 1;
  // The page on view fills one sheet; every page of the plot one each (all
  // of theirs, should the view show true size).
  spec.LastPage = pages == TPlotPagesChoice::Current ? 1 : 9999;
  spec.Render = PrintSettings();
  spec.OwnPrintJob = OwnPrintJob();
  spec.Scale = 1;
  spec.Options = Options() + goPrint;
  spec.Alignment = Align();
  spec.Placement = {0, 0, printer.PageWidth(), printer.PageHeight()};
  spec.Progress = onPrintPage_;
  return spec;
}

TPrintSheets TNyPlot::PlanPrintToScale(const TPrintSpec& spec, TPlotPagesChoice pages, TSheetOrientation orientation) {
  std::optional<std::vector<TPlotDocument>> documents = DocumentsOf(pages);
  if (!documents) return {};
  return PlanPrint(spec, std::move(*documents), Printer(), orientation);
}

TPrintSheets TNyPlot::PlanHardcopy(TPlotPagesChoice pages, TSheetOrientation orientation) {
  if (pages == TPlotPagesChoice::Current && transform_.Zoomed() && document_)
    return PlanWindowPrint(*document_, transform_, OutputOptions(), Printer());
  std::optional<std::vector<TPlotDocument>> documents = DocumentsOf(pages);
  if (!documents) return {};
  return PlanPrint(HardcopySpec(pages), std::move(*documents), Printer(), orientation);
}

TPrintResult TNyPlot::PrintToScale(const TPrintSpec& spec, TPlotPagesChoice pages) {
  // Read before the job begins: a plot that cannot be read begins none.
  std::optional<std::vector<TPlotDocument>> documents = DocumentsOf(pages);
  if (!documents) return TPrintResult::NothingPrinted;
  return PrintPlanned(GraphName(), spec.OwnPrintJob, spec.Progress,
                      [&] { return PlanPrint(spec, std::move(*documents), Printer(), TSheetOrientation::AsPrinter); });
}

TPrintResult TNyPlot::Hardcopy() { return Hardcopy(TPlotPagesChoice::Current); }

TPrintResult TNyPlot::Hardcopy(TPlotPagesChoice pages) {
  if (pages == TPlotPagesChoice::Current && transform_.Zoomed() && PlotOpen()) {
    if (PaintBusy()) return TPrintResult::NothingPrinted;
    const TFlagScope busy = HoldPaintBusy();
    // The printer's page shows the zoomed window as the display does.
    return PrintPlanned(Title().empty() ? GraphName() : Title(), OwnPrintJob(), {},
                        [this] { return PlanWindowPrint(*Document(), transform_, OutputOptions(), Printer()); });
  }
  std::optional<std::vector<TPlotDocument>> documents = DocumentsOf(pages);
  if (!documents) return TPrintResult::NothingPrinted;
  const TPrintSpec spec = HardcopySpec(pages);
  return PrintPlanned(GraphName(), spec.OwnPrintJob, spec.Progress,
                      [&] { return PlanPrint(spec, std::move(*documents), Printer(), TSheetOrientation::AsPrinter); });
}

}  // namespace nyplot
