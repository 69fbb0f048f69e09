#include "plot_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace nyplot {

PlotStream::~PlotStream() { close(); }

int PlotStream::open(const std::string& path) {
  close();
  // Without O_NONBLOCK a FIFO that nobody writes to would hold the run
  // in open() for ever; it is refused below like every other non-file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  // A directory or a device is no plot file; refusing it here lets the
  // caller try the name with ".plt" instead.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
    ::close(fd);
    return error;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  ownsFile_ = true;
  pos_ = len_ = 0;
  bufferStart_ = alignment_ = 0;
  atEnd_ = false;
  readError_ = 0;
  return 0;
}

void PlotStream::close() {
  if (fd_ >= 0 && ownsFile_) ::close(fd_);
  fd_ = -1;
  ownsFile_ = false;
}

void PlotStream::read_shared(const SharedFile& file) {
  close();
  fd_ = file.fd;
  alignment_ = file.alignment;
}

std::size_t PlotStream::read_at(int64_t offset, unsigned char* into, std::size_t count) const {
  int error = 0;
  return read_fully(offset, into, count, error);
}

std::size_t PlotStream::read_fully(int64_t offset, unsigned char* into, std::size_t count, int& error) const {
  std::size_t length = 0;
  while (fd_ >= 0 && length < count) {
    const ssize_t n = ::pread(fd_, into + length, count - length, offset + static_cast<int64_t>(length));
    if (n > 0) {
      length += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    break;  // end of file, or a read error, which reads as the end
  }
  return length;
}

std::size_t PlotStream::read_block() {
  if (fd_ < 0 || bufferStart_ >= limit_) {
    if (fd_ >= 0) reachedLimit_ = true;
    return 0;
  }
  if (cancel_ != nullptr && cancel_->requested()) return 0;
  // Whole buffers, so that every stream of the file meets the same
  // boundaries; only the end of the file gives less.
  return read_fully(bufferStart_, buffer_, kBufferSize, readError_);
}

bool PlotStream::fill() {
  bufferStart_ += static_cast<int64_t>(len_);
  pos_ = 0;
  len_ = read_block();
  return len_ != 0;
}

void PlotStream::seek(int64_t offset) {
  if (offset < 0) offset = 0;
  bufferStart_ = alignment_ = offset;
  pos_ = len_ = 0;
  atEnd_ = false;
}

void PlotStream::resume_at(int64_t offset) {
  const int64_t size = static_cast<int64_t>(kBufferSize);
  const int64_t boundary = offset <= alignment_ ? offset : alignment_ + (offset - alignment_) / size * size;
  atEnd_ = false;
  bufferStart_ = boundary;
  pos_ = len_ = 0;
  // On a boundary the next get() fills the buffer, as it would have.
  if (boundary == offset) return;
  len_ = read_block();
  pos_ = std::min(len_, static_cast<std::size_t>(offset - boundary));
}

int64_t PlotStream::size() const {
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
  return info.st_size;
}

}  // namespace nyplot
