// What a print job is asked to do, what measuring a plot finds, and the
// routines that print and measure plot files in views of their own.
#ifndef NYPLOT_VIEW_PRINT_JOB_H
#define NYPLOT_VIEW_PRINT_JOB_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "view/graph_types.h"

namespace nyplot {

class TPrinter;

// The page about to be printed: its number and the range being printed.
struct TPrintProgress {
  int32_t Page = 0;
  int32_t FirstPage = 0;
  int32_t LastPage = 0;
  int32_t Column = 0;  // from 0, left to right
  int32_t Row = 0;     // from 0, from the plot's top edge down
};

// Told before each page is drawn; false cancels the job.
using TPrintProgressEvent = std::function<bool(const TPrintProgress& progress)>;

struct TPrintSpec {
  std::string FileName;  // a plot file, or an object file (".dat", ".tmp")
  TPrinter* Printer = nullptr;  // the current printer is used whatever is given
  int32_t Kind = 0;
  int32_t FirstPage = 1;
  int32_t LastPage = 9999;
  int32_t WidthCorrection = 4;
  int32_t FillOffset = 0;
  double Scale = 1.0;  // prints at 1:Scale
  bool OwnPrintJob = true;
  bool BlackPrint = false;
  bool ZoomWidth = false;
  TGraphOptions Options{};
  std::optional<TAlignment> Alignment;  // the view's own when not given
  TRect Placement{};
  TPrintProgressEvent Progress;
};

struct TPlotInfo {
  int32_t widthMm = 0;
  int32_t heightMm = 0;
  int32_t xMax = 0;
  int32_t yMax = 0;
  int32_t xMin = 0;
  int32_t yMin = 0;
  std::array<uint8_t, 256> pensUsed{};  // [0]: highest pen selected, [n]: pen n was selected
  uint16_t pagesRequired = 0;
};

// A page number or count held to the 16 bits that a page range and the
// plot information keep.
inline uint16_t PageNumber16(int32_t page) { return static_cast<uint16_t>(std::clamp<int32_t>(page, 0, 65535)); }

enum class TPrintResult {
  Printed,
  NothingPrinted,  // the plot did not open, or the range lies behind its last page
  Cancelled,
};

// Prints the plot file of `spec` in a view of its own on the current
// printer. Errors from opening the plot and from the printer pass on to
// the caller once the job is ended and the view closed.
TPrintResult PrintPlotFile(const std::string& title, const TPrintSpec& spec);

// Measures a plot at 1:scale; true when nothing could be measured (a job
// is running, the file does not exist or holds no plot).
bool MeasurePlotFile(const std::string& fileName, TPlotInfo& info, double scale);
// The size and the pages of a print at 1:scale; true when nothing could
// be measured, the outputs then untouched.
bool CountPrintPages(const std::string& fileName, int32_t& widthMm, int32_t& heightMm, uint16_t& pages,
                     double scale);

}  // namespace nyplot

#endif
