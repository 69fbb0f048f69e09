// Label records: a piece of label text, or a symbol, at a point, with the
// pen, character size, slant and direction the plot has set.
#ifndef NYPLOT_LABEL_RECORDS_H
#define NYPLOT_LABEL_RECORDS_H

#include <cstddef>
#include <cstdint>

#include "interpreter.h"

namespace nyplot {

// The plotter's character cell is one and a half characters wide.
constexpr double kCellShare = 1.5;

// Where the label origin (1..9, 11..19) puts the reference point on the
// text: the share of the text's length from its start and of the
// character height from the base line. The length runs from the first
// character's left edge to the last one's right edge: the space that ends
// the last cell is no part of it, so that a centred label has its middle
// on the point and a right-aligned one ends there. Origins 11 to 19 stand
// the text off the point by half a character width and half a character
// height, away from it: the offsets, in character widths and heights.
struct OriginShare {
  double along;
  double up;
  double offsetAlong = 0;
  double offsetUp = 0;
};
OriginShare origin_share(int32_t origin);

// Adds the record at `at` (pen plotter units) unless the soft-clip window
// drops it; the text is cut to what a record holds, and kept whole for the
// label file.
void add_label_record(Interpreter& run, PointD at, int32_t origin, const char* text, std::size_t length,
                      LabelKind kind);

}  // namespace nyplot

#endif
