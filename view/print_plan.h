// The print plan: the pages of a drawing and what each carries besides the
// plot. It lays a drawing out (one page, or the pages of a print to scale),
// draws each page of a range through the renderer with its label, and
// draws the outline of the printer pages over the display.
#ifndef NYPLOT_VIEW_PRINT_PLAN_H
#define NYPLOT_VIEW_PRINT_PLAN_H

#include <cstdint>
#include <functional>

#include "platform/canvas.h"
#include "view/page_layout.h"
#include "view/plot_document.h"
#include "view/print_job.h"
#include "view/render_options.h"
#include "view/view_transform.h"

namespace nyplot {

// The pages of a range that a layout has: [First, Last], empty when Last
// is below First.
struct TPageRange {
  int32_t First = 1;
  int32_t Last = 0;
  bool Empty() const { return Last < First; }
};

// The pages from `startPage` to `endPage` that the layout holds. A drawing
// without pages is page 1 alone; a range from page 1 always draws page 1.
TPageRange PagesToDraw(const TPageLayout& layout, int32_t startPage, int32_t endPage);

class TPrintPlan {
 public:
  // `fitted` is the drawing's transform as fitted for the whole plot;
  // `pageNumbers` labels every page of a print to scale with its place.
  TPrintPlan(const TPlotDocument& document, const TViewTransform& fitted, TPageLayout layout, TRenderOptions options,
             bool pageNumbers);

  const TPageLayout& Layout() const { return layout_; }

  // Told before each page is drawn, with its number and place; false ends
  // the drawing there. A printer begins its new pages here.
  using TBeforePage = std::function<bool(const TPrintProgress& page)>;
  // Draws the pages of `range` one after the other on the canvas; false
  // when `beforePage` ended it. What the canvas or the printer raises
  // passes on.
  bool Draw(TCanvas& canvas, TPageRange range, const TBeforePage& beforePage = {}) const;
  // One page: the records through the renderer, then the page's label.
  void DrawPage(TCanvas& canvas, int32_t page) const;

  // The page's label, "Page[column,row]", in its top left corner, where
  // the plan numbers its pages: about 3 mm high on the printer whatever
  // its resolution, 12 pixels on the display.
  void DrawPageLabel(TCanvas& canvas, TPagePlace place) const;

 private:
  const TPlotDocument& document_;
  const TViewTransform& fitted_;
  TPageLayout layout_;
  TRenderOptions options_;
  bool pageNumbers_;
};

// The outline of the pages `layout` lays out, drawn in pen 255 dotted over
// the drawing of the whole plot that `transform` fitted: each page's right
// and lower edge, the first column's left and the first row's top edge.
void DrawPageFrames(TCanvas& canvas, const TPageLayout& layout, const TViewTransform& transform,
                    const ObjectHeader& plot, const TRenderOptions& options, TPageRange range);

}  // namespace nyplot

#endif
