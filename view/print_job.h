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

#include "nyplot/object_file.h"
#include "platform/geometry.h"
#include "view/graph_types.h"
#include "view/render_options.h"

namespace nyplot {

class TPrinter;

// The sheet about to be printed: its number and the range being printed.
struct TPrintProgress {
  int32_t Page = 0;
  int32_t FirstPage = 0;
  int32_t LastPage = 0;
  int32_t Column = 0;    // from 0, left to right
  int32_t Row = 0;       // from 0, from the plot's top edge down
  int32_t PlotPage = 1;  // the plot's page the sheet shows, from 1
};

// Told before each page is drawn; false cancels the job.
using TPrintProgressEvent = std::function<bool(const TPrintProgress& progress)>;

struct TPrintSpec {
  std::string FileName;         // a plot file, or an object file (".dat", ".tmp")
  TPrinter* Printer = nullptr;  // the current printer is used whatever is given
  int32_t Kind = 0;
  int32_t FirstPage = 1;
  int32_t LastPage = 9999;
  // How the plot is drawn. A print draws on white paper in the fixed
  // palettes and the plot's own colours, as a plot just opened does,
  // whatever pens are given here.
  TRenderOptions Render;
  double Scale = 1.0;  // prints at 1:Scale
  bool OwnPrintJob = true;
  TGraphOptions Options{};
  std::optional<TAlignment> Alignment;  // centred when not given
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

// What measuring tells of a plot with this header that needs `pages`.
TPlotInfo PlotInfoOf(const ObjectHeader& header, int32_t pages);

// A job of the caller's own, begun on `printer`: abandoned as the guard
// goes unless it was handed to the printer with Finish. A guard that does
// not own the job leaves it alone.
class TPrintJobGuard {
 public:
  TPrintJobGuard(TPrinter& printer, bool own) : printer_(printer), own_(own) {}
  ~TPrintJobGuard();
  TPrintJobGuard(const TPrintJobGuard&) = delete;
  TPrintJobGuard& operator=(const TPrintJobGuard&) = delete;

  // Hands the job to the printer; what the printer says to it passes on.
  void Finish();

 private:
  TPrinter& printer_;
  bool own_;
};

// The shrink factor a print at 1:scale is drawn and laid out with: 1 for
// what is no factor.
double ShrinkOf(double scale);

// Prints the plot file of `spec` on the current printer, each page through
// the renderer. Errors from opening the plot, drawing it and the printer
// pass on to the caller, with the job abandoned.
TPrintResult PrintPlotFile(const std::string& title, const TPrintSpec& spec);

// Measures a plot at 1:scale; nothing when it cannot be measured (a job is
// running, the file does not exist or holds no plot).
std::optional<TPlotInfo> MeasurePlotFile(const std::string& fileName, double scale);

// The size and the pages of a print at 1:scale.
struct TPrintPageCount {
  int32_t WidthMm = 0;
  int32_t HeightMm = 0;
  uint16_t Pages = 0;
};
std::optional<TPrintPageCount> CountPrintPages(const std::string& fileName, double scale);

}  // namespace nyplot

#endif
