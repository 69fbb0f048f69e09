// A file's bytes seen in place in memory, read-only, instead of copied into
// a buffer: the object files the program's own runs write, which can be
// larger than a gigabyte. Only for files that nobody else writes: reading a
// part of the mapping that the file has lost since (someone made it
// shorter) ends the program with SIGBUS. Removing the file is harmless: the
// mapping keeps its bytes until it goes.
#ifndef NYPLOT_PLATFORM_FILE_MAPPING_H
#define NYPLOT_PLATFORM_FILE_MAPPING_H

#include <cstddef>
#include <span>

namespace nyplot {

class TFileMapping {
 public:
  TFileMapping() = default;
  ~TFileMapping();
  TFileMapping(TFileMapping&& other) noexcept;
  TFileMapping& operator=(TFileMapping&& other) noexcept;
  TFileMapping(const TFileMapping&) = delete;
  TFileMapping& operator=(const TFileMapping&) = delete;

  // Maps the first `size` bytes of the open file `fd`, which may be closed
  // afterwards; 0 when done, else the errno value. Nothing is mapped for
  // a size of 0, which is no error.
  [[nodiscard]] int Map(int fd, std::size_t size);

  std::span<const std::byte> Bytes() const { return {data_, size_}; }

 private:
  void Unmap() noexcept;

  const std::byte* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace nyplot

#endif
