// The drawing surface the view draws on: the display's paint box, the
// printer's page, a bitmap or a metafile. The canvas keeps the state that
// drawing calls use (pen, brush, font, mapping mode, window extent);
// backends apply it when they draw.
#ifndef NYPLOT_PLATFORM_CANVAS_H
#define NYPLOT_PLATFORM_CANVAS_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/color.h"
#include "platform/geometry.h"

namespace nyplot {

enum class TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

struct TPen {
  TColor Color = clBlack;
  TPenStyle Style = TPenStyle::psSolid;
  int32_t Width = 1;
  friend bool operator==(const TPen&, const TPen&) = default;
};

enum class TBrushStyle : uint8_t { bsSolid, bsClear };

// Row y of the pattern, bit x (0 = leftmost, LSB) set where the brush
// colour is painted.
using TBrushPattern = std::array<uint8_t, 8>;

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
  std::optional<TBrushPattern> Pattern;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

enum class TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TFont {
  std::string Name = "Arial";
  // Positive: cell height; negative: character height, in logical units.
  int32_t Height = -12;
  int32_t Width = 0;       // 0: the face's own width for the height
  int32_t Escapement = 0;  // tenths of a degree, counter-clockwise
  TColor Color = clBlack;
  uint8_t Style = 0;       // TFontStyle bits
  friend bool operator==(const TFont&, const TFont&) = default;
};

// The platform's mapping modes.
constexpr int32_t MM_TEXT = 1;
constexpr int32_t MM_HIMETRIC = 3;
constexpr int32_t MM_ANISOTROPIC = 8;

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  int32_t MapMode() const { return mapMode_; }
  virtual void SetMapMode(int32_t mode) { mapMode_ = mode; }
  TPoint WindowExtent() const { return windowExtent_; }
  virtual void SetWindowExtent(TPoint extent) { windowExtent_ = extent; }

  // The area that can be drawn on, in device units: the printable page of
  // a printer, the client area of a window.
  virtual TRect ClipRect() const = 0;

 private:
  int32_t mapMode_ = MM_TEXT;
  TPoint windowExtent_{};
};

}  // namespace nyplot

#endif
