// How the lines of a run look beyond pen, line type and the width byte:
// LA's line ends, joins and miter limit, and the width of pens wider than
// the 2.55 mm a width byte holds. They go into the last three bytes of
// every record's prefix (object_file.h), which stay 0 for the plotter's
// defaults and for pens the width byte holds.
//
// A node keeps one byte for them all: the number of its look in the run's
// table of the looks it has used, which the object file writer turns back
// into the three bytes. Look 0 is the defaults.
#ifndef NYPLOT_STROKE_LOOKS_H
#define NYPLOT_STROKE_LOOKS_H

#include <array>
#include <cstdint>

#include "nyplot/object_file.h"

namespace nyplot {

class StrokeLooks {
 public:
  static constexpr int kMaxLooks = 256;

  // The look that objects made now take.
  uint8_t current() const { return current_; }
  const StrokeStyle& look(uint8_t index) const { return looks_[index]; }

  // LA kind 1 (1 to 4), kind 2 (1 to 6) and kind 3 (1 or more); values
  // out of range change nothing.
  void set_line_end(int32_t end);
  void set_line_join(int32_t join);
  void set_miter_limit(double limit);
  // LA;, IN and DF: butt ends, mitered joins, a limit of 5.
  void reset_attributes();
  // The pen in hand: its width in tenths of a millimetre when it is wider
  // than the width byte holds, else 0.
  void set_wide_width(uint8_t tenths);
  // Whether objects are drawn with pen 0 in the colour PC gave it.
  void set_pen_zero(bool coloured);

  bool operator==(const StrokeLooks&) const = default;

 private:
  void select();

  StrokeStyle wanted_;
  std::array<StrokeStyle, kMaxLooks> looks_{};
  int count_ = 1;
  uint8_t current_ = 0;
};

// The width of a pen of `hundredths` of a millimetre in tenths, when the
// width byte cannot hold it; 0 when it can.
uint8_t wide_width_tenths(double hundredths);

}  // namespace nyplot

#endif
