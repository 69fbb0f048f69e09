// A colour and a width for each pen 1 to 255, as the view's palette holds
// them and the drawing takes them.
#ifndef NYPLOT_VIEW_PEN_TABLE_H
#define NYPLOT_VIEW_PEN_TABLE_H

#include <array>
#include <cstdint>

#include "platform/color.h"

namespace nyplot {

constexpr int kFirstPen = 1;
constexpr int kLastPen = 255;
// 0.25 mm, what a pen is until a plot or the user says otherwise.
constexpr uint8_t kDefaultPenWidth = 25;

inline bool ValidPen(int pen) { return pen >= kFirstPen && pen <= kLastPen; }

struct TPenTable {
  std::array<TColor, 256> Colors{};   // [0]: pen 0, as the plot colours it
  std::array<uint8_t, 256> Widths{};  // 1/100 mm; [0] unused
  friend bool operator==(const TPenTable&, const TPenTable&) = default;
};

}  // namespace nyplot

#endif
