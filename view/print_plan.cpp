#include "view/print_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/printer.h"
#include "view/canvas_state.h"
#include "view/device_mapping.h"
#include "view/renderer.h"
#include "view/scope_guards.h"
#include "view/strokes/pen_colour_contrast.h"

namespace nyplot {
namespace {

// The page label's size and place on a printer of this resolution; on the
// display they are pixels.
constexpr int32_t kPrinterLabelHeight = 36;
constexpr int32_t kScreenLabelHeight = 12;
constexpr int32_t kLabelInset = 20;
constexpr double kLabelResolution = 300;

constexpr uint8_t kFramePen = 255;
constexpr uint8_t kDottedLine = 2;
constexpr uint8_t kSolidLine = 0;
constexpr uint8_t kFrameWidthPen = 1;

std::string PageLabel(TPagePlace place) {
  return "Page[" + std::to_string(static_cast<int64_t>(place.Column) + 1) + "," +
         std::to_string(static_cast<int64_t>(place.Row) + 1) + "]";
}

int32_t TruncToDevice(double value) {
  if (!(value > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (!(value < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::trunc(value));
}

}  // namespace

TPageRange PagesToDraw(const TPageLayout& layout, int32_t startPage, int32_t endPage) {
  if (!layout.Paged()) return startPage > 1 ? TPageRange{1, 0} : TPageRange{1, 1};
  const int32_t first = std::max(startPage, 1);
  const int32_t last = std::min(layout.Count(), endPage);
  // The first page of a range from the start is drawn whatever the end.
  if (first == 1) return {1, std::max(last, 1)};
  return {first, last};
}

TPrintPlan::TPrintPlan(const TPlotDocument& document, const TViewTransform& fitted, TPageLayout layout,
                       TRenderOptions options, bool pageNumbers)
    : document_(document), fitted_(fitted), layout_(layout), options_(std::move(options)), pageNumbers_(pageNumbers) {}

bool TPrintPlan::Draw(TCanvas& canvas, TPageRange range, const TBeforePage& beforePage) const {
  for (int32_t page = range.First; page <= range.Last && page >= range.First; ++page) {
    const TPagePlace place = layout_.PlaceOf(page);
    if (beforePage && !beforePage({page, range.First, range.Last, place.Column, place.Row})) return false;
    DrawPage(canvas, page);
    if (page == std::numeric_limits<int32_t>::max()) break;
  }
  return true;
}

void TPrintPlan::DrawPage(TCanvas& canvas, int32_t page) const {
  const TViewTransform transform = layout_.PageTransform(fitted_, document_.Header(), page);
  TRenderOptions options = options_;
  options.Page = layout_.Limits(transform);
  TRenderer(document_, transform).Render(canvas, options);
  if (layout_.Paged() && pageNumbers_) DrawPageLabel(canvas, layout_.PlaceOf(page));
}

void TPrintPlan::DrawPageLabel(TCanvas& canvas, TPagePlace place) const {
  const int32_t mapMode = canvas.MapMode();
  canvas.SetMapMode(MM_TEXT);
  const TRestored font(canvas.Font);
  const TRestored brushStyle(canvas.Brush.Style);
  const bool printer = options_.PrinterOutput;
  // Printers differ in resolution: the label keeps the size it has at 300
  // dots per inch (about 3 mm), whatever the printer's is.
  const int printerPixelsPerInch = Printer().PixelsPerInchY();
  const double scale = printer && printerPixelsPerInch > 0 ? printerPixelsPerInch / kLabelResolution : 1;
  const auto scaled = [scale](int32_t pixels) { return static_cast<int32_t>(std::lround(pixels * scale)); };
  // Black on paper; on the screen whatever shows on its background.
  canvas.Font.Color = printer ? clBlack : OverlayColor(clBlack, options_.Background);
  canvas.Font.Height = -(printer ? scaled(kPrinterLabelHeight) : kScreenLabelHeight);
  // A turned or stretched plot label must not turn the page's.
  canvas.Font.Escapement = 0;
  canvas.Font.Width = 0;
  canvas.Brush.Style = TBrushStyle::bsClear;
  const int32_t inset = printer ? scaled(kLabelInset) : kLabelInset;
  canvas.TextOut(inset, inset, PageLabel(place));
  canvas.SetMapMode(mapMode);
}

void DrawPageFrames(TCanvas& canvas, const TPageLayout& layout, const TViewTransform& transform,
                    const ObjectHeader& plot, const TRenderOptions& options, TPageRange range) {
  bool clamped = false;
  // The drawing was fitted with the ink beyond the coordinates; the pages
  // begin at the coordinates' corner.
  const TInkReach& ink = layout.Ink();
  const int32_t top = SaturatedAdd(int64_t{TruncToDevice(transform.AreaHeight())} + transform.OffsetY(),
                                   -int64_t{TDeviceMapper::ToDevice(
                                       (static_cast<double>(plot.yMax) - plot.yMin + ink.Bottom) * transform.ScaleY(),
                                       clamped)});
  const int32_t left =
      SaturatedAdd(transform.OffsetX(), TDeviceMapper::ToDevice(ink.Left * transform.ScaleX(), clamped));
  TCanvasState state(canvas, options, transform);
  state.SelectPen(kFramePen);
  // The outline is no part of the plot: it shows on any background.
  canvas.Pen.Color = OverlayColor(options.Pens.Colors[kFramePen], options.Background);
  state.SelectLineStyle(kDottedLine);
  state.ApplyPenWidth(kFrameWidthPen, kDefaultPenWidth);
  for (int32_t page = range.First; page <= range.Last && page >= range.First; ++page) {
    const TPagePlace place = layout.PlaceOf(page);
    const double tileRight = layout.PageWidthUnits() * (place.Column + 1.0) - 1;
    const double tileBottom = layout.PageHeightUnits() * (place.Row + 1.0) - 1;
    const int32_t right = SaturatedAdd(TDeviceMapper::ToDevice(tileRight * transform.ScaleX(), clamped), left);
    const int32_t bottom = SaturatedAdd(TDeviceMapper::ToDevice(tileBottom * transform.ScaleY(), clamped), top);
    // Each page draws its right and lower edge; the first column and the
    // first row close the outline on the left and at the top.
    canvas.MoveTo(right, top);
    canvas.LineTo(right, bottom);
    canvas.LineTo(left, bottom);
    if (place.Column == 0)
      canvas.LineTo(left, top);
    else
      canvas.MoveTo(left, top);
    if (place.Row == 0) canvas.LineTo(right, top);
    if (page == std::numeric_limits<int32_t>::max()) break;
  }
  state.SelectLineStyle(kSolidLine);
  state.SelectPen(0);
}

}  // namespace nyplot
