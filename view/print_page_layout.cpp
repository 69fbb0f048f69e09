// How a print to scale is cut into printer pages: the orientation that
// needs fewer pages, the page being drawn, its place in the grid of pages
// and its limits on the device.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/printer.h"
#include "platform/units.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr int64_t kMaxPages = std::numeric_limits<int32_t>::max();

// Columns and rows of a layout in one orientation.
struct TPageGrid {
  int64_t Across = 1;
  int64_t Down = kMaxPages;  // an orientation the printer cannot take
  double PageWidthMm = 0;
  double PageHeightMm = 0;
  bool Usable = false;

  int64_t Pages() const { return std::min(Across * Down, kMaxPages); }
};

// Pages needed for `extent` mm on pages of `page` mm. A plot up to 1 mm
// larger than the page still counts as one page; a plot narrower than a
// millimetre (an extent of 0) needs one page all the same.
int64_t PagesFor(double extent, double page) {
  const double pages = std::trunc((page + extent - 1) / page);
  if (!(pages >= 1)) return 1;
  return static_cast<int64_t>(std::min(pages, static_cast<double>(kMaxPages)));
}

TPageGrid GridIn(TPrinter& printer, TPrinterOrientation orientation, double widthMm, double heightMm) {
  if (!printer.Printing()) printer.SetOrientation(orientation);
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

// The inset asked for, or as much of it as the pages have to spare.
int32_t Inset(double spare, int32_t inset) {
  if (!(spare < inset)) return inset;
  return spare > 0 ? static_cast<int32_t>(spare) : 0;
}

int32_t ToInt32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, kMaxPages)); }

}  // namespace

double TNyPlot::ShrinkFactor() const {
  return std::isfinite(PrintScale) && PrintScale > 0 ? PrintScale : 1.0;
}

void TNyPlot::ComputePageLayout() {
  PageIndex = PageColumn = PageRow = 0;
  transform_.SetTileOffset(0, 0);
  TileRight = TileBottom = 0;
  PageCount = PagesAcross = PagesDown = 1;
  pagePieces_ = {};
  pagePiece_ = 0;
  // One page holds everything: the page test rejects nothing that the
  // device range can take.
  PageClipLeft = 0;
  PageClipRight = kDeviceMax;
  PageClipLow = kDeviceMin;
  PageClipHigh = kDeviceMax;
  if (!PagedView()) {
    PageWidthUnits = transform_.AreaWidth();
    PageHeightUnits = transform_.AreaHeight();
    return;
  }

  // At 1:s a page takes s times as much of the plot.
  const double shrink = ShrinkFactor();
  const double widthMm = Header().widthMm / shrink;
  const double heightMm = Header().heightMm / shrink;
  TPrinter& printer = Printer();
  const TPageGrid portrait = GridIn(printer, TPrinterOrientation::poPortrait, widthMm, heightMm);
  const TPageGrid landscape = GridIn(printer, TPrinterOrientation::poLandscape, widthMm, heightMm);
  // Ties go to landscape, in which the printer already is.
  const bool portraitWins = portrait.Pages() < landscape.Pages();
  if (portraitWins && !printer.Printing()) printer.SetOrientation(TPrinterOrientation::poPortrait);
  const TPageGrid& chosen = portraitWins ? portrait : landscape;

  if (StartPage < 1) StartPage = 1;
  if (!chosen.Usable) {
    // A printer without a page: one page as large as the device range.
    PageWidthUnits = PageHeightUnits = std::numeric_limits<int32_t>::max();
    return;
  }
  PagesAcross = ToInt32(chosen.Across);
  PagesDown = ToInt32(chosen.Down);
  PageCount = ToInt32(chosen.Pages());
  PageWidthUnits = chosen.PageWidthMm * kPlotUnitsPerMm * shrink;
  PageHeightUnits = chosen.PageHeightMm * kPlotUnitsPerMm * shrink;
  PageClipRight = PageWidthUnits * transform_.ScaleX();
  const double pageDepth = PageHeightUnits * transform_.ScaleY();
  if (transform_.DeviceMapMode() == MM_HIMETRIC) {
    PageClipLow = pageDepth;
    PageClipHigh = 0;
    // The plot begins 1 mm inside the page, unless that would push its far
    // edge off the pages it fills to within that millimetre.
    const double plotWidth = (static_cast<double>(Header().xMax) - Header().xMin) * transform_.ScaleX();
    const double plotDepth = (static_cast<double>(Header().yMax) - Header().yMin) * -transform_.ScaleY();
    transform_.SetOffset(Inset(PagesAcross * PageClipRight - plotWidth, 25 * TViewTransform::kMargin),
                         Inset(PagesDown * -PageClipLow - plotDepth, 25 * TViewTransform::kMargin));
    pageInset_ = {transform_.OffsetX(), transform_.OffsetY()};
    // Only the printer's canvas can put its origin elsewhere; a page that
    // 16 bits do not reach from its corner is drawn around its middle or
    // in pieces there.
    if (PrinterOutput()) pagePieces_ = PagePieces(PageClipRight, -PageClipLow);
  } else {
    PageClipLow = 0;
    PageClipHigh = pageDepth;
  }
}

