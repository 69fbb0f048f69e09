// The pen, line style, width and fill that records select on the canvas,
// cached so that the canvas is touched only when a record asks for
// something new.
#include <algorithm>
#include <array>
#include <cmath>

#include "view/ny_plot.h"
#include "view/pen_contrast.h"

namespace nyplot {
namespace {

constexpr uint8_t kLastFillPen = 10;
constexpr uint8_t kPatternRequest = 0xC0;  // bit 6 or bit 7 of the fill mode
constexpr uint8_t kBackgroundFillMode = 1;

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
    RGB(255, 255, 255), RGB(255, 255, 0), RGB(192, 192, 192), RGB(0, 255, 0), RGB(0, 255, 255), RGB(0, 128, 128),
    RGB(255, 0, 255),   RGB(128, 128, 128), RGB(128, 0, 0),   RGB(0, 0, 128), RGB(0, 0, 0)};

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

void TNyPlot::SelectPen(uint8_t pen) {
  if (pen == CurrentPen) return;
  if (PrinterOutput() && BlackPrint()) {
    OutputCanvas()->Pen.Color = clBlack;
    return;
  }
  CurrentPen = pen;
  OutputCanvas()->Pen.Color = ShownPenColor(pen);
}

TColor TNyPlot::ShownPenColor(uint8_t pen) const {
  // Paper is the printer's background, and printing has rules of its own.
  if (!KeepPensVisible || PrinterOutput()) return palette_[pen];
  return VisiblePenColor(palette_[pen], BackgroundColor);
}

void TNyPlot::SelectLineStyle(uint8_t lineType) {
  if (lineType == CurrentLineStyle) return;
  CurrentLineStyle = lineType;
  OutputCanvas()->Pen.Style = StyleOfLineType(lineType);
}

void TNyPlot::ApplyPenWidth(uint8_t pen, uint8_t width) {
  uint8_t value = width;
  if (IndividualWidths) {
    value = widthTable_[pen];
    if (value == CurrentWidth) return;
  }
  CurrentWidth = value;
  const double factor = ZoomWidth && transform_.FitMeanScale() > 0 ? ((transform_.ScaleX() + std::abs(transform_.ScaleY())) / 2) / transform_.FitMeanScale() : 1.0;
  const double device = std::nearbyint(factor * value * WidthCorrection * 0.01);
  OutputCanvas()->Pen.Width = static_cast<int32_t>(std::clamp(device, 0.0, 32767.0));
}

void TNyPlot::SelectPenState(uint8_t pen, uint8_t lineType, uint8_t width) {
  SelectPen(pen);
  SelectLineStyle(lineType);
  ApplyPenWidth(pen, width);
}

uint8_t TNyPlot::SelectFill(uint8_t pen, uint8_t mode, int32_t level) {
  const uint8_t old = CurrentFill;
  TBrush& brush = OutputCanvas()->Brush;
  if (pen != CurrentFill) {
    if (pen >= 1 && pen <= kLastFillPen) {
      if (PrinterOutput() && BlackPrint()) {
        brush.Color = clBlack;
      } else {
        CurrentFill = pen;
        brush.Color = ShownPenColor(pen);
        brush.Style = TBrushStyle::bsSolid;
      }
    } else {
      CurrentFill = 0;
      if (mode == kBackgroundFillMode) {
        brush.Color = BackgroundColor;
        brush.Style = TBrushStyle::bsSolid;
      } else {
        brush.Style = TBrushStyle::bsClear;
      }
    }
  }
  if (mode & kPatternRequest) {
    if (PrinterOutput()) brush.Color = PrinterFillColor(level + FillOffset);
    BuildDitherBrush(level + FillOffset);
    brush.Pattern = ditherBitmap_;
  } else {
    brush.Pattern.reset();
  }
  return old;
}

void TNyPlot::BuildDitherBrush(int32_t level) {
  const double kept = std::nearbyint(level * 0.64);
  TBrushPattern pattern;
  const TColor ink = OutputCanvas()->Brush.Color;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      pattern.Pixels[static_cast<std::size_t>(y * 8 + x)] =
          kDitherThresholds[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] >= kept ? BackgroundColor
                                                                                                 : ink;
  ditherBitmap_ = pattern;
}

}  // namespace nyplot
