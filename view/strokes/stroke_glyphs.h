// The characters of the plotter's stroke font, Windows-1252 coded: the
// Hershey simplex roman glyphs for ASCII, and, built from them and a few
// strokes of our own, the accented letters and the signs that plots write
// (degree, plus-minus, the typographic dashes and quotes, superscript
// digits ...). Characters it has no strokes for are left to the outline
// font.
#ifndef NYPLOT_VIEW_STROKES_STROKE_GLYPHS_H
#define NYPLOT_VIEW_STROKES_STROKE_GLYPHS_H

#include <cstdint>
#include <span>
#include <vector>

namespace nyplot {

// A point of a character in its body: U across the body's width (0 at its
// left edge, 1 at its right), V up from the baseline in cap heights.
struct TBodyPoint {
  float U = 0;
  float V = 0;
};

enum class TGlyphKind : uint8_t {
  Blank,    // takes its cell and draws nothing
  Strokes,  // drawn by its strokes
  Outline,  // not in the stroke font
};

class TStrokeGlyph {
 public:
  TStrokeGlyph() = default;
  TStrokeGlyph(TGlyphKind kind, std::vector<TBodyPoint> points, std::vector<uint16_t> strokeEnds);

  TGlyphKind Kind() const { return kind_; }
  std::size_t PointCount() const { return points_.size(); }
  std::size_t StrokeCount() const { return strokeEnds_.size(); }
  std::span<const TBodyPoint> Stroke(std::size_t index) const;

 private:
  TGlyphKind kind_ = TGlyphKind::Outline;
  std::vector<TBodyPoint> points_;
  std::vector<uint16_t> strokeEnds_;  // one past each stroke's last point
};

// The glyph of a Windows-1252 character. Control codes are outline glyphs
// too: the label layout leaves them out before it asks.
const TStrokeGlyph& StrokeGlyph(unsigned char code);

// The most points any glyph has, which bounds what a label can yield.
std::size_t MaxGlyphPoints();

}  // namespace nyplot

#endif