void TNyPlot::SelectPagePiece(int32_t piece) {
  pagePiece_ = piece;
  transform_.SetTileOffset(PageWidthUnits * PageColumn, PageHeightUnits * PageRow);
  if (!pagePieces_.Moved()) return;
  // The piece's origin becomes device (0, 0): the plot moves the other way
  // by as much, in whole device units so that a line on the piece's edge
  // lands on it exactly, and the page test keeps to the piece.
  const TPoint origin = pagePieces_.Origin(piece);
  const int32_t column = piece % pagePieces_.Across.Count;
  const int32_t row = piece / pagePieces_.Across.Count;
  transform_.SetOffset(pageInset_.X - origin.X, pageInset_.Y - origin.Y);
  PageClipLeft = pagePieces_.Across.Begin(column) - origin.X;
  PageClipRight = pagePieces_.Across.End(column) - origin.X;
  PageClipHigh = origin.Y - pagePieces_.Down.Begin(row);
  PageClipLow = origin.Y - pagePieces_.Down.End(row);
}

bool TNyPlot::NextPagePiece() {
  if (pagePiece_ + 1 >= pagePieces_.Count()) return false;
  SelectPagePiece(pagePiece_ + 1);
  ShowPagePiece();
  return true;
}

void TNyPlot::ShowPagePiece() {
  if (pagePieces_.Moved() && PrinterOutput() && Printer().Printing())
    Printer().SetPagePiece(pagePieces_.Origin(pagePiece_), pagePieces_.Clip(pagePiece_));
}

bool TNyPlot::NextPage() {
  if (!PagedView()) {
    // A drawing without pages is drawn once.
    ComputePageLayout();
    return false;
  }
  if (printCancelled_) return false;
  // A page drawn in pieces is the same page until its last piece is drawn.
  if (PageIndex != 0 && PageIndex == piecesPage_ && NextPagePiece()) return true;
  if (PageIndex == 0) ComputePageLayout();
  PageIndex = std::max<int32_t>(PageIndex < kMaxPages ? PageIndex + 1 : PageIndex, StartPage);
  const int64_t index = PageIndex;
  PageColumn = static_cast<int32_t>((index - 1) % PagesAcross);
  PageRow = static_cast<int32_t>((index + PagesAcross - 1) / PagesAcross - 1);
  SelectPagePiece(0);
  piecesPage_ = PageIndex;
  TileRight = PageWidthUnits * (PageColumn + 1.0) - 1;
  TileBottom = PageHeightUnits * (PageRow + 1.0) - 1;
  const bool result = PageIndex <= PageCount && PageIndex <= EndPage;
  if (!result) return false;
  if (PrinterOutput() && OwnPrintJob) {
    if (!ReportPrintPage()) return false;
    if (PageIndex > 1 && StartPage < PageIndex) {
      try {
        Printer().NewPage();
      } catch (...) {
        // The drawing ends here quietly; the print reports it when it ends.
        printFailure_ = std::current_exception();
        throw;
      }
    }
  }
  ShowPagePiece();
  return true;
}

bool TNyPlot::ReportPrintPage() {
  // Opening the plot lays out the first page before the drawing does.
  if (!OnPrintPage || PageIndex == reportedPage_) return true;
  reportedPage_ = PageIndex;
  const TPrintProgress progress{PageIndex, std::max<int32_t>(StartPage, 1), std::min<int32_t>(PageCount, EndPage),
                                PageColumn, PageRow};
  if (OnPrintPage(progress)) return true;
  printCancelled_ = true;
  return false;
}

bool TNyPlot::BeginPages() {
  if (StartPage > 1) {
    PageIndex = StartPage - 1;
    if (!NextPage()) return false;
  } else {
    PageIndex = PageColumn = PageRow = 0;
    NextPage();
  }
  if (!PagedView()) DrawPageFrames();
  return true;
}

}  // namespace nyplot
