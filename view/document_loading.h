// Opening a plot file into a plot document: through the interpreter
// library, or an object file (".dat", ".tmp") as it is. The view opens its
// plot so in the background; printing and measuring wait for it.
#ifndef NYPLOT_VIEW_DOCUMENT_LOADING_H
#define NYPLOT_VIEW_DOCUMENT_LOADING_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/regular_file.h"
#include "view/background_run.h"
#include "view/plot_document.h"

namespace nyplot {

// What a run is asked to do for `fullName` (the plot file, or an object
// file) that `plot` found: with a positive start offset in `hostWord` the
// interpreter starts reading there (" -Z" and the offset after the name).
// A plot file that cannot be opened, or a library that is not there, makes
// a request that only hands on its refusal.
TOpenRequest MakeOpenRequest(const std::string& fullName, const std::string& plotFile, const TPlotFileLookup& plot,
                             int32_t hostWord, bool optimizePlotSize, const std::string& version);

// Opens the plot file (or object file) as printing and measuring do: the
// first page, the interpreter's mode 0, waiting for the run. Nothing when
// there is nothing to open (no such file, a folder) or the run was
// stopped. A plot without a drawing raises ENoDrawing, the library's
// failures EDLLNotFound or EDLLProblem, a file that cannot be read
// EInOutError. The interpreter's object file is gone when this returns.
std::optional<TPlotDocument> LoadPlotDocument(const std::string& fileName);

// One page of a plot file as a document, and where the page after it
// begins (0 after the last).
struct TLoadedPage {
  TPlotDocument Document;
  int32_t NextOffset = 0;
};

// Opens the page of the plot file that begins at byte `offset` (0 for the
// first), as LoadPlotDocument opens the first.
std::optional<TLoadedPage> LoadPlotPage(const std::string& fileName, int32_t offset);

// The same page, where one without a drawing is no failure: its document
// is missing then, and the next page's offset is there all the same.
struct TPageRead {
  std::optional<TPlotDocument> Document;
  int32_t NextOffset = 0;  // 0 after the last page
};
std::optional<TPageRead> ReadPlotPage(const std::string& fileName, int32_t offset);

// Every page of the plot file that has a drawing, in order; nothing when
// there is nothing to open or the reading was stopped. A first page
// without a drawing raises ENoDrawing, as opening the plot does.
std::optional<std::vector<TPlotDocument>> ReadEveryPage(const std::string& fileName);

}  // namespace nyplot

#endif
