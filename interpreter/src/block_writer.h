// The object file's way to the disk: records are assembled in place in one
// large buffer, which goes to the file descriptor in whole blocks. An object
// file is several times the size of the plot; per-record stream calls, and
// the page cache's work per small write, would cost more than interpreting.
#ifndef NYPLOT_BLOCK_WRITER_H
#define NYPLOT_BLOCK_WRITER_H

#include <cstddef>
#include <cstdint>

#include "cancellation.h"
#include "large_buffer.h"

namespace nyplot {

class BlockWriter {
 public:
  // The buffer: a megabyte, or one huge page where there are such.
  // Larger writes save nothing of what the page cache costs; a smaller
  // buffer, given back, made the heap hand the caller's later allocations
  // fresh pages.
  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

  // Writes through `fd`, which it neither owns nor closes.
  BlockWriter(int fd, const Cancellation* cancel);
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;

  // Room for the next `bytes` (at most a megabyte) in the buffer, for the
  // caller to fill at once.
  unsigned char* claim(std::size_t bytes) {
    if (buffer_.size() - used_ < bytes) flush();
    unsigned char* at = data() + used_;
    used_ += bytes;
    return at;
  }

  // Hands the buffer to the file. Once a block goes, the run's cancellation
  // is looked at, which is often enough to stop soon.
  void flush();

  // Replaces bytes already claimed at `offset` in the file: in the buffer
  // while they are still there, else in the file. They lie wholly in one or
  // the other, as a field of one record does.
  void overwrite(int64_t offset, const void* bytes, std::size_t count);

  // The first error of a write (ECANCELED for a cancelled run), or 0.
  int error() const { return error_; }

 private:
  void write_all(const unsigned char* bytes, std::size_t count);
  unsigned char* data() const { return reinterpret_cast<unsigned char*>(buffer_.data()); }

  int fd_;
  const Cancellation* cancel_;
  LargeBuffer buffer_;
  std::size_t used_ = 0;
  int64_t flushed_ = 0;  // bytes before the buffer's first
  int error_ = 0;
};

}  // namespace nyplot

#endif
