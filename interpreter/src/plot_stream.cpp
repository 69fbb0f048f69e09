#include "plot_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  pos_ = len_ = 0;
  bufferStart_ = 0;
  atEnd_ = false;
  readError_ = 0;
  return 0;
}

void PlotStream::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool PlotStream::fill() {
  bufferStart_ += static_cast<int64_t>(len_);
  pos_ = len_ = 0;
  if (fd_ < 0) return false;
  if (cancel_ != nullptr && cancel_->requested()) return false;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_, kBufferSize);
    if (n > 0) {
      len_ = static_cast<std::size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) readError_ = errno;
    return false;  // end of file, or a read error, which reads as the end
  }
}

void PlotStream::seek(int64_t offset) {
  if (offset < 0) offset = 0;
  if (fd_ >= 0) ::lseek(fd_, offset, SEEK_SET);
  bufferStart_ = offset;
  pos_ = len_ = 0;
  atEnd_ = false;
}

int64_t PlotStream::size() const {
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
  return info.st_size;
}

}  // namespace nyplot
