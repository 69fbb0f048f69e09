// Memory for pictures and object files of many megabytes. Where the system
// hands out huge pages on request, such a block is asked to be made of
// them: filling 45 MB of picture in 4 KB pages costs eleven thousand page
// faults, a fifth of a large conversion.
#ifndef NYPLOT_PLATFORM_LARGE_BUFFER_H
#define NYPLOT_PLATFORM_LARGE_BUFFER_H

#include <cstddef>
#include <memory>

namespace nyplot {

struct TLargeBufferFree {
  void operator()(void* memory) const noexcept;
};

using TLargeBuffer = std::unique_ptr<unsigned char[], TLargeBufferFree>;

// `size` bytes, not cleared; std::bad_alloc when there is not enough
// memory. Free with TLargeBufferFree (or let TLargeBuffer do it).
TLargeBuffer AllocateLargeBuffer(std::size_t size);

}  // namespace nyplot

#endif
