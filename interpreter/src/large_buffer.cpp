#include "large_buffer.h"

#include <new>
#include <utility>

#include "nyplot/huge_pages.h"

namespace nyplot {

LargeBuffer::LargeBuffer(std::size_t bytes) {
  if (bytes == 0) return;
  if (bytes < kHugePage || !huge_pages()) {
    // From the heap, which keeps what a run gives back for the next run of
    // the process, where fresh pages from the kernel would each be a fault.
    heap_.reset(new (std::nothrow) std::byte[bytes]);
    if (heap_) {
      data_ = heap_.get();
      size_ = bytes;
    }
    return;
  }
  mapped_ = HugePageMapping::map(bytes);
  data_ = mapped_.data;
  size_ = mapped_.size;
}

bool LargeBuffer::huge_pages() { return huge_pages_pay(); }

LargeBuffer::~LargeBuffer() { release(); }

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept { *this = std::move(other); }

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, {});
    heap_ = std::move(other.heap_);
  }
  return *this;
}

void LargeBuffer::release() {
  mapped_.unmap();
  heap_.reset();
  data_ = nullptr;
  size_ = 0;
}

}  // namespace nyplot
