// Large buffers on transparent huge pages: whether they make buffers
// cheaper on this machine, and memory mapped for them. Header only: the
// library's buffers and the viewer's pictures share it.
#ifndef NYPLOT_HUGE_PAGES_H
#define NYPLOT_HUGE_PAGES_H

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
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

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Zeroed memory of whole huge pages, at least `bytes` of it, starting on a
// 2 MB boundary and advised to take huge pages; `mapping` is empty when the
// system had none to give. A huge page's worth more is mapped so that a
// boundary lies inside; what is before it is never touched and costs no
// memory (cutting it off would cost every thread of the process a flush of
// its address translations).
struct HugePageMapping {
  void* mapping = nullptr;
  std::size_t mappingSize = 0;
  std::byte* data = nullptr;
  std::size_t size = 0;  // whole huge pages

  static HugePageMapping map(std::size_t bytes) {
    HugePageMapping m;
    m.size = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    m.mappingSize = m.size + kHugePageBytes;
    void* mapping = ::mmap(nullptr, m.mappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return {};
    m.mapping = mapping;
    const auto address = reinterpret_cast<std::uintptr_t>(mapping);
    const std::uintptr_t aligned = (address + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    m.data = static_cast<std::byte*>(mapping) + (aligned - address);
    // A kernel without transparent huge pages refuses the advice; the
    // memory is then of ordinary pages, which is all that is lost.
    (void)::madvise(m.data, m.size, MADV_HUGEPAGE);
    return m;
  }
  void unmap() {
    if (mapping != nullptr) ::munmap(mapping, mappingSize);
    *this = {};
  }
};

}  // namespace nyplot

#endif
