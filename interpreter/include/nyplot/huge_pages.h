// Whether transparent huge pages make large buffers cheaper on this
// machine. Header only: the library's buffers and the viewer's pictures
// ask the same question.
#ifndef NYPLOT_HUGE_PAGES_H
#define NYPLOT_HUGE_PAGES_H

#include <fstream>

namespace nyplot {

namespace detail {
// A number from a one-line system file, or -1.
inline long long system_number(const char* path) {
  std::ifstream file(path);
  long long value = -1;
  if (!(file >> value)) return -1;
  return value;
}
}  // namespace detail

// A huge page is cheaper to touch first than the 512 small pages it holds,
// except under a hypervisor that takes free memory back in blocks of a huge
// page or less (free page reporting): there every huge page comes from the
// host afresh, and its first touch was measured at four to six times the
// cost of the small pages, which mostly are still at hand.
inline bool huge_pages_pay() {
  static const bool pays = [] {
    constexpr long long kHugePageOrder = 9;  // 2 MiB in 4 KiB pages
    const long long reportingOrder =
        detail::system_number("/sys/module/page_reporting/parameters/page_reporting_order");
    const long long reported = detail::system_number("/sys/module/page_reporting/parameters/reported_kib");
    return !(reported > 0 && reportingOrder >= 0 && reportingOrder <= kHugePageOrder);
  }();
  return pays;
}

}  // namespace nyplot

#endif
