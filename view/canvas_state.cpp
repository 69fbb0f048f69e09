#include "view/canvas_state.h"

#include <algorithm>
#include <array>
#include <cmath>


namespace nyplot {
namespace {

constexpr uint8_t kLastFillPen = 10;
constexpr uint8_t kPatternRequest = 0xC0;  // bit 6 or bit 7 of the fill mode
constexpr uint8_t kBackgroundFillMode = 1;

constexpr int32_t kScreenFallbackHeight = 16384;
constexpr double kScreenMaxHeight = 16383;
constexpr int32_t kPrinterFallbackHeight = 13;
constexpr double kPrinterMaxHeight = 1000;
// Escapements are tenths of a degree.
constexpr double kFullTurn = 3600;
constexpr double kMaxEscapement = 2147483647.0;

// Ordered dither thresholds, [x][y].
constexpr std::array<std::array<uint8_t, 8>, 8> kDitherThresholds = {{
    {0, 32, 8, 40, 2, 34, 10, 42},
    {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},
    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},
    {63, 31, 55, 23, 61, 29, 53, 21},
}};

// What a printer fills a patterned area with, by fill level / 10.
constexpr std::array<TColor, 11> kPrinterFillColors = {
    RGB(255, 255, 255), RGB(255, 255, 0),   RGB(192, 192, 192), RGB(0, 255, 0), RGB(0, 255, 255), RGB(0, 128, 128),
    RGB(255, 0, 255),   RGB(128, 128, 128), RGB(128, 0, 0),     RGB(0, 0, 128), RGB(0, 0, 0)};

// A plotter unit is 0.025 mm: a hundredth of a millimetre is 0.4 of one.
constexpr double kPlotUnitsPerHundredth = 0.4;
constexpr double kWidestPen = 32767;

TLineEnd LineEndOf(const RecordPrefix& prefix) {
  switch (line_end(prefix)) {
    case LineEnd::butt: return TLineEnd::leButt;
    case LineEnd::square: return TLineEnd::leSquare;
    case LineEnd::triangular: return TLineEnd::leTriangular;
    case LineEnd::round: return TLineEnd::leRound;
  }
  return TLineEnd::leButt;
}

TLineJoin LineJoinOf(const RecordPrefix& prefix) {
  switch (line_join(prefix)) {
    case LineJoin::mitered: return TLineJoin::ljMitered;
    case LineJoin::miteredBeveled: return TLineJoin::ljMiteredBeveled;
    case LineJoin::triangular: return TLineJoin::ljTriangular;
    case LineJoin::round: return TLineJoin::ljRound;
    case LineJoin::beveled: return TLineJoin::ljBeveled;
    case LineJoin::none: return TLineJoin::ljNone;
  }
  return TLineJoin::ljMitered;
}

TPenStyle StyleOfLineType(uint8_t lineType) {
  switch (lineType) {
    case 0: return TPenStyle::psSolid;
    case 1: return TPenStyle::psDash;
    case 2: return TPenStyle::psDot;
    case 3: return TPenStyle::psDashDot;
    case 4: return TPenStyle::psDashDotDot;
    default: return TPenStyle::psClear;
  }
}

// Levels beyond the table print like its nearest end.
TColor PrinterFillColor(int32_t level) {
  const int32_t index = std::clamp(level / 10, 0, static_cast<int32_t>(kPrinterFillColors.size()) - 1);
  return kPrinterFillColors[static_cast<std::size_t>(index)];
}

}  // namespace

TCanvasState::TCanvasState(TCanvas& canvas, const TRenderOptions& options, const TViewTransform& transform)
    : canvas_(canvas), options_(options), transform_(transform) {
  // The line style the cache starts from is the canvas's too, whatever an
  // earlier drawing left on it.
  canvas_.Pen.Style = StyleOfLineType(currentLineStyle_);
}

void TCanvasState::SelectPen(int pen) {
  if (pen == currentPen_) return;
  if (options_.PrinterOutput && options_.BlackPrint) {
    canvas_.Pen.Color = clBlack;
    return;
  }
  currentPen_ = pen;
  canvas_.Pen.Color = ShownPenColor(pen);
}

TColor TCanvasState::ShownPenColor(int pen) const {
  const TColor color = options_.Pens.Colors[static_cast<std::size_t>(pen == kPenZeroSlot ? 0 : pen)];
  // Paper is the printer's background, and printing has rules of its own.
  if (!options_.KeepPensVisible || options_.PrinterOutput) return color;
  return visibleColors_.Of(color, options_.Background);
}

void TCanvasState::SelectLineStyle(uint8_t lineType) {
  if (lineType == currentLineStyle_) return;
  currentLineStyle_ = lineType;
  canvas_.Pen.Style = StyleOfLineType(lineType);
}

void TCanvasState::ApplyPenWidth(uint8_t pen, uint8_t width) {
  RecordPrefix prefix{};
  prefix.width = width;
  ApplyPenWidth(pen, prefix);
}

