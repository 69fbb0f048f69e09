// The sheets of paper a print puts out: for each plot page it prints, the
// drawing fitted to one sheet or cut at true size over as many as it
// takes, in order. A print and its preview draw the same plan through the
// same renderer, so the preview shows the print.
#ifndef NYPLOT_VIEW_PRINT_SHEETS_H
#define NYPLOT_VIEW_PRINT_SHEETS_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/printer.h"
#include "view/page_layout.h"
#include "view/plot_document.h"
#include "view/print_job.h"
#include "view/print_plan.h"
#include "view/render_options.h"
#include "view/view_transform.h"

namespace nyplot {

// How a plan meets the printer's orientation.
enum class TSheetOrientation : uint8_t {
  Fewest,     // turns the printer (when no job runs) to the orientation that takes fewer sheets
  AsPrinter,  // lays out in the printer's orientation as it stands (a job, a preview the user turned)
};

class TPrintSheets {
 public:
  // No sheets.
  TPrintSheets() = default;

  // Adds a plot page: its drawing, fitted for the whole page (or for the
  // window a hardcopy prints), laid out, drawn with `options`.
  void AddPlotPage(TPlotDocument document, const TViewTransform& fitted, const TPageLayout& layout,
                   const TRenderOptions& options, bool pageNumbers);
  // Only the sheets `first` to `last` of all (counted from 1 over every
  // plot page) are drawn; a range from sheet 1 draws sheet 1 whatever its
  // end.
  void KeepSheets(int32_t first, int32_t last);

  // The sheets Draw draws.
  int32_t Count() const;
  // The sheets of all the plot pages, whatever the range.
  int32_t Total() const;
  int32_t PlotPages() const { return static_cast<int32_t>(pages_.size()); }
  // The orientation the sheets were laid out in, and the scale of a print
  // at true size (1:Shrink); a fitted print has no scale.
  TPrinterOrientation Orientation() const { return orientation_; }
  void SetOrientation(TPrinterOrientation orientation) { orientation_ = orientation; }
  bool TrueScale() const { return trueScale_; }
  double Shrink() const { return shrink_; }
  void SetScale(bool trueScale, double shrink);

  // Told before each sheet with its number among all sheets, its plot page
  // and its place; false ends the drawing there. A printer begins its new
  // sheets here.
  using TBeforeSheet = std::function<bool(const TPrintProgress& sheet)>;
  // Draws the sheets in order on `canvas`; false when `beforeSheet` ended
  // it. What the canvas raises passes on.
  bool Draw(TCanvas& canvas, const TBeforeSheet& beforeSheet = {}) const;

 private:
  struct TPlotPageSheets {
    // Held apart: the page's print plan refers to both.
    std::unique_ptr<TPlotDocument> Document;
    std::unique_ptr<TViewTransform> Fitted;
    TPageLayout Layout;
    TRenderOptions Options;
    bool PageNumbers = false;
    int32_t Sheets = 1;
  };

  std::vector<TPlotPageSheets> pages_;
  int32_t first_ = 1;
  int32_t last_ = INT32_MAX;
  TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
  bool trueScale_ = false;
  double shrink_ = 1;
};

// The sheets of a print of `pages` as `spec` asks: at true size over the
// sheets the printer's page takes (goOrigScale in its options), or each
// page fitted to a sheet; the sheet range of `spec`, its alignment, its
// drawing settings, each page in its own colours on white paper.
TPrintSheets PlanPrint(const TPrintSpec& spec, std::vector<TPlotDocument> pages, TPrinter& printer,
                       TSheetOrientation orientation);

// The sheet of a hardcopy of the window: the visible window of `shown`
// fitted into the printer's page, drawn as the display draws it.
TPrintSheets PlanWindowPrint(const TPlotDocument& document, const TViewTransform& shown, TRenderOptions options,
                             TPrinter& printer);

// Prints the sheets that `plan` lays out, on the current printer. With
// `ownJob` the job is begun here (before the plan, so that the job's
// orientation is the one laid out in) and handed over at the end;
// `progress` is told before each sheet and cancels with false. A plan
// without sheets prints nothing. Errors pass on with the job abandoned.
TPrintResult PrintPlanned(const std::string& title, bool ownJob, const TPrintProgressEvent& progress,
                          const std::function<TPrintSheets()>& plan);

}  // namespace nyplot

#endif
