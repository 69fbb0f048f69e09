// The main window's status bar: its notes and its fields.
#include <QTimer>

#include "app/error_guard.h"
#include "app/main_form.h"
#include "app/main_status_bar.h"
#include "view/ny_plot.h"

namespace nyplot {

void TMainForm::CreateStatusBar() {
  statusBar_ = new TMainStatusBar(this);
  setStatusBar(statusBar_);
}

void TMainForm::ShowStatus(const QString& text) { statusBar_->ShowNote(text); }

QString TMainForm::StatusText() const { return statusBar_->Note(); }

TPageState TMainForm::PageState() const {
  const TNyPlot& view = NyPlot1();
  // A window of one page of the plot knows only the page it was told.
  if (!view.CountPlotPages()) return {commandLine_.PageNumber, commandLine_.PageNumber, std::nullopt, false};
  return {view.CurrentPage(), view.KnownPages(), view.PageCount()};
}

void TMainForm::UpdateStatusFields() {
  const TNyPlot& view = NyPlot1();
  const bool open = view.PlotOpen();
  statusBar_->ShowZoom(open ? std::optional(view.ZoomPercent()) : std::nullopt);
  statusBar_->ShowPages(open ? std::optional(PageState()) : std::nullopt);
  statusBar_->ShowPlotSize(open ? view.PlotSizeMm() : std::nullopt);
  if (!open) statusBar_->ShowPosition(std::nullopt);
}

void TMainForm::ShowCursorPosition(std::optional<QPoint> at) {
  statusBar_->ShowPosition(at ? NyPlot1().PlotPositionAt(TPoint{at->x(), at->y()}) : std::nullopt);
}

}  // namespace nyplot
