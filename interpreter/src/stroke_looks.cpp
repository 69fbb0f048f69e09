#include "stroke_looks.h"

#include <algorithm>
#include <cmath>

namespace nyplot {
namespace {

constexpr int32_t kLineEnds = 4;
constexpr int32_t kLineJoins = 6;
constexpr double kWidestMiterLimit = 255;
constexpr double kWidestWideWidth = 255;  // tenths of a millimetre

}  // namespace

void StrokeLooks::set_line_end(int32_t end) {
  if (end < 1 || end > kLineEnds) return;
  wanted_.endsAndJoins = static_cast<uint8_t>((wanted_.endsAndJoins & ~kLineEndBits) | (end - 1));
  select();
}

void StrokeLooks::set_line_join(int32_t join) {
  if (join < 1 || join > kLineJoins) return;
  const int kept = wanted_.endsAndJoins & (kLineEndBits | kPenZeroBit);
  wanted_.endsAndJoins = static_cast<uint8_t>(kept | (join - 1) << kLineJoinShift);
  select();
}

void StrokeLooks::set_miter_limit(double limit) {
  if (std::isnan(limit)) return;
  // Limits under 1 are 1; the record holds whole numbers up to 255, which
  // no join of a plot comes near.
  const auto whole = static_cast<uint8_t>(std::nearbyint(std::clamp(limit, 1.0, kWidestMiterLimit)));
  wanted_.miterLimit = whole == kDefaultMiterLimit ? 0 : whole;
  select();
}

void StrokeLooks::reset_attributes() {
  // The pen in hand is no attribute of LA.
  wanted_.endsAndJoins &= kPenZeroBit;
  wanted_.miterLimit = 0;
  select();
}

void StrokeLooks::set_wide_width(uint8_t tenths) {
  if (wanted_.wideWidth == tenths) return;
  wanted_.wideWidth = tenths;
  select();
}

void StrokeLooks::set_pen_zero(bool coloured) {
  const uint8_t ends = coloured ? wanted_.endsAndJoins | kPenZeroBit : wanted_.endsAndJoins & ~kPenZeroBit;
  if (ends == wanted_.endsAndJoins) return;
  wanted_.endsAndJoins = static_cast<uint8_t>(ends);
  select();
}

void StrokeLooks::select() {
  for (int i = 0; i < count_; ++i) {
    if (looks_[static_cast<std::size_t>(i)] == wanted_) {
      current_ = static_cast<uint8_t>(i);
      return;
    }
  }
  // A plot of more looks than the table holds draws the rest plainly.
  if (count_ == kMaxLooks) {
    current_ = 0;
    return;
  }
  looks_[static_cast<std::size_t>(count_)] = wanted_;
  current_ = static_cast<uint8_t>(count_++);
}

uint8_t wide_width_tenths(double hundredths) {
  if (!(hundredths > kWidestWidthByte)) return 0;
  return static_cast<uint8_t>(std::nearbyint(std::min(hundredths / 10, kWidestWideWidth)));
}

}  // namespace nyplot
