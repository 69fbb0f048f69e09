#include "platform/large_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <new>
#include <utility>

namespace nyplot {
namespace {

// Zeroed memory of whole small pages.
HugePageMapping SmallPages(std::size_t bytes) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  HugePageMapping m;
  m.mappingSize = m.size = (bytes + page - 1) / page * page;
  void* mapping = ::mmap(nullptr, m.mappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return {};
  m.mapping = mapping;
  m.data = static_cast<std::byte*>(mapping);
  return m;
}

}  // namespace

TLargeBuffer::TLargeBuffer(std::size_t bytes) {
  if (bytes == 0) return;
  mapped_ = bytes >= kHugePage && huge_pages_pay() ? HugePageMapping::map(bytes) : SmallPages(bytes);
  if (!mapped_.data) throw std::bad_alloc();
  data_ = mapped_.data;
  size_ = bytes;
}

TLargeBuffer::~TLargeBuffer() { Release(); }

TLargeBuffer::TLargeBuffer(TLargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, {})) {}

TLargeBuffer& TLargeBuffer::operator=(TLargeBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, {});
  }
  return *this;
}

void TLargeBuffer::Release() noexcept {
  mapped_.unmap();
  data_ = nullptr;
  size_ = 0;
}

}  // namespace nyplot
