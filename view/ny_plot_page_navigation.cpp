// The plot's pages in one view: counting them, going from one to another,
// reloading the plot where it is shown, and saving every page.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/exceptions.h"
#include "platform/file_extension.h"
#include "platform/regular_file.h"
#include "view/document_loading.h"
#include "view/label_run.h"
#include "view/ny_plot.h"
#include "view/object_file_check.h"
#include "view/plot_pages.h"

namespace nyplot {

void TNyPlot::SetCountPlotPages(bool value) {
  if (value == countPlotPages_) return;
  countPlotPages_ = value;
  if (value && document_ && pages_.Begun() && !pages_.Count() && !pages_.Counting())
    pages_.Begin(GraphPath(), pages_.Starts(), countFrom_, true, pageNews_);
}

void TNyPlot::UpdatePages() {
  if (pages_.Update()) FirePagesChanged();
}

void TNyPlot::WaitForPageCount() {
  pages_.WaitCounted();
  FirePagesChanged();
}

int32_t TNyPlot::CurrentPage() const {
  if (!document_) return 0;
  return pages_.PageAt(openedOffset_).value_or(0);
}

bool TNyPlot::GoToPage(int32_t page) {
  UpdatePages();
  const std::optional<int32_t> start = pages_.StartOf(page);
  if (!start || openRun_ || PaintBusy()) return false;
  if (document_ && openedOffset_ == *start) return true;
  if (!DropDocument()) return false;
  // The interpreter starts at the page's offset.
  SetOptionWord(*start);
  SetChanged(true);
  OpenPlot();
  return PlotOpen() || Opening();
}

TReloadResult TNyPlot::Reload() {
  using TOutcome = TReloadResult::TOutcome;
  if (GraphName().empty()) return {TOutcome::NothingOpen};
  if (openRun_ || PaintBusy()) return {TOutcome::Stopped, CurrentPage(), true};
  const int32_t page = std::max(CurrentPage(), 1);
  const TPlotFileLookup plot = FindPlotFile(GraphPath());
  if (plot.Kind == TFileKind::Missing || plot.Kind == TFileKind::Folder) return {TOutcome::FileMissing, page, true};

  // Found before the picture goes: a reload that is stopped here leaves it.
  TPageStart found;
  if (page > 1 && !IsObjectFileName(GraphPath())) {
    const std::optional<TPageStart> start = FindPageStart(GraphPath(), page);
    if (!start) return {TOutcome::Stopped, page, true};
    if (start->Page > 0) found = *start;
  }
  if (found.Starts.empty()) found.Starts = {0};
  const bool samePage = found.Page == page || page == 1;
  const TViewTransform shown = transform_;

  pages_.Clear();
  DropDocument();
  reloadedStarts_ = found.Starts;
  // A window the user chose stays; a whole plot is fitted again, for it
  // may have grown.
  if (samePage && (shown.Zoomed() || shown.Panned())) reloadedWindow_ = shown;
  SetOptionWord(found.Starts.back());
  SetChanged(true);
  OpenPlot();
  // A view that let its display go after a failure takes it again.
  if (Active() && !DisplayHooked()) HookDisplay(true);
  return {TOutcome::Reloaded, CurrentPage() > 0 ? CurrentPage() : found.Page, samePage};
}

std::vector<std::string> TNyPlot::PageFileNames(const std::string& fileName, int32_t pages) {
  std::vector<std::string> names;
  if (pages < 1) return names;
  names.push_back(fileName);
  const std::filesystem::path path(fileName);
  const std::string extension = path.extension().string();
  const std::string stem = fileName.substr(0, fileName.size() - extension.size());
  for (int32_t page = 2; page <= pages; ++page) names.push_back(stem + "-" + std::to_string(page) + extension);
  return names;
}

// A page of the plot put in the view's place while it is exported, and the
// view's own page back afterwards, whatever happens.
class TNyPlot::TShownPage {
 public:
  TShownPage(TNyPlot& view, TPlotDocument& page)
      : view_(view),
        document_(std::exchange(view.document_, std::move(page))),
        transform_(view.transform_),
        pens_(view.settings_.Pens),
        layout_(view.layout_),
        snapIndex_(std::move(view.snapIndex_)) {
    // The page as a page just opened shows: in its own colours, whole.
    view.document_->ApplyPlotPens(view.settings_.Pens);
    view.transform_.ZoomAll(view.FitExtents(), view.FitTarget());
    view.LayOutPages();
  }
  ~TShownPage() {
    view_.document_ = std::move(document_);
    view_.transform_ = transform_;
    view_.settings_.Pens = pens_;
    view_.layout_ = layout_;
    view_.snapIndex_ = std::move(snapIndex_);
  }
  TShownPage(const TShownPage&) = delete;
  TShownPage& operator=(const TShownPage&) = delete;

