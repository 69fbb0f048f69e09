#include "large_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

namespace nyplot {
namespace {

std::size_t rounded_up(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

std::byte* map(std::size_t bytes) {
  void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return p == MAP_FAILED ? nullptr : static_cast<std::byte*>(p);
}

}  // namespace

LargeBuffer::LargeBuffer(std::size_t bytes) {
  if (bytes == 0) return;
  const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  if (bytes < kHugePage) {
    const std::size_t size = rounded_up(bytes, page);
    mapping_ = data_ = map(size);
    if (data_ != nullptr) mappingSize_ = size_ = size;
    return;
  }
  // Mapped with a huge page's worth to spare, of which the part from the
  // first boundary on is used.
  const std::size_t size = rounded_up(bytes, kHugePage);
  mapping_ = map(size + kHugePage);
  if (mapping_ == nullptr) return;
  mappingSize_ = size + kHugePage;
  const auto address = reinterpret_cast<std::uintptr_t>(mapping_);
  data_ = mapping_ + (rounded_up(address, kHugePage) - address);
  size_ = size;
  // A kernel without transparent huge pages refuses the advice; the
  // buffer is then of ordinary pages, which is all that is lost.
  (void)::madvise(data_, size_, MADV_HUGEPAGE);
}

LargeBuffer::~LargeBuffer() { unmap(); }

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapping_(std::exchange(other.mapping_, nullptr)),
      mappingSize_(std::exchange(other.mappingSize_, 0)) {}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
  if (this != &other) {
    unmap();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapping_ = std::exchange(other.mapping_, nullptr);
    mappingSize_ = std::exchange(other.mappingSize_, 0);
  }
  return *this;
}

void LargeBuffer::unmap() {
  if (mapping_ != nullptr) ::munmap(mapping_, mappingSize_);
  data_ = mapping_ = nullptr;
  size_ = mappingSize_ = 0;
}

}  // namespace nyplot
