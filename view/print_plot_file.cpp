// Printing a plot file in a view of its own, so that the display's view
// keeps its state: the job is begun when the plot opens, its pages are
// drawn and it is handed to the printer, or abandoned when nothing is to
// be printed or the user cancelled.
#include <algorithm>
#include <exception>
#include <memory>

#include "platform/printer.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

// Whether the page loop found any page of the range to draw.
bool DrewAPage(const TNyPlot& view) {
  if (!view.PlotOpen()) return false;
  if (!view.PagedView()) return view.StartPage <= 1;
  const int32_t first = std::max<int32_t>(view.StartPage, 1);
  return first <= view.PageCount && first <= view.EndPage;
}

}  // namespace

TPrintResult PrintPlotFile(const std::string& title, const TPrintSpec& spec) {
  TPrinter& printer = Printer();
  auto view = std::make_unique<TNyPlot>(nullptr);
  view->SetOptions(spec.Options);
  view->SetFileName(spec.FileName);
  view->Title = title;
  view->StartPage = PageNumber16(spec.FirstPage);
  view->EndPage = PageNumber16(spec.LastPage);
  view->SetWidthCorrection(spec.WidthCorrection);
  view->PrintScale = spec.Scale;
  view->SetZoomWidth(spec.ZoomWidth);
  view->SetFillOffset(spec.FillOffset);
  view->OwnPrintJob = spec.OwnPrintJob;
  view->SetBlackPrint(spec.BlackPrint);
  view->SetPlacement(spec.Placement);
  if (spec.Alignment) {
    view->SetHorizontalAlignment(spec.Alignment->Horizontal);
    view->SetVerticalAlignment(spec.Alignment->Vertical);
  }
  view->OnPrintPage = spec.Progress;
  view->SetActive(true);

  const bool ownJob = spec.OwnPrintJob;
  try {
    view->PaintPlot(&printer);
  } catch (...) {
    if (ownJob && printer.Printing()) printer.Abort();
    view->ClosePlot();
    throw;
  }
  const std::exception_ptr failure = view->PrintFailure();
  const bool cancelled = view->PrintCancelled();
  const bool drew = DrewAPage(*view);
  std::exception_ptr endFailure;
  if (ownJob && printer.Printing()) {
    // An empty job would still cost a sheet of paper.
    if (failure || cancelled || !drew) {
      printer.Abort();
    } else {
      try {
        printer.EndDoc();
      } catch (...) {
        endFailure = std::current_exception();
      }
    }
  }
  view->ClosePlot();
  if (failure) std::rethrow_exception(failure);
  if (endFailure) std::rethrow_exception(endFailure);
  if (cancelled) return TPrintResult::Cancelled;
  return drew ? TPrintResult::Printed : TPrintResult::NothingPrinted;
}

}  // namespace nyplot
