#include "view/document_loading.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/background_task.h"
#include "platform/exceptions.h"
#include "platform/services.h"
#include "platform/temp_files.h"
#include "view/dll_errors.h"
#include "view/graph.h"
#include "view/interpreter_binding.h"
#include "view/object_file_check.h"
#include "view/open_failures.h"

namespace nyplot {
namespace {

template <class Error>
std::exception_ptr Refusal(const std::string& message) {
  return std::make_exception_ptr(Error(message));
}

}  // namespace

TOpenRequest MakeOpenRequest(const std::string& fullName, const std::string& plotFile, const TPlotFileLookup& plot,
                             int32_t hostWord, bool optimizePlotSize, const std::string& version) {
  TOpenRequest request;
  request.PlotFile = plotFile;
  request.HostWord = hostWord;
  request.Version = version;
  request.Interpret = !IsObjectFileName(fullName);
  if (!request.Interpret) {
    request.Name = fullName;  // looked at before it is read
  } else if (!plot.Found()) {
    request.Refusal = Refusal<EInOutError>(plot.Error);
  } else if (!EnsureInterpreter()) {
    request.Refusal = Refusal<EDLLNotFound>("NYPLOT32.DLL not found");
  } else {
    // A start offset left in the option word asks for a later page.
    request.Name = hostWord > 0 ? fullName + " -Z" + std::to_string(hostWord) : fullName;
    request.Word = optimizePlotSize ? 0 : 2;
    request.LibraryVersion = InterpreterVersion();
  }
  return request;
}

std::optional<TPlotDocument> LoadPlotDocument(const std::string& fileName) {
  std::optional<TLoadedPage> page = LoadPlotPage(fileName, 0);
  if (!page) return std::nullopt;
  return std::move(page->Document);
}

std::optional<TLoadedPage> LoadPlotPage(const std::string& fileName, int32_t offset) {
  std::optional<TPageRead> page = ReadPlotPage(fileName, offset);
  if (!page) return std::nullopt;
  if (!page->Document) {
    Services().Beep();
    throw ENoDrawing(NoDrawingText(fileName));
  }
  return TLoadedPage{std::move(*page->Document), page->NextOffset};
}

std::optional<TPageRead> ReadPlotPage(const std::string& fileName, int32_t offset) {
  const TPlotFileLookup plot = FindPlotFile(fileName);
  if (plot.Kind == TFileKind::Missing || plot.Kind == TFileKind::Folder) return std::nullopt;
  TOpenRun run(MakeOpenRequest(fileName, fileName, plot, offset, true, kGraphVersion));
  // A window that is painting cannot wait here; printing is not asked for
  // while it paints, so the run is waited for all the same.
  if (!BackgroundWait().Run(run.Task(), {})) run.Task().WaitFinished();
  TOpenResult result = run.TakeResult();
  const TFileRemover objectFile(result.Reply.Name);
  if (result.Cancelled) return std::nullopt;
  TPageRead page;
  // The option word holds the next page's offset when there is one (a
  // value above the mode words 0 to 2).
  page.NextOffset = run.Request().Interpret && result.Word > 2 ? result.Word : 0;
  if (run.Request().Interpret) {
    if (result.Reply.Name.empty()) {
      // Stopped by a RESET from elsewhere: nobody is to be told.
      if (result.Reply.Reason == kCancelledReason) return std::nullopt;
      if (!result.Reply.Reason.empty()) {
        Services().Beep();
        throw ENoDrawing(result.Reply.Reason);
      }
      return page;
    }
    if (result.RevisionMismatch) throw EDLLProblem("NYPLOT32.DLL revision incompatible, see info");
  }
  if (!result.Document) return std::nullopt;
  page.Document = std::move(*result.Document);
  return page;
}

std::optional<std::vector<TPlotDocument>> ReadEveryPage(const std::string& fileName) {
  std::vector<TPlotDocument> pages;
  int32_t offset = 0;
  do {
    std::optional<TPageRead> page = ReadPlotPage(fileName, offset);
    if (!page) return std::nullopt;
    if (page->Document) {
      pages.push_back(std::move(*page->Document));
    } else if (offset == 0) {
      // A page without a drawing is passed over, as a plotter passes over
      // an empty sheet; a first page without one is the plot's failure, as
      // opening it is.
      Services().Beep();
      throw ENoDrawing(NoDrawingText(fileName));
    }
    offset = page->NextOffset;
  } while (offset > 0);
  return pages;
}

}  // namespace nyplot
