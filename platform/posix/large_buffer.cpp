#include "platform/large_buffer.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace nyplot {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

void TLargeBufferFree::operator()(void* memory) const noexcept { std::free(memory); }

TLargeBuffer AllocateLargeBuffer(std::size_t size) {
  if (size < 2 * kHugePage) {
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory) throw std::bad_alloc();
    return TLargeBuffer(static_cast<unsigned char*>(memory));
  }
  const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = std::aligned_alloc(kHugePage, rounded);
  if (!memory) throw std::bad_alloc();
  // Only advice: without huge pages the block works the same in small ones.
  (void)::madvise(memory, rounded, MADV_HUGEPAGE);
  return TLargeBuffer(static_cast<unsigned char*>(memory));
}

}  // namespace nyplot
