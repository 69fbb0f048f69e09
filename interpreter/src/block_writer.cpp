#include "block_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>

namespace nyplot {

namespace {

// Pages of the buffer and writes of it cost alike, so that their sum is
// least where the buffer has as many pages as the file has writes.
std::size_t block_size(std::size_t expectedBytes) {
  if (LargeBuffer::huge_pages()) return LargeBuffer::kHugePage;
  constexpr double kPage = 4096;
  const auto balanced = static_cast<std::size_t>(std::sqrt(kPage * static_cast<double>(expectedBytes)));
  return std::clamp(balanced, BlockWriter::kSmallestBlock, BlockWriter::kLargestBlock);
}

}  // namespace

BlockWriter::BlockWriter(int fd, const Cancellation* cancel, std::size_t expectedBytes)
    : fd_(fd), cancel_(cancel), buffer_(block_size(expectedBytes)) {
  if (buffer_.empty()) throw std::bad_alloc();
  // Reserving the file's disk space in one call spares the file system
  // its reservation page by page. Where it cannot reserve, the writes
  // find out and say why.
  (void)::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(expectedBytes));
}

void BlockWriter::flush() {
  if (error_ == 0 && cancel_ != nullptr && cancel_->requested()) error_ = ECANCELED;
  if (used_ != 0 && error_ == 0) write_all(data(), used_);
  flushed_ += static_cast<int64_t>(used_);
  used_ = 0;
}

void BlockWriter::write_all(const unsigned char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t n = ::write(fd_, bytes, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = n < 0 && errno != 0 ? errno : EIO;
      return;
    }
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
}

void BlockWriter::overwrite(int64_t offset, const void* bytes, std::size_t count) {
  if (error_ != 0) return;
  if (offset >= flushed_) {
    std::memcpy(data() + (offset - flushed_), bytes, count);
    return;
  }
  for (;;) {
    const ssize_t n = ::pwrite(fd_, bytes, count, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n != static_cast<ssize_t>(count)) error_ = n < 0 && errno != 0 ? errno : EIO;
    return;
  }
}

}  // namespace nyplot
