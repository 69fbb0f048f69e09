#include "view/ny_plot.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/background_task.h"
#include "platform/regular_file.h"
#include "platform/services.h"
#include "platform/temp_files.h"
#include "view/background_run.h"
#include "view/dll_errors.h"
#include "view/interpreter_binding.h"
#include "view/document_loading.h"
#include "view/open_failures.h"

namespace nyplot {

void TNyPlot::OpenPlot() {
  if (PaintBusy() || openRun_ || GraphName().empty() || document_) return;
  // A plot file that is not there (under its name or with ".plt") leaves
  // nothing to open, as a folder does; a named pipe or a device is refused
  // by the run, since reading it would never end.
  const TPlotFileLookup plot = FindPlotFile(FullName());
  if (plot.Kind == TFileKind::Missing || plot.Kind == TFileKind::Folder) return;
  TBusyCursor busyCursor;
  // The window is painting when the run did not finish here: it goes on
  // without it and completes the opening afterwards. Paints meanwhile
  // find the run under way.
  if (WaitForOpening(plot)) CompleteOpening();
}

bool TNyPlot::WaitForOpening(const TPlotFileLookup& plot) {
  TFlagScope busy = HoldPaintBusy();
  SelectPageLayout();
  openRun_ = StartOpening(plot);
  try {
    const TFlagScope waiting(waitingForRun_);
    return BackgroundWait().Run(openRun_->Task(), [this] { ResumeOpening(); });
  } catch (...) {
    // The run could not even start (no thread to be had): the failure is
    // the caller's to report, the view is left closed.
    openRun_.reset();
    busy.End();
    ClosePlot();
    throw;
  }
}

std::shared_ptr<TOpenRun> TNyPlot::StartOpening(const TPlotFileLookup& plot) {
  TOpenRequest request = MakeOpenRequest(FullName(), GraphPath(), plot, OptionWord(), OptimizePlotSize(), Version());
  if (request.Interpret && !request.Refusal) {
    // Until the run is over the view names what it asked for and holds
    // the mode going in.
    SetFullName(request.Name);
    SetOptionWord(request.Word);
  }
  return std::make_shared<TOpenRun>(std::move(request));
}

void TNyPlot::ResumeOpening() {
  if (!openRun_) return;
  CompleteOpening();
  // The paint that asked for the plot found none; now there is one.
  if (Display() && PlotOpen() && DisplayHooked()) Display()->Repaint();
}

void TNyPlot::CompleteOpening() {
  const std::shared_ptr<TOpenRun> run = std::move(openRun_);
  openRun_.reset();
  try {
    TakeOverRun(*run);
  } catch (...) {
    // Whatever stopped the take-over: the view is left closed and the
    // failure goes on to whoever reports it.
    ClosePlot();
    throw;
  }
}

void TNyPlot::TakeOverRun(TOpenRun& run) {
  TFlagScope busy = HoldPaintBusy();
  TOpenResult result = run.TakeResult();
  if (result.Cancelled) {
    // As if the opening had not been asked for: the next activation opens
    // the same plot, at the same page.
    busy.End();
    ClosePlot();
    SetFullName(run.Request().PlotFile);
    SetOptionWord(run.Request().HostWord);
    return;
  }
  if (run.Request().Interpret) {
    SetOptionWord(result.Word);
    SetFullName(result.Reply.Name);
    if (result.Reply.Name.empty()) {
      Services().Beep();
      busy.End();
      ClosePlot();
      // Stopped by a RESET from elsewhere: nobody is to be told.
      if (result.Reply.Reason == kCancelledReason) return;
      throw ENoDrawing(result.Reply.Reason.empty() ? NoDrawingText(run.Request().PlotFile) : result.Reply.Reason);
    }
    temporaryObjectFile_ = true;
    if (result.RevisionMismatch) throw EDLLProblem("NYPLOT32.DLL revision incompatible, see info");
  }
  document_ = std::move(result.Document);
  snapIndex_.reset();
  LoadPalette();
  if (reloadedWindow_) {
    // A reload shows the window it showed before.
    transform_ = *std::exchange(reloadedWindow_, std::nullopt);
  } else if (pages_.Begun() || reloadedStarts_) {
    // Another page, or the plot again: shown whole, not zoomed or panned.
    transform_.ZoomAll(FitExtents(), FitTarget());
  } else {
    UpdateMapping();
  }
  LayOutPages();
  const bool pagesBegun = !pages_.Begun();
  BeginPages(run, run.Request().Interpret && result.Word > 2 ? result.Word : 0);
  SetPlotOpen(true);
  FireFileopen();
  if (pagesBegun) FirePagesChanged();
}

void TNyPlot::BeginPages(const TOpenRun& run, int32_t nextOffset) {
  const TOpenRequest& request = run.Request();
  openedOffset_ = request.Interpret ? std::max(request.HostWord, 0) : 0;
  const std::optional<std::vector<int32_t>> reloaded = std::exchange(reloadedStarts_, std::nullopt);
  // Another page of the plot on view: its pages are known or being counted.
  if (pages_.Begun()) return;
  std::vector<int32_t> verified;
  std::optional<int32_t> countFrom;
  const auto countOnAfter = [nextOffset]() -> std::optional<int32_t> {
    if (nextOffset > 0) return nextOffset;
    return std::nullopt;
  };
  if (!request.Interpret) {
    verified = {0};  // an object file holds one page
  } else if (reloaded && !reloaded->empty() && reloaded->back() == openedOffset_) {
    verified = *reloaded;
    countFrom = countOnAfter();
  } else if (openedOffset_ == 0) {
    verified = {0};
    countFrom = countOnAfter();
  } else {
    // A later page opened by its offset: which page it is, the count from
    // the start tells.
    countFrom = 0;
  }
  countFrom_ = countFrom;
  pages_.Begin(GraphPath(), std::move(verified), countFrom, countPlotPages_, pageNews_);
}

void TNyPlot::ClosePlot() {
  // Another plot, or none: its pages are no longer this view's.
  pages_.Clear();
  openedOffset_ = 0;
  countFrom_.reset();
  reloadedStarts_.reset();
  reloadedWindow_.reset();
  if (!DropDocument()) return;
  HookDisplay(false);
}

bool TNyPlot::DropDocument() {
  // A run under way stops and takes what it wrote with it. One that is
  // being waited for here is only told to stop: its waiter ends it.
  if (openRun_ && waitingForRun_)
    openRun_->Task().Cancel();
  else
    openRun_.reset();
  document_.reset();
  snapIndex_.reset();
  if (PaintBusy()) return false;
  if (temporaryObjectFile_) {
    temporaryObjectFile_ = false;
    std::string objectFile = FullName();
    RemoveTempFile(objectFile);
    SetFullName(GraphPath());
  }
  SetPlotOpen(false);
  return true;
}

}  // namespace nyplot
