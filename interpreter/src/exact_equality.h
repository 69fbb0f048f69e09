// Equality of interpreter state as the commands see it: floating-point
// values by their bits, so that -0 and 0 (which atan2 and a division tell
// apart) differ and a NaN equals the NaN it was copied from.
#ifndef NYPLOT_EXACT_EQUALITY_H
#define NYPLOT_EXACT_EQUALITY_H

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace nyplot {

template <class T>
bool same_value(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  } else if constexpr (std::is_array_v<T>) {
    for (std::size_t i = 0; i < std::extent_v<T>; ++i)
      if (!same_value(a[i], b[i])) return false;
    return true;
  } else {
    return a == b;
  }
}

// Every pair of arguments the same value: same_values(a.x, b.x, a.y, b.y).
inline bool same_values() { return true; }
template <class T, class... Rest>
bool same_values(const T& a, const T& b, const Rest&... rest) {
  return same_value(a, b) && same_values(rest...);
}

}  // namespace nyplot

#endif
