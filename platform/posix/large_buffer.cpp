#include "platform/large_buffer.h"

#include "nyplot/huge_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>
#include <utility>

namespace nyplot {
namespace {

std::size_t RoundedUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

}  // namespace

TLargeBuffer::TLargeBuffer(std::size_t bytes) {
  if (bytes == 0) return;
  const bool huge = bytes >= kHugePage && huge_pages_pay();
  const std::size_t unit = huge ? kHugePage : static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t used = RoundedUp(bytes, unit);
  // A huge page's worth to spare, so that a 2 MB boundary lies inside; the
  // part before it is never touched and costs no memory.
  mappingSize_ = huge ? used + kHugePage : used;
  mapping_ = ::mmap(nullptr, mappingSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping_ == MAP_FAILED) {
    mapping_ = nullptr;
    throw std::bad_alloc();
  }
  const auto address = reinterpret_cast<std::uintptr_t>(mapping_);
  data_ = static_cast<std::byte*>(mapping_) + (huge ? RoundedUp(address, kHugePage) - address : 0);
  size_ = bytes;
  // Refused by a kernel without transparent huge pages: the buffer then
  // has ordinary pages, which is all that is lost.
  if (huge) (void)::madvise(data_, used, MADV_HUGEPAGE);
}

TLargeBuffer::~TLargeBuffer() { Release(); }

TLargeBuffer::TLargeBuffer(TLargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapping_(std::exchange(other.mapping_, nullptr)),
      mappingSize_(std::exchange(other.mappingSize_, 0)) {}

TLargeBuffer& TLargeBuffer::operator=(TLargeBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapping_ = std::exchange(other.mapping_, nullptr);
    mappingSize_ = std::exchange(other.mappingSize_, 0);
  }
  return *this;
}

void TLargeBuffer::Release() noexcept {
  if (mapping_) ::munmap(mapping_, mappingSize_);
  mapping_ = nullptr;
  data_ = nullptr;
  size_ = mappingSize_ = 0;
}

}  // namespace nyplot
