// The Hershey simplex roman glyphs of ASCII 32 to 127, as the build turns
// the installed font into a table (tools/hershey_table). Coordinates are
// the font's own units: x from the glyph's centre line, y downwards, the
// capitals standing from -12 to the baseline at 9.
#ifndef NYPLOT_VIEW_STROKES_HERSHEY_GLYPHS_H
#define NYPLOT_VIEW_STROKES_HERSHEY_GLYPHS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace nyplot {

struct THersheyPoint {
  int8_t X;
  int8_t Y;
};

// A point whose both coordinates are this lifts the pen.
constexpr int8_t kHersheyPenUp = std::numeric_limits<int8_t>::min();

struct THersheyGlyph {
  int8_t Left, Right;  // the glyph's edges: its proportional advance
  uint16_t First;      // into kHersheyPoints
  uint16_t Count;
};

constexpr unsigned kHersheyFirstCode = 32;
constexpr std::size_t kHersheyGlyphCount = 96;

extern const std::array<THersheyGlyph, kHersheyGlyphCount> kHersheyGlyphs;
extern const std::span<const THersheyPoint> kHersheyPoints;

}  // namespace nyplot

#endif
