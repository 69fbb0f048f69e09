// Labels as a pen plotter writes them: every character in the fixed
// character cell of HP-GL/2, drawn in strokes. The character is as wide and
// its capitals as high as SI or SR made them; the cell is one and a half
// characters wide, so ten I take the room of ten W; the label origin (LO)
// places the characters on the label's point; slant and direction turn
// the characters as SL and DI do. The strokes come out in plotter units,
// for the renderer to map like any line of the plot.
//
// Characters the stroke font lacks come out as their character frames, for
// the outline font to fill.
#ifndef NYPLOT_VIEW_STROKES_STROKE_FONT_H
#define NYPLOT_VIEW_STROKES_STROKE_FONT_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "nyplot/object_file.h"
#include "view/plot_point.h"

namespace nyplot {

// The place of one character: the lower left corner of its body on the
// baseline, and the body's two edges as vectors, its width along the text
// and its cap height up the character, leaning by the slant. A point of the
// body at (u, v), both from 0 to 1, is Origin + u Across + v Up.
struct TCharacterFrame {
  TPlotPoint Origin;
  TPlotPoint Across;
  TPlotPoint Up;

  TPlotPoint At(double u, double v) const {
    return {Origin.X + u * Across.X + v * Up.X, Origin.Y + u * Across.Y + v * Up.Y};
  }
};

// A character for the outline font, Windows-1252 coded, to be drawn with
// its capitals filling the frame's height and its advance centred on the
// frame's width.
struct TOutlineCharacter {
  unsigned char Code = 0;
  TCharacterFrame Frame;
};

// The label's place as its object file record gives it.
struct TLabelPlacement {
  TPlotPoint Point;       // the label's point
  double CharWidth = 0;   // plotter units; negative mirrors, as SI allows
  double CharHeight = 0;  // the cap height, plotter units
  double Direction = 0;   // degrees counter-clockwise
  double Slant = 0;       // degrees, leaning right when positive
  int32_t Origin = 1;     // LO: 1 to 9, 11 to 19; others count as 1

  // The record holds the sizes as the interpreter rounds them up,
  // 550 and 500 to the centimetre of SI's width and height: the sizes
  // come back within half a record unit, 0.37 and 0.4 plotter units.
  static TLabelPlacement Of(const LabelRecord& record);
};

class TStrokeLabel {
 public:
  std::size_t StrokeCount() const { return strokeEnds_.size(); }
  std::span<const TPlotPoint> Stroke(std::size_t index) const;
  std::size_t PointCount() const { return points_.size(); }
  const std::vector<TOutlineCharacter>& OutlineCharacters() const { return outline_; }
  bool Empty() const { return strokeEnds_.empty() && outline_.empty(); }

 private:
  friend TStrokeLabel LayOutStrokeLabel(const TLabelPlacement&, std::string_view);
  std::vector<TPlotPoint> points_;
  std::vector<uint32_t> strokeEnds_;  // one past each stroke's last point
  std::vector<TOutlineCharacter> outline_;
};

// The label's strokes and outline characters. Bytes below the blank take
// no cell, as the view's text filter drops them. Nothing comes out for a
// label without characters or without size; whatever the sizes, at most
// a glyph's points per character (at most 256 characters).
TStrokeLabel LayOutStrokeLabel(const TLabelPlacement& placement, std::string_view text);

// The record's label, with its own text (which need not end in a NUL).
TStrokeLabel LayOutStrokeLabel(const LabelRecord& record);

// The body of the whole label where LayOutStrokeLabel puts its characters:
// from the first character's left edge to the last one's right edge along
// the text, from the baseline to the cap height, leaning by the slant.
// Nothing for a label that lays out no characters.
std::optional<TCharacterFrame> LabelBody(const TLabelPlacement& placement, std::string_view text);

}  // namespace nyplot

#endif
