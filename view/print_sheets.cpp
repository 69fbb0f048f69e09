#include "view/print_sheets.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "view/ink_extents.h"
#include "view/palettes.h"

namespace nyplot {

void TPrintSheets::AddPlotPage(TPlotDocument document, const TViewTransform& fitted, const TPageLayout& layout,
                               const TRenderOptions& options, bool pageNumbers) {
  TPlotPageSheets page;
  page.Document = std::make_unique<TPlotDocument>(std::move(document));
  page.Fitted = std::make_unique<TViewTransform>(fitted);
  page.Layout = layout;
  page.Options = options;
  page.PageNumbers = pageNumbers;
  page.Sheets = layout.Paged() ? std::max(layout.Count(), 1) : 1;
  pages_.push_back(std::move(page));
}

void TPrintSheets::KeepSheets(int32_t first, int32_t last) {
  first_ = first;
  last_ = last;
}

void TPrintSheets::SetScale(bool trueScale, double shrink) {
  trueScale_ = trueScale;
  shrink_ = shrink;
}

int32_t TPrintSheets::Total() const {
  int64_t total = 0;
  for (const TPlotPageSheets& page : pages_) total += page.Sheets;
  return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

int32_t TPrintSheets::Count() const {
  const int32_t total = Total();
  if (total == 0) return 0;
  const TPageRange range = [&] {
    const int32_t first = std::max(first_, 1);
    const int32_t last = std::min(total, last_);
    // The first sheet of a range from the start is drawn whatever the end.
    return first == 1 ? TPageRange{1, std::max(last, 1)} : TPageRange{first, last};
  }();
  return range.Empty() ? 0 : range.Last - range.First + 1;
}

bool TPrintSheets::Draw(TCanvas& canvas, const TBeforeSheet& beforeSheet) const {
  const int32_t count = Count();
  if (count == 0) return true;
  const int32_t first = std::max(first_, 1);
  const int32_t last = first + count - 1;
  int64_t sheet = 0;
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    const TPlotPageSheets& page = pages_[p];
    if (sheet + page.Sheets < first) {
      sheet += page.Sheets;
      continue;
    }
    const TPrintPlan plan(*page.Document, *page.Fitted, page.Layout, page.Options, page.PageNumbers);
    for (int32_t local = 1; local <= page.Sheets; ++local) {
      ++sheet;
      if (sheet < first) continue;
      if (sheet > last) return true;
      const TPagePlace place = page.Layout.PlaceOf(local);
      const TPrintProgress progress{static_cast<int32_t>(sheet), first, last, place.Column, place.Row,
                                    static_cast<int32_t>(p + 1)};
      if (beforeSheet && !beforeSheet(progress)) return false;
      plan.DrawPage(canvas, local);
    }
  }
  return true;
}

TPrintSheets PlanPrint(const TPrintSpec& spec, std::vector<TPlotDocument> pages, TPrinter& printer,
                       TSheetOrientation orientation) {
  const double shrink = ShrinkOf(spec.Scale);
  const bool trueScale = spec.Options.Contains(goOrigScale);
  const bool paged = trueScale && !spec.Options.Contains(goScroll);
  const TAlignment align = spec.Alignment.value_or(TAlignment{});
  TPrintSheets sheets;
  bool turned = orientation == TSheetOrientation::AsPrinter;
  for (TPlotDocument& document : pages) {
    const ObjectHeader& plot = document.Header();
    TRenderOptions options = spec.Render;
    options.Pens = FixedPalettes();
    document.ApplyPlotPens(options.Pens);
    options.Background = clWhite;
    options.PrinterOutput = true;
    // At true size the coordinates keep their place on the paper and the
    // pages take the ink beyond them; fitted to a sheet, the ink is fitted.
    TViewTransform transform;
    transform.SetAlignment(align.Horizontal, align.Vertical);
    transform.SetPlacement(spec.Placement);
    if (trueScale)
      transform.FitWhole(plot, {TFitTarget::TKind::TrueScale, {}, shrink});
    else
      transform.FitWhole(InkExtents(document, options), {TFitTarget::TKind::Page, printer.Canvas().ClipRect()});
    // The first page chooses the orientation; every sheet of the job is
    // printed in it.
    TPageLayout layout;
    if (paged) {
      const TInkReach ink = InkReach(document, options);
      layout = turned ? TPageLayout::InPrinterOrientation(printer, plot, shrink, ink)
                      : TPageLayout::OnPrinter(printer, plot, shrink, ink);
      turned = true;
    }
    sheets.AddPlotPage(std::move(document), transform, layout, options, spec.Options.Contains(goPageNums));
  }
  sheets.SetOrientation(printer.Orientation());
  sheets.SetScale(trueScale, shrink);
  sheets.KeepSheets(PageNumber16(spec.FirstPage), PageNumber16(spec.LastPage));
  return sheets;
}

TPrintSheets PlanWindowPrint(const TPlotDocument& document, const TViewTransform& shown, TRenderOptions options,
                             TPrinter& printer) {
  // The window fitted into the page inside the margins: the same part of
  // the plot as on the display, whose own transform stays as it is.
  TViewTransform page = shown;
  page.FitWindowInto(static_cast<double>(printer.PageWidth()) - 2.0 * TViewTransform::kMargin,
                     static_cast<double>(printer.PageHeight()) - 2.0 * TViewTransform::kMargin);
  options.PrinterOutput = true;
  options.Background = clWhite;
  // Every record once, whatever its transparency.
  options.TransparencyPasses = false;
  TPrintSheets sheets;
  sheets.AddPlotPage(document, page, TPageLayout{}, options, false);
  sheets.SetOrientation(printer.Orientation());
  return sheets;
}

TPrintResult PrintPlanned(const std::string& title, bool ownJob, const TPrintProgressEvent& progress,
                          const std::function<TPrintSheets()>& plan) {
  TPrinter& printer = Printer();
  if (ownJob) {
    if (!title.empty()) printer.SetTitle(title);
    if (!printer.Printing()) printer.BeginDoc();
  }
  TPrintJobGuard job(printer, ownJob);
  const TPrintSheets sheets = plan();
  // An empty job would still cost a sheet of paper.
  if (sheets.Count() == 0) return TPrintResult::NothingPrinted;
  bool firstSheet = true;
  const bool printed = sheets.Draw(printer.Canvas(), [&](const TPrintProgress& sheet) {
    if (!ownJob) return true;
    if (progress && !progress(sheet)) return false;
    if (!firstSheet) printer.NewPage();
    firstSheet = false;
    return true;
  });
  if (!printed) return TPrintResult::Cancelled;
  job.Finish();
  return TPrintResult::Printed;
}

}  // namespace nyplot
