// The drawing surface the view draws on: the display's paint box, the
// printer's page, a bitmap or a metafile. The canvas keeps the state that
// drawing calls use (pen, brush, font, mapping mode, window extent);
// backends apply it when they draw.
#ifndef NYPLOT_PLATFORM_CANVAS_H
#define NYPLOT_PLATFORM_CANVAS_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/color.h"
#include "platform/geometry.h"

namespace nyplot {

enum class TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

// How a wide pen's lines end and meet, as a plotter shapes them.
enum class TLineEnd : uint8_t { leButt, leSquare, leTriangular, leRound };
enum class TLineJoin : uint8_t { ljMitered, ljMiteredBeveled, ljTriangular, ljRound, ljBeveled, ljNone };

struct TLineShape {
  TLineEnd End = TLineEnd::leButt;
  TLineJoin Join = TLineJoin::ljMitered;
  // The longest miter, from the inner to the outer corner, in line widths:
  // a sharper mitered join is cut off there, a mitered-or-beveled one
  // beveled.
  double MiterLimit = 5;
  friend bool operator==(const TLineShape&, const TLineShape&) = default;
};

struct TPen {
  TColor Color = clBlack;
  TPenStyle Style = TPenStyle::psSolid;
  int32_t Width = 1;
  // None: thin pens end where the line ends, wide ones round like a pen
  // tip, whatever their joins. Consecutive lines from where the last one
  // ended are one line and meet in the join, unless it is ljNone.
  std::optional<TLineShape> Shape = std::nullopt;
  friend bool operator==(const TPen&, const TPen&) = default;
};

enum class TBrushStyle : uint8_t { bsSolid, bsClear };

// An 8 x 8 pattern bitmap, pixel (x, y) at [y * 8 + x], repeated from the
// device origin. A patterned brush paints these colours, not its own.
struct TBrushPattern {
  std::array<TColor, 64> Pixels{};
  TColor Pixel(int x, int y) const { return Pixels[static_cast<std::size_t>(y * 8 + x)]; }
  // A pattern of one colour paints as a plain brush of that colour.
  bool Uniform() const {
    return std::all_of(Pixels.begin(), Pixels.end(), [&](TColor c) { return c == Pixels[0]; });
  }
  // The colour the pattern shows from afar, for targets without patterns.
  TColor MeanColor() const {
    int red = 0, green = 0, blue = 0;
    for (TColor c : Pixels) red += GetRValue(c), green += GetGValue(c), blue += GetBValue(c);
    const int n = static_cast<int>(Pixels.size());
    return RGB(static_cast<uint8_t>(red / n), static_cast<uint8_t>(green / n), static_cast<uint8_t>(blue / n));
  }
  friend bool operator==(const TBrushPattern&, const TBrushPattern&) = default;
};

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
  // Degrees the characters lean to the right of upright (left when
  // negative), about their base line: plots slant their labels.
  int32_t Slant = 0;
  TColor Color = clBlack;
  uint8_t Style = 0;       // TFontStyle bits
  friend bool operator==(const TFont&, const TFont&) = default;
};

// The platform's mapping modes.
constexpr int32_t MM_TEXT = 1;
constexpr int32_t MM_HIMETRIC = 3;
constexpr int32_t MM_ANISOTROPIC = 8;

class TCanvas;
class TDirectLines;  // platform/thin_lines.h

// Something that can be drawn onto a canvas with its top left corner at a
// point: a bitmap, a metafile.
class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  virtual void DrawOn(TCanvas& canvas, TPoint at) const = 0;
};

// Every coordinate is logical, in the canvas's mapping mode: MM_TEXT and
// MM_ANISOTROPIC (without a window extent) are device pixels with y down;
// MM_HIMETRIC is 0.01 mm with y up from the top edge. Pen widths are device
// pixels whatever the mode; font heights are logical units.
class TCanvas {
 public:
  static constexpr double kAssumedPixelsPerUnit = 96.0 / 2540.0;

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
  // Device pixels (what pen widths are) to one logical unit of the
  // mapping mode: 1 but in MM_HIMETRIC, where it is the device's
  // resolution per 0.01 mm; 96 dots per inch unless the canvas knows its
  // device.
  virtual double PixelsPerUnit() const { return MapMode() == MM_HIMETRIC ? kAssumedPixelsPerUnit : 1.0; }

  virtual void MoveTo(int32_t x, int32_t y) = 0;
  // A line from the current position, which moves to (x, y); the end point
  // itself is not drawn.
  virtual void LineTo(int32_t x, int32_t y) = 0;
  // Outlined with the pen, filled with the brush.
  virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  // The brush only, no outline.
  virtual void FillRect(const TRect& rect) = 0;
  // Part of the ellipse in the box (x1, y1)-(x2, y2), counter-clockwise
  // from the ray towards (x3, y3) to the ray towards (x4, y4); equal rays
  // give the whole ellipse. Arc draws the curve only, Pie closes it to the
  // centre and fills it with the brush.
  virtual void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                   int32_t y4) = 0;
  virtual void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                   int32_t y4) = 0;
  // Closed, filled by the alternate (even-odd) rule.
  virtual void Polygon(std::span<const TPoint> points) = 0;
  // Windows-1252 text with the top left corner of its first character cell
  // at (x, y), turned by the font's escapement around that point. Drawn in
  // the font's colour; on a hollow brush without a background box.
  virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;
  // One Windows-1252 character of the font's face and style, filled in
  // the font's colour, laid into the parallelogram at `origin` spanned by
  // `across` and `up`: its advance across, its capitals' height up from
  // the base line. The font's size, escapement and slant play no part.
  virtual void FramedCharacter(unsigned char code, TPoint origin, TPoint across, TPoint up) = 0;
  virtual void Draw(int32_t x, int32_t y, const TGraphic& graphic) { graphic.DrawOn(*this, {x, y}); }
  // The road for many lines at once straight into the canvas's picture,
  // where it has one now (in device pixels, y down).
  virtual TDirectLines* DirectLines() { return nullptr; }

 private:
  int32_t mapMode_ = MM_TEXT;
  TPoint windowExtent_{};
};

}  // namespace nyplot

#endif
