// Printing a plot file: opened into a document of its own, so that the
// display's view keeps its state, fitted to the printer's page or laid out
// at true scale over its pages, and each page drawn through the print
// plan. The job is handed to the printer, or abandoned when nothing was to
// be printed, the user cancelled or something failed.
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/printer.h"
#include "view/document_loading.h"
#include "view/print_job.h"
#include "view/print_sheets.h"

namespace nyplot {

TPrintJobGuard::~TPrintJobGuard() {
  if (own_ && printer_.Printing()) printer_.Abort();
}

void TPrintJobGuard::Finish() {
  if (!own_) return;
  own_ = false;
  printer_.EndDoc();
}

double ShrinkOf(double scale) { return std::isfinite(scale) && scale > 0 ? scale : 1.0; }

TPrintResult PrintPlotFile(const std::string& title, const TPrintSpec& spec) {
  std::optional<TPlotDocument> document = LoadPlotDocument(spec.FileName);
  if (!document) return TPrintResult::NothingPrinted;
  // Laid out while the job runs: the job's orientation is the one the
  // measuring before the print dialog chose, or the user's since.
  return PrintPlanned(title, spec.OwnPrintJob, spec.Progress, [&] {
    std::vector<TPlotDocument> pages;
    pages.push_back(std::move(*document));
    return PlanPrint(spec, std::move(pages), Printer(), TSheetOrientation::AsPrinter);
  });
}

}  // namespace nyplot
