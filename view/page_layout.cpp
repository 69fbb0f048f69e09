#include "view/page_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/printer.h"
#include "platform/units.h"

namespace nyplot {
namespace {

constexpr int64_t kMaxPages = std::numeric_limits<int32_t>::max();
constexpr double kFarAway = std::numeric_limits<int32_t>::max();

}  // namespace

// Columns and rows of a layout in one orientation.
struct TPageGrid {
  int64_t Across = 1;
  int64_t Down = kMaxPages;  // an orientation the printer cannot take
  double PageWidthMm = 0;
  double PageHeightMm = 0;
  bool Usable = false;

  int64_t Pages() const { return std::min(Across * Down, kMaxPages); }
};

namespace {

// Pages needed for `extent` mm on pages of `page` mm. A plot up to 1 mm
// larger than the page still counts as one page; a plot narrower than a
// millimetre (an extent of 0) needs one page all the same.
int64_t PagesFor(double extent, double page) {
  const double pages = std::trunc((page + extent - 1) / page);
  if (!(pages >= 1)) return 1;
  return static_cast<int64_t>(std::min(pages, static_cast<double>(kMaxPages)));
}

// The grid in the orientation the printer is in now, or none when that is
// not `orientation`.
TPageGrid GridAsPrinter(const TPrinter& printer, TPrinterOrientation orientation, double widthMm, double heightMm) {
  TPageGrid grid;
  if (printer.Orientation() != orientation || printer.PixelsPerInchX() <= 0 || printer.PixelsPerInchY() <= 0)
    return grid;
  const double pageWidth = printer.PageWidth() * kMmPerInch / printer.PixelsPerInchX();
  const double pageHeight = printer.PageHeight() * kMmPerInch / printer.PixelsPerInchY();
  if (!(pageWidth > 0 && pageHeight > 0)) return grid;
  grid.Across = PagesFor(widthMm, pageWidth);
  grid.Down = PagesFor(heightMm, pageHeight);
  grid.PageWidthMm = pageWidth;
  grid.PageHeightMm = pageHeight;
  grid.Usable = true;
  return grid;
}

TPageGrid GridIn(TPrinter& printer, TPrinterOrientation orientation, double widthMm, double heightMm) {
  if (!printer.Printing()) printer.SetOrientation(orientation);
  return GridAsPrinter(printer, orientation, widthMm, heightMm);
}

// Where the plot's near edge lies on the pages: `inset` in, unless the
// pages, `spare` longer than the plot, would then lose the far edge or
// the ink `far` beyond it; then as far in as keeps that, and no less than
// the ink `near` on the near side needs. Ink wider than the pages loses
// alike on both sides, but the plot never goes further in than `inset`.
int32_t Inset(double spare, double near, double far, int32_t inset) {
  const double room = spare - far;
  if (!(room < inset)) return inset;
  const double placed = std::min<double>(inset, room >= near ? room : (room + near) * 0.5);
  return placed > 0 ? static_cast<int32_t>(placed) : 0;
}

int32_t ToInt32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, kMaxPages)); }

}  // namespace

TPageLayout TPageLayout::OnPrinter(TPrinter& printer, const ObjectHeader& plot, double shrink, TInkReach ink) {
  // At 1:s a page takes s times as much of the plot.
  const double widthMm = plot.widthMm / shrink;
  const double heightMm = plot.heightMm / shrink;
  const TPageGrid portrait = GridIn(printer, TPrinterOrientation::poPortrait, widthMm, heightMm);
  const TPageGrid landscape = GridIn(printer, TPrinterOrientation::poLandscape, widthMm, heightMm);
  // Ties go to landscape, in which the printer already is.
  const bool portraitWins = portrait.Pages() < landscape.Pages();
  if (portraitWins && !printer.Printing()) printer.SetOrientation(TPrinterOrientation::poPortrait);
  return FromGrid(portraitWins ? portrait : landscape, shrink, ink);
}

TPageLayout TPageLayout::InPrinterOrientation(const TPrinter& printer, const ObjectHeader& plot, double shrink,
                                              TInkReach ink) {
  return FromGrid(GridAsPrinter(printer, printer.Orientation(), plot.widthMm / shrink, plot.heightMm / shrink), shrink,
                  ink);
}

TPageLayout TPageLayout::FromGrid(const TPageGrid& chosen, double shrink, TInkReach ink) {
  TPageLayout layout;
  layout.paged_ = true;
  layout.ink_ = ink;
  if (!chosen.Usable) {
    // A printer without a page: one page as large as a device coordinate
    // reaches.
    layout.widthUnits_ = layout.heightUnits_ = kFarAway;
    return layout;
  }
  layout.usable_ = true;
  layout.across_ = ToInt32(chosen.Across);
  layout.down_ = ToInt32(chosen.Down);
  layout.count_ = ToInt32(chosen.Pages());
  layout.widthUnits_ = chosen.PageWidthMm * kPlotUnitsPerMm * shrink;
  layout.heightUnits_ = chosen.PageHeightMm * kPlotUnitsPerMm * shrink;
  return layout;
}

TPagePlace TPageLayout::PlaceOf(int32_t page) const {
  const int64_t index = page;
  return {static_cast<int32_t>((index - 1) % across_), static_cast<int32_t>((index + across_ - 1) / across_ - 1)};
}

std::optional<TPageLimits> TPageLayout::Limits(const TViewTransform& transform) const {
  if (!paged_) return std::nullopt;
  // Without a page from the printer nothing is beyond it but what lies to
  // the left of its edge.
  if (!usable_) return TPageLimits{0, kFarAway, -kFarAway, kFarAway};
  const double right = widthUnits_ * transform.ScaleX();
  const double depth = heightUnits_ * transform.ScaleY();
  // In true scale y grows upwards from the page's top edge.
  if (transform.TrueScale()) return TPageLimits{0, right, depth, 0};
  return TPageLimits{0, right, 0, depth};
}

TViewTransform TPageLayout::PageTransform(const TViewTransform& fitted, const ObjectHeader& plot, int32_t page) const {
  TViewTransform transform = fitted;
  if (!paged_) return transform;
  const TPagePlace place = PlaceOf(page);
  transform.SetTileOffset(widthUnits_ * place.Column, heightUnits_ * place.Row);
  if (transform.TrueScale() && usable_) {
    // The plot begins 1 mm inside the page, unless that would push its
    // far edge, or its ink, off the pages it fills to within that
    // millimetre.
    const double across = transform.ScaleX();
    const double down = -transform.ScaleY();
    const double pageWidth = widthUnits_ * across;
    const double pageDepth = heightUnits_ * down;
    const double plotWidth = (static_cast<double>(plot.xMax) - plot.xMin) * across;
    const double plotDepth = (static_cast<double>(plot.yMax) - plot.yMin) * down;
    constexpr int32_t kOneMillimetre = 25 * TViewTransform::kMargin;
    transform.SetOffset(Inset(across_ * pageWidth - plotWidth, ink_.Left * across, ink_.Right * across, kOneMillimetre),
                        Inset(down_ * pageDepth - plotDepth, ink_.Top * down, ink_.Bottom * down, kOneMillimetre));
  }
  return transform;
}

}  // namespace nyplot
