// The plot's text labels: cleaned, sized and turned from their records and
// the view, written transparently in the pen's colour.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "view/dos_charset.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr int32_t kScreenFallbackHeight = 16384;
constexpr double kScreenMaxHeight = 16383;
constexpr int32_t kPrinterFallbackHeight = 13;
constexpr double kPrinterMaxHeight = 1000;
// Escapements are tenths of a degree.
constexpr double kFullTurn = 3600;
constexpr double kMaxEscapement = 2147483647.0;

// Where the label point lies on the text, by the plot's label origin: 1 to
// 9 (and 11 to 19, whose extra offset is not drawn) count left to right in
// columns of bottom, middle, top.
struct TOriginShare {
  double alongText;  // of the text's length, from its start
  double upCell;     // of the cell height, from its top
};

TOriginShare OriginShare(int32_t origin) {
  if (origin > 10) origin -= 10;
  if (origin < 1 || origin > 9) origin = 1;
  const int column = (origin - 1) / 3, row = (origin - 1) % 3;
  return {column * 0.5, 1.0 - row * 0.5};
}

}  // namespace

TPoint TNyPlot::PlaceLabel(TPoint at, int32_t origin, std::size_t length, int32_t charWidth, int32_t charHeight) {
  const TOriginShare share = OriginShare(origin);
  if (share.alongText == 0 && share.upCell == 0) return at;
  const TFont& font = OutputCanvas()->Font;
  double cell = FontFactor * charHeight * std::abs(transform_.ScaleY());
  double advance = FontFactor * charWidth * std::abs(transform_.ScaleX());
  if (FixedLabelSize || !(cell >= 0 && cell <= kScreenMaxHeight)) {
    cell = std::abs(font.Height);
    advance = cell * 0.6;
  }
  const double textLength = static_cast<double>(length) * advance;
  const double radians = font.Escapement / 10.0 * std::numbers::pi / 180.0;
  // Device y grows downwards, except on the true-scale grid.
  const double ySign = transform_.ScaleY() < 0 ? -1.0 : 1.0;
  const double alongX = std::cos(radians), alongY = -ySign * std::sin(radians);
  const double upX = -std::sin(radians), upY = -ySign * std::cos(radians);
  const double dx = -share.alongText * textLength * alongX + share.upCell * cell * upX;
  const double dy = -share.alongText * textLength * alongY + share.upCell * cell * upY;
  bool clamped = false;
  return {ToDevice(at.X + dx, clamped), ToDevice(at.Y + dy, clamped)};
}

std::string TNyPlot::FilterText(const std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text)
    if (static_cast<unsigned char>(c) >= ' ') kept.push_back(c);
  return kept;
}

void TNyPlot::SetLabelDirection(double angle) {
  double turned = std::nearbyint(angle + 10 * transform_.TurnDegrees());
  // A direction at the edge of the integer range (only a damaged file has
  // one) turns the text as far as its remainder of whole turns does.
  if (!(std::fabs(turned) <= kMaxEscapement)) turned = std::nearbyint(std::fmod(turned, kFullTurn));
  if (!std::isfinite(turned)) turned = 0;
  const auto escapement = static_cast<int32_t>(turned);
  if (escapement == EscapementCache) return;
  EscapementCache = escapement;
  OutputCanvas()->Font.Escapement = escapement;
}

void TNyPlot::SetLabelSize(int32_t width, int32_t height) {
  // The caches are one byte each: sizes beyond a byte are set every time.
  const bool cacheable = width >= 0 && width <= 255 && height >= 0 && height <= 255;
  if (cacheable && labelSizeCached_ && width == LastLabelWidth && height == LastLabelHeight) return;
  labelSizeCached_ = cacheable;
  LastLabelWidth = static_cast<uint8_t>(width);
  LastLabelHeight = static_cast<uint8_t>(height);
  if (FixedLabelSize) return;

  TFont& font = OutputCanvas()->Font;
  const double value = FontFactor * height * std::abs(transform_.ScaleY());
  if (PrinterOutput()) {
    // Printers take the character height; the width is the face's.
    const bool outOfRange = !(value >= 0 && value <= kPrinterMaxHeight);
    font.Height = -(outOfRange ? kPrinterFallbackHeight : std::max(1, static_cast<int32_t>(std::nearbyint(value))));
    return;
  }
  const bool outOfRange = !(value >= 0 && value <= kScreenMaxHeight);
  font.Height = outOfRange ? kScreenFallbackHeight : std::max(1, static_cast<int32_t>(std::nearbyint(value)));
  const double averageWidth = std::trunc(FontFactor * width * transform_.ScaleX());
  font.Width = std::isfinite(averageWidth) && std::abs(averageWidth) < kScreenFallbackHeight
                   ? static_cast<int32_t>(averageWidth)
                   : 0;
}

void TNyPlot::DrawLabels() {
  TCanvas& canvas = *OutputCanvas();
  const TRestored brushStyle(canvas.Brush.Style, TBrushStyle::bsClear);

  // Labels lean as their records say; what the canvas writes after them
  // stands upright.
  struct TUpright {
    TCanvas& canvas;
    ~TUpright() { canvas.Font.Slant = 0; }
  } upright{canvas};

  SetLabelDirection(0);
  for (const LabelRecord& record : document_->Labels()) {
    if (!Drawable(record.prefix)) continue;
    std::string text = record.text;
    if (DosCharset) text = OemToAnsi(text);
    if (text.empty()) continue;
    text = FilterText(text);
    if (text.empty()) continue;
    SelectPenState(record.prefix.pen, record.prefix.lineType, record.prefix.width);
    canvas.Font.Color = canvas.Pen.Color;
    SetLabelSize(record.charWidth, record.charHeight);
    const TPoint point = MapPoint(record.x, record.y);
    SetLabelDirection(record.direction);
    // The fill byte, reserved in labels, holds the slant as a signed byte.
    canvas.Font.Slant = static_cast<int8_t>(record.prefix.fill);
    // The canvas writes from the text's top left corner; the plot names
    // the point by its label origin.
    const TPoint at = PlaceLabel(point, record.origin, text.size(), record.charWidth, record.charHeight);
    canvas.TextOut(at.X, at.Y, text);
  }
}

}  // namespace nyplot
