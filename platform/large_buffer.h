// Memory for the program's large buffers (a picture, an object file read
// whole) straight from the system: one of 2 MB or more lies on 2 MB
// boundaries and asks for transparent huge pages, so that touching it for
// the first time costs one page fault for each 2 MB instead of one for
// each 4 KB. Where the system has no huge pages, or they cost more than
// they save (nyplot/huge_pages.h), it is of ordinary pages.
#ifndef NYPLOT_PLATFORM_LARGE_BUFFER_H
#define NYPLOT_PLATFORM_LARGE_BUFFER_H

#include <cstddef>
#include <span>

#include "nyplot/huge_pages.h"

namespace nyplot {

class TLargeBuffer {
 public:
  static constexpr std::size_t kHugePage = kHugePageBytes;

  TLargeBuffer() = default;
  // `bytes` of zeroed memory; std::bad_alloc when the system has none.
  explicit TLargeBuffer(std::size_t bytes);
  ~TLargeBuffer();
  TLargeBuffer(TLargeBuffer&& other) noexcept;
  TLargeBuffer& operator=(TLargeBuffer&& other) noexcept;
  TLargeBuffer(const TLargeBuffer&) = delete;
  TLargeBuffer& operator=(const TLargeBuffer&) = delete;

  std::byte* Data() const { return data_; }
  // As many bytes as were asked for.
  std::size_t Size() const { return size_; }
  std::span<std::byte> Bytes() const { return {data_, size_}; }

 private:
  void Release() noexcept;

  std::byte* data_ = nullptr;
  std::size_t size_ = 0;
  // The mapping data_ lies in.
  HugePageMapping mapped_;
};

}  // namespace nyplot

#endif
