#include "platform/file_mapping.h"

#include <sys/mman.h>

#include <cerrno>
#include <utility>

namespace nyplot {

TFileMapping::~TFileMapping() { Unmap(); }

TFileMapping::TFileMapping(TFileMapping&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

TFileMapping& TFileMapping::operator=(TFileMapping&& other) noexcept {
  if (this != &other) {
    Unmap();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

int TFileMapping::Map(int fd, std::size_t size) {
  Unmap();
  if (size == 0) return 0;
  void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapping == MAP_FAILED) return errno;
  data_ = static_cast<const std::byte*>(mapping);
  size_ = size;
  // The whole file is read soon, front to back: the system may bring in
  // what it does not hold already while the first part is read.
  (void)::madvise(mapping, size, MADV_WILLNEED);
  return 0;
}

void TFileMapping::Unmap() noexcept {
  if (data_) ::munmap(const_cast<std::byte*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace nyplot
