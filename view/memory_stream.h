// A whole file held in memory and read from front to back.
#ifndef NYPLOT_VIEW_MEMORY_STREAM_H
#define NYPLOT_VIEW_MEMORY_STREAM_H

#include <cstddef>
#include <string>
#include <vector>

namespace nyplot {

class TMemoryStream {
 public:
  // EInOutError when the file cannot be opened or read.
  void LoadFromFile(const std::string& path);

  std::size_t Size() const { return bytes_.size(); }
  std::size_t Position() const { return position_; }
  // Positions beyond the end read nothing.
  void Seek(std::size_t position) { position_ = position; }
  // Copies up to `count` bytes and returns how many there were.
  std::size_t Read(void* destination, std::size_t count);

 private:
  std::vector<char> bytes_;
  std::size_t position_ = 0;
};

}  // namespace nyplot

#endif