void TCanvasState::ApplyPenWidth(uint8_t pen, const RecordPrefix& prefix) {
  int32_t value = options_.TrueWidths ? pen_width_hundredths(prefix) : prefix.width;
  if (options_.IndividualWidths) {
    value = options_.Pens.Widths[pen];
    if (value == currentWidth_ && (!options_.TrueWidths || prefix.style == currentStyle_)) return;
  }
  currentWidth_ = value;
  currentStyle_ = prefix.style;
  if (!options_.TrueWidths) {
    const double fitted = transform_.FitMeanScale();
    const double factor = options_.ZoomWidth && fitted > 0 ? transform_.MeanScale() / fitted : 1.0;
    const double device = std::nearbyint(factor * value * options_.WidthCorrection * 0.01);
    canvas_.Pen.Width = static_cast<int32_t>(std::clamp(device, 0.0, 32767.0));
    canvas_.Pen.Shape.reset();
    return;
  }
  // Hundredths of a millimetre at the drawing's scale, in device pixels.
  const double pixels =
      value * kPlotUnitsPerHundredth * transform_.MeanScale() * canvas_.PixelsPerUnit();
  const double device = std::clamp(std::nearbyint(pixels), 1.0, kWidestPen);
  canvas_.Pen.Width = std::isfinite(device) ? static_cast<int32_t>(device) : 1;
  // A pen of one pixel draws the same whatever its shape, and fastest
  // without one.
  if (canvas_.Pen.Width > 1)
    canvas_.Pen.Shape = TLineShape{LineEndOf(prefix), LineJoinOf(prefix), static_cast<double>(miter_limit(prefix))};
  else
    canvas_.Pen.Shape.reset();
}

void TCanvasState::SelectPenState(const RecordPrefix& prefix) {
  SelectPen(ColourSlotOf(prefix));
  SelectLineStyle(prefix.lineType);
  ApplyPenWidth(prefix.pen, prefix);
}

void TCanvasState::SelectPenState(uint8_t pen, uint8_t lineType, uint8_t width) {
  SelectPen(pen);
  SelectLineStyle(lineType);
  ApplyPenWidth(pen, width);
}

int TCanvasState::SelectFill(int pen, uint8_t mode, int32_t level) {
  const int old = currentFill_;
  TBrush& brush = canvas_.Brush;
  if (pen != currentFill_) {
    if ((pen >= 1 && pen <= kLastFillPen) || pen == kPenZeroSlot) {
      if (options_.PrinterOutput && options_.BlackPrint) {
        brush.Color = clBlack;
      } else {
        currentFill_ = pen;
        // Pen 0 is the paper's own pen on a raster plotter (white unless PC
        // tints it): its fills are meant to lie close to the background and
        // keep their colour.
        brush.Color = pen == kPenZeroSlot ? options_.Pens.Colors[0] : ShownPenColor(pen);
        brush.Style = TBrushStyle::bsSolid;
      }
    } else {
      currentFill_ = 0;
      if (mode == kBackgroundFillMode) {
        brush.Color = options_.Background;
        brush.Style = TBrushStyle::bsSolid;
      } else {
        brush.Style = TBrushStyle::bsClear;
      }
    }
  }
  if (mode & kPatternRequest) {
    if (options_.PrinterOutput) brush.Color = PrinterFillColor(level + options_.FillOffset);
    BuildDitherBrush(level + options_.FillOffset);
  } else {
    brush.Pattern.reset();
  }
  return old;
}

void TCanvasState::BuildDitherBrush(int32_t level) {
  const double kept = std::nearbyint(level * 0.64);
  TBrushPattern pattern;
  const TColor ink = canvas_.Brush.Color;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      pattern.Pixels[static_cast<std::size_t>(y * 8 + x)] =
          kDitherThresholds[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] >= kept ? options_.Background
                                                                                              : ink;
  canvas_.Brush.Pattern = pattern;
}

void TCanvasState::SetLabelDirection(double angle) {
  double turned = std::nearbyint(angle + 10 * transform_.TurnDegrees());
  // A direction at the edge of the integer range (only a damaged file has
  // one) turns the text as far as its remainder of whole turns does.
  if (!(std::fabs(turned) <= kMaxEscapement)) turned = std::nearbyint(std::fmod(turned, kFullTurn));
  if (!std::isfinite(turned)) turned = 0;
  const auto escapement = static_cast<int32_t>(turned);
  if (escapement_ == escapement) return;
  escapement_ = escapement;
  canvas_.Font.Escapement = escapement;
}

void TCanvasState::SetLabelSize(int32_t width, int32_t height) {
  const bool cacheable = width >= 0 && width <= 255 && height >= 0 && height <= 255;
  if (cacheable && labelSizeCached_ && width == lastLabelWidth_ && height == lastLabelHeight_) return;
  labelSizeCached_ = cacheable;
  lastLabelWidth_ = static_cast<uint8_t>(width);
  lastLabelHeight_ = static_cast<uint8_t>(height);
  if (options_.FixedLabelSize) return;

  TFont& font = canvas_.Font;
  const double value = options_.FontFactor * height * std::abs(transform_.ScaleY());
  if (options_.PrinterOutput) {
    // Printers take the character height; the width is the face's.
    const bool outOfRange = !(value >= 0 && value <= kPrinterMaxHeight);
    font.Height = -(outOfRange ? kPrinterFallbackHeight : std::max(1, static_cast<int32_t>(std::nearbyint(value))));
    return;
  }
  const bool outOfRange = !(value >= 0 && value <= kScreenMaxHeight);
  font.Height = outOfRange ? kScreenFallbackHeight : std::max(1, static_cast<int32_t>(std::nearbyint(value)));
  const double averageWidth = std::trunc(options_.FontFactor * width * transform_.ScaleX());
  font.Width = std::isfinite(averageWidth) && std::abs(averageWidth) < kScreenFallbackHeight
                   ? static_cast<int32_t>(averageWidth)
                   : 0;
}

void TCanvasState::ForgetLabelFont() {
  labelSizeCached_ = false;
  escapement_.reset();
}

}  // namespace nyplot
