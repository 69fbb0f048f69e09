// Printing a plot file: opened into a document of its own, so that the
// display's view keeps its state, fitted to the printer's page or laid out
// at true scale over its pages, and each page drawn through the print
// plan. The job is handed to the printer, or abandoned when nothing was to
// be printed, the user cancelled or something failed.
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/printer.h"
#include "view/document_loading.h"
#include "view/palettes.h"
#include "view/print_job.h"
#include "view/print_plan.h"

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
  TPrinter& printer = Printer();
  const std::optional<TPlotDocument> document = LoadPlotDocument(spec.FileName);
  if (!document) return TPrintResult::NothingPrinted;
  const ObjectHeader& plot = document->Header();
  const bool ownJob = spec.OwnPrintJob;
  if (ownJob) {
    if (!title.empty()) printer.SetTitle(title);
    if (!printer.Printing()) printer.BeginDoc();
  }
  TPrintJobGuard job(printer, ownJob);

  // Laid out while the job runs: the job's orientation is the one the
  // measuring before the print dialog chose, or the user's since.
  const double shrink = ShrinkOf(spec.Scale);
  const bool trueScale = spec.Options.Contains(goOrigScale);
  const bool paged = trueScale && !spec.Options.Contains(goScroll);
  TViewTransform transform;
  const TAlignment align = spec.Alignment.value_or(TAlignment{});
  transform.SetAlignment(align.Horizontal, align.Vertical);
  transform.SetPlacement(spec.Placement);
  transform.FitWhole(plot, trueScale ? TFitTarget{TFitTarget::TKind::TrueScale, {}, shrink}
                                     : TFitTarget{TFitTarget::TKind::Page, printer.Canvas().ClipRect()});
  const TPageLayout layout = paged ? TPageLayout::OnPrinter(printer, plot, shrink) : TPageLayout{};

  TRenderOptions options = spec.Render;
  options.Pens = FixedPalettes();
  document->ApplyPlotPens(options.Pens);
  options.Background = clWhite;
  options.PrinterOutput = true;
  const TPrintPlan plan(*document, transform, layout, options, spec.Options.Contains(goPageNums));
  const TPageRange range = PagesToDraw(layout, PageNumber16(spec.FirstPage), PageNumber16(spec.LastPage));
  // An empty job would still cost a sheet of paper.
  if (range.Empty()) return TPrintResult::NothingPrinted;
  const bool printed = plan.Draw(printer.Canvas(), range, [&](const TPrintProgress& page) {
    if (!ownJob) return true;
    if (spec.Progress && !spec.Progress(page)) return false;
    if (page.Page > range.First) printer.NewPage();
    return true;
  });
  if (!printed) return TPrintResult::Cancelled;
  job.Finish();
  return TPrintResult::Printed;
}

}  // namespace nyplot
