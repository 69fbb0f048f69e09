// Integer device geometry shared by canvases, displays and the view.
#ifndef NYPLOT_PLATFORM_GEOMETRY_H
#define NYPLOT_PLATFORM_GEOMETRY_H

#include <cstdint>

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

}  // namespace nyplot

#endif
