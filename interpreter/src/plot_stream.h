// The plot file as the interpreter reads it: byte by byte through a buffer,
// in text mode (carriage returns vanish, Ctrl-Z ends the file), while every
// position it reports or seeks to is a true byte offset in the file.
//
// The buffer is filled whole, at whole multiples of its size from the last
// seek. Several streams can read one open file side by side, each picking
// up where it is told with the same buffer boundaries as the stream it was
// made from: a reader that looks at the buffer in pieces then sees exactly
// the pieces that stream would have seen.
#ifndef NYPLOT_PLOT_STREAM_H
#define NYPLOT_PLOT_STREAM_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "cancellation.h"

namespace nyplot {

class PlotStream {
 public:
  static constexpr int kEnd = -1;
  static constexpr unsigned char kCtrlZ = 0x1A;  // ends the file as DOS text does
  static constexpr std::size_t kBufferSize = 32766;

  PlotStream() = default;
  ~PlotStream();
  PlotStream(const PlotStream&) = delete;
  PlotStream& operator=(const PlotStream&) = delete;

  // Opens a regular file for reading; 0, or the errno that says why not
  // (ENODEV for anything that is not a regular file).
  int open(const std::string& path);
  void close();

  // The open file, for other streams to read with this one's buffer
  // boundaries; it must stay open while they read.
  struct SharedFile {
    int fd;
    int64_t alignment;
  };
  SharedFile shared_file() const { return {fd_, alignment_}; }
  // Reads that file (positioned with resume_at()).
  void read_shared(const SharedFile& file);
  // Goes on reading at `offset` as `other`-like streams would have reached
  // it by reading on from their last seek: the buffer is filled from the
  // boundary at or before the offset.
  void resume_at(int64_t offset);
  // Beyond `offset` the file ends for this stream, and reached_limit()
  // says so: a reader that must not read far.
  void limit_reading_to(int64_t offset) { limit_ = offset; }
  bool reached_limit() const { return reachedLimit_; }
  // Up to `count` bytes of the file at `offset`, as they are, leaving the
  // stream where it is; how many there were.
  std::size_t read_at(int64_t offset, unsigned char* into, std::size_t count) const;

  // The next byte, or kEnd at the end of the file or at a Ctrl-Z.
  int get() {
    if (atEnd_) return kEnd;
    for (;;) {
      if (pos_ == len_ && !fill()) return end_reached();
      const unsigned char c = buffer_[pos_];
      if (c == '\r') {
        ++pos_;
        continue;
      }
      if (c == kCtrlZ) return end_reached();
      ++pos_;
      return c;
    }
  }

  // The next byte as it is, carriage return or Ctrl-Z: label text, where a
  // carriage return moves the pen back to where the line began and any
  // other control code is a character of the label.
  int get_raw() {
    if (atEnd_) return kEnd;
    if (pos_ == len_ && !fill()) return end_reached();
    return buffer_[pos_++];
  }

  // The next byte without taking it.
  int peek() {
    const int c = get();
    unget();
    return c;
  }

  // Puts back the byte the last get() returned; the end stays the end.
  void unget() {
    if (!atEnd_ && pos_ > 0) --pos_;
  }

  // For a reader that scans many bytes at a time: the bytes that get()
  // would go through next, as they lie in the buffer, carriage returns and
  // a Ctrl-Z still among them. Empty at the end of the file.
  std::span<const unsigned char> buffered() {
    if (atEnd_) return {};
    if (pos_ == len_ && !fill()) {
      end_reached();
      return {};
    }
    return {buffer_ + pos_, len_ - pos_};
  }
  // Takes the first `count` bytes of buffered() as read.
  void consume(std::size_t count) { pos_ += count; }
  // The file ends here for every reader, as at a Ctrl-Z.
  void end_here() { end_reached(); }

  bool at_end() const { return atEnd_; }
  // The errno of a failed read (which reads as the end of the file), or 0.
  int read_error() const { return readError_; }
  // From now on a refill finds the end of the file once `cancel` is
  // requested, so that every loop reading the plot stops soon.
  void watch(const Cancellation* cancel) { cancel_ = cancel; }
  // Byte offset of the next byte to read.
  int64_t tell() const { return bufferStart_ + static_cast<int64_t>(pos_); }
  void seek(int64_t offset);
  int64_t size() const;

 private:
  bool fill();
  int end_reached() {
    atEnd_ = true;
    return kEnd;
  }

  // Fills the buffer from bufferStart_; its length, or 0 at the end.
  std::size_t read_block();
  // Reads until `count` bytes or the end; a read error goes to `error`.
  std::size_t read_fully(int64_t offset, unsigned char* into, std::size_t count, int& error) const;

  int fd_ = -1;
  bool ownsFile_ = false;
  int64_t alignment_ = 0;  // the last seek: buffers start at whole buffers from here
  int64_t limit_ = INT64_MAX;
  bool reachedLimit_ = false;
  unsigned char buffer_[kBufferSize];
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  int64_t bufferStart_ = 0;
  bool atEnd_ = false;
  int readError_ = 0;
  const Cancellation* cancel_ = nullptr;
};

}  // namespace nyplot

#endif
