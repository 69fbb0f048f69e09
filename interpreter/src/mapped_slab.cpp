#include "mapped_slab.h"

#include <sys/mman.h>

#include <cstdint>
#include <utility>

namespace nyplot {

MappedSlab MappedSlab::map() {
  // Twice the size, so that an aligned slab lies inside; the rest goes back.
  const std::size_t span = 2 * kSize;
  void* mapped = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return {};
  auto* start = static_cast<std::byte*>(mapped);
  const auto address = reinterpret_cast<std::uintptr_t>(start);
  std::byte* aligned = start + ((kSize - address % kSize) % kSize);
  if (aligned != start) ::munmap(start, static_cast<std::size_t>(aligned - start));
  std::byte* end = aligned + kSize;
  if (end != start + span) ::munmap(end, static_cast<std::size_t>(start + span - end));
  // Only advice: without huge pages the slab is ordinary memory.
  (void)::madvise(aligned, kSize, MADV_HUGEPAGE);
  return MappedSlab(aligned);
}

MappedSlab& MappedSlab::operator=(MappedSlab&& other) noexcept {
  if (this != &other) {
    unmap();
    data_ = std::exchange(other.data_, nullptr);
  }
  return *this;
}

MappedSlab::~MappedSlab() { unmap(); }

void MappedSlab::unmap() {
  if (data_ != nullptr) ::munmap(data_, kSize);
  data_ = nullptr;
}

}  // namespace nyplot
