// Label records: a piece of label text, or a symbol, at a point, with the
// pen, character size, slant and direction the plot has set.
#ifndef NYPLOT_LABEL_RECORDS_H
#define NYPLOT_LABEL_RECORDS_H

#include <cstddef>
#include <cstdint>

#include "interpreter.h"

namespace nyplot {

// Where the label origin (1..9, 11..19) puts the reference point on the
// text: the share of the text's length from its start and of the cell's
// height from its bottom.
struct OriginShare {
  double along;
  double up;
};
OriginShare origin_share(int32_t origin);

// Adds the record at `at` (pen plotter units) unless the soft-clip window
// drops it; the text is cut to what a record holds, and kept whole for the
// label file.
void add_label_record(Interpreter& run, PointD at, int32_t origin, const char* text, std::size_t length,
                      LabelKind kind);

}  // namespace nyplot

#endif
