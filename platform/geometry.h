// Integer device geometry shared by canvases, displays and the view.
#ifndef NYPLOT_PLATFORM_GEOMETRY_H
#define NYPLOT_PLATFORM_GEOMETRY_H

#include <algorithm>
#include <cstdint>
#include <limits>

namespace nyplot {

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and bottom lie just outside the rectangle, as on every canvas.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// a + b held to what a 32-bit device coordinate takes: arithmetic on
// coordinates near the ends of the range must not overflow.
inline int32_t SaturatedAdd(int64_t a, int64_t b) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace nyplot

#endif
