// Memory for the run's large buffers: the pool's arenas and the object file
// writer's buffer. A buffer of 2 MB or more lies on 2 MB boundaries and
// asks for transparent huge pages, so that touching it costs one fault per
// 2 MB instead of one per 4 KB; where the kernel has no huge pages the
// request is refused and the buffer works as before. Where huge pages cost
// more than they save (see large_buffer.cpp), and for smaller buffers, the
// memory comes from the heap.
#ifndef NYPLOT_LARGE_BUFFER_H
#define NYPLOT_LARGE_BUFFER_H

#include <cstddef>
#include <memory>

#include "nyplot/huge_pages.h"

namespace nyplot {

class LargeBuffer {
 public:
  static constexpr std::size_t kHugePage = kHugePageBytes;

  LargeBuffer() = default;
  // At least `bytes` of memory, not cleared (rounded up to whole huge
  // pages where it is of huge pages); empty when the system has none to
  // give.
  explicit LargeBuffer(std::size_t bytes);
  ~LargeBuffer();
  LargeBuffer(LargeBuffer&& other) noexcept;
  LargeBuffer& operator=(LargeBuffer&& other) noexcept;
  LargeBuffer(const LargeBuffer&) = delete;
  LargeBuffer& operator=(const LargeBuffer&) = delete;

  // Whether buffers of kHugePage and more are of huge pages here.
  static bool huge_pages();

  std::byte* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return data_ == nullptr; }

 private:
  void release();

  std::byte* data_ = nullptr;
  std::size_t size_ = 0;
  // Huge pages: the mapping data_ lies in.
  HugePageMapping mapped_;
  // Otherwise the memory from the heap.
  std::unique_ptr<std::byte[]> heap_;
};

}  // namespace nyplot

#endif
