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
    size_ = rounded_up(bytes, page);
    data_ = map(size_);
    if (data_ == nullptr) size_ = 0;
    return;
  }
  // Mapped with a huge page's worth to spare, then cut to the boundary.
  const std::size_t size = rounded_up(bytes, kHugePage);
  std::byte* mapping = map(size + kHugePage);
  if (mapping == nullptr) return;
  const auto address = reinterpret_cast<std::uintptr_t>(mapping);
  std::byte* aligned = mapping + (rounded_up(address, kHugePage) - address);
  if (aligned != mapping) ::munmap(mapping, static_cast<std::size_t>(aligned - mapping));
  const std::size_t tail = static_cast<std::size_t>(mapping + size + kHugePage - (aligned + size));
  if (tail != 0) ::munmap(aligned + size, tail);
  // A kernel without transparent huge pages refuses the advice; the
  // buffer is then of ordinary pages, which is all that is lost.
  (void)::madvise(aligned, size, MADV_HUGEPAGE);
  data_ = aligned;
  size_ = size;
}

LargeBuffer::~LargeBuffer() { unmap(); }

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
  if (this != &other) {
    unmap();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void LargeBuffer::unmap() {
  if (data_ != nullptr) ::munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace nyplot
