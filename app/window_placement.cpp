#include "app/window_placement.h"

#include <algorithm>

namespace nyplot {

QRect FirstStartGeometry(const QRect& available, const QSize& least) {
  const int width = std::min(std::max(available.width() * 2 / 3, least.width()), available.width());
  const int height = std::min(std::max(available.height() * 2 / 3, least.height()), available.height());
  return {available.left() + (available.width() - width) / 2, available.top() + (available.height() - height) / 2,
          width, height};
}

QRect FitOnScreen(const QRect& place, const QRect& available) {
  const int width = std::min(place.width(), available.width());
  const int height = std::min(place.height(), available.height());
  const int left = std::clamp(place.left(), available.left(), available.left() + available.width() - width);
  const int top = std::clamp(place.top(), available.top(), available.top() + available.height() - height);
  return {left, top, width, height};
}

}  // namespace nyplot
