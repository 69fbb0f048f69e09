// How a print to scale is cut into printer pages: the orientation that
// needs fewer pages, the grid of pages counted along the rows from the
// plot's top left corner, each page's place on the plot and its limits on
// the device. A drawing without pages is one page that holds everything.
#ifndef NYPLOT_VIEW_PAGE_LAYOUT_H
#define NYPLOT_VIEW_PAGE_LAYOUT_H

#include <cstdint>
#include <optional>

#include "nyplot/object_file.h"
#include "platform/geometry.h"
#include "view/ink_extents.h"
#include "view/render_options.h"
#include "view/view_transform.h"

namespace nyplot {

class TPrinter;
struct TPageGrid;

// Where a page lies in the grid, both from 0.
struct TPagePlace {
  int32_t Column = 0;  // left to right
  int32_t Row = 0;     // from the plot's top edge down
};

class TPageLayout {
 public:
  // One page that holds everything.
  TPageLayout() = default;
  // The pages a print of the plot at 1:shrink takes on the printer, in the
  // orientation that needs fewer of them (ties go to landscape). The
  // printer is turned to it unless a job is running, when the job's
  // orientation is all there is.
  //
  // The pages are counted for the plot's coordinates, as a plotter lays a
  // plot out in its plotting area: the ink that wide pens put beyond them
  // (`ink`) never takes a sheet of its own, so a plot of one page stays on
  // one sheet. It goes into the margins instead (PageTransform).
  static TPageLayout OnPrinter(TPrinter& printer, const ObjectHeader& plot, double shrink, TInkReach ink = {});
  // The pages in the orientation the printer is in, which stays as it is.
  static TPageLayout InPrinterOrientation(const TPrinter& printer, const ObjectHeader& plot, double shrink,
                                          TInkReach ink = {});

  bool Paged() const { return paged_; }
  int32_t Count() const { return count_; }
  int32_t Across() const { return across_; }
  int32_t Down() const { return down_; }
  // One page in plot units.
  double PageWidthUnits() const { return widthUnits_; }
  double PageHeightUnits() const { return heightUnits_; }
  // Page `page` (from 1) in the grid.
  TPagePlace PlaceOf(int32_t page) const;
  // How far the plot's ink reaches beyond its coordinates.
  const TInkReach& Ink() const { return ink_; }

  // A page's limits on the device, for the transform that draws it;
  // nothing for a drawing without pages.
  std::optional<TPageLimits> Limits(const TViewTransform& transform) const;
  // The transform of `fitted` that draws page `page`: moved to the page's
  // part of the plot and, in true scale, with the plot 1 mm inside the
  // pages, less when its far edge or the ink beyond it would be lost,
  // but not so little that the ink on the near side is (where the ink is
  // wider than the pages, both sides lose alike).
  TViewTransform PageTransform(const TViewTransform& fitted, const ObjectHeader& plot, int32_t page) const;

 private:
  static TPageLayout FromGrid(const TPageGrid& grid, double shrink, TInkReach ink);

  bool paged_ = false;
  bool usable_ = false;  // the printer gave a page to lay out on
  int32_t count_ = 1;
  int32_t across_ = 1;
  int32_t down_ = 1;
  double widthUnits_ = 0;
  double heightUnits_ = 0;
  TInkReach ink_;
};

}  // namespace nyplot

#endif