 private:
  TNyPlot& view_;
  std::optional<TPlotDocument> document_;
  TViewTransform transform_;
  TPenTable pens_;
  TPageLayout layout_;
  std::unique_ptr<TSnapIndex> snapIndex_;
};

std::vector<std::string> TNyPlot::SaveEveryPage(const std::string& fileName, bool replaceOthers,
                                                const std::function<void(const std::string& fileName)>& saveShown) {
  const std::string extension = UpperExtension(fileName);
  const bool labels = extension == ".TXT" && !saveShown;
  const bool drawing = saveShown || extension == ".DAT" || extension == ".TMP" || extension == ".WMF" ||
                       extension == ".EMF" || extension == ".BMP";
  if (!labels && !drawing) {
    // A copy of the plot file holds every page already.
    SaveDrawing(fileName);
    return {fileName};
  }
  if (!Document()) throw Exception("No plot is open");

  std::vector<TPlotDocument> documents;
  std::vector<int32_t> starts;
  if (labels) {
    if (!IsObjectFileName(GraphPath())) {
      const std::optional<TPageStart> all = FindPageStart(GraphPath(), INT32_MAX);
      if (!all) return {};
      starts = all->Starts;
    }
    if (starts.empty()) starts = {0};
  } else {
    std::optional<std::vector<TPlotDocument>> read = DocumentsOf(TPlotPagesChoice::All);
    if (!read) return {};
    documents = std::move(*read);
  }
  const int32_t count = static_cast<int32_t>(labels ? starts.size() : documents.size());
  const std::vector<std::string> names = PageFileNames(fileName, std::max(count, 1));
  if (!replaceOthers) {
    std::vector<std::string> existing;
    for (std::size_t i = 1; i < names.size(); ++i) {
      std::error_code error;
      if (std::filesystem::exists(std::filesystem::path(names[i]), error)) existing.push_back(names[i]);
    }
    if (!existing.empty()) {
      std::string list;
      for (const std::string& name : existing) list += (list.empty() ? "" : ", ") + name;
      throw EInOutError("Not saving the pages of " + GraphName() + ": " + list +
                        (existing.size() == 1 ? " exists already" : " exist already"));
    }
  }

  std::vector<std::string> written;
  if (labels) {
    const int32_t shown = openedOffset_;
    struct TKeep {
      int32_t& offset;
      int32_t kept;
      ~TKeep() { offset = kept; }
    } keep{openedOffset_, shown};
    for (std::size_t i = 0; i < starts.size(); ++i) {
      openedOffset_ = starts[i];
      SaveLabels(names[i]);
      written.push_back(names[i]);
    }
    return written;
  }
  for (std::size_t i = 0; i < documents.size(); ++i) {
    const TShownPage page(*this, documents[i]);
    if (saveShown)
      saveShown(names[i]);
    else
      SaveDrawing(names[i]);
    written.push_back(names[i]);
  }
  return written;
}

}  // namespace nyplot
