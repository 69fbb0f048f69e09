#include "app/window_placement.h"

namespace nyplot {

QRect FirstStartGeometry(const QRect& available) {
  const int width = available.width() * 2 / 3;
  const int height = available.height() * 2 / 3;
  return {available.left() + (available.width() - width) / 2, available.top() + (available.height() - height) / 2,
          width, height};
}

}  // namespace nyplot
