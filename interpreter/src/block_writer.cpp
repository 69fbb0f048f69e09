#include "block_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace nyplot {

BlockWriter::BlockWriter(int fd, const Cancellation* cancel)
    : fd_(fd), cancel_(cancel), buffer_(LargeBuffer::huge_pages() ? LargeBuffer::kHugePage : kBlockSize) {
  if (buffer_.empty()) throw std::bad_alloc();
}

void BlockWriter::flush() {
  if (error_ == 0 && cancel_ != nullptr && cancel_->requested()) error_ = ECANCELED;
  if (used_ != 0 && error_ == 0) {
    // Reserving the block's disk space in one call spares the file system
    // its reservation page by page. Where it cannot reserve, the write
    // below finds out and says why.
    (void)::fallocate(fd_, FALLOC_FL_KEEP_SIZE, flushed_, static_cast<off_t>(used_));
    write_all(data(), used_);
  }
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
