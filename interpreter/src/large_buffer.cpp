#include "large_buffer.h"

#include "nyplot/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>

namespace nyplot {
namespace {

std::size_t rounded_up(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

}  // namespace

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
  // Mapped with a huge page's worth to spare, of which the part from the
  // first boundary on is used. The rest is never touched and costs no
  // memory; cutting it off would cost every thread of the process a flush
  // of its address translations.
  const std::size_t size = rounded_up(bytes, kHugePage);
  mappingSize_ = size + kHugePage;
  void* mapping = ::mmap(nullptr, mappingSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) {
    mappingSize_ = 0;
    return;
  }
  mapping_ = static_cast<std::byte*>(mapping);
  const auto address = reinterpret_cast<std::uintptr_t>(mapping_);
  data_ = mapping_ + (rounded_up(address, kHugePage) - address);
  size_ = size;
  // A kernel without transparent huge pages refuses the advice; the
  // buffer is then of ordinary pages, which is all that is lost.
  (void)::madvise(data_, size_, MADV_HUGEPAGE);
}

bool LargeBuffer::huge_pages() { return huge_pages_pay(); }

LargeBuffer::~LargeBuffer() { release(); }

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept { *this = std::move(other); }

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapping_ = std::exchange(other.mapping_, nullptr);
    mappingSize_ = std::exchange(other.mappingSize_, 0);
    heap_ = std::move(other.heap_);
  }
  return *this;
}

void LargeBuffer::release() {
  if (mapping_ != nullptr) ::munmap(mapping_, mappingSize_);
  heap_.reset();
  data_ = mapping_ = nullptr;
  size_ = mappingSize_ = 0;
}

}  // namespace nyplot
