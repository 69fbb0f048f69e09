// Little-endian byte strings as the metafile formats store them: a writer
// that appends and patches, and a reader that refuses to run past the end.
#ifndef NYPLOT_PLATFORM_METAFILE_LITTLE_ENDIAN_H
#define NYPLOT_PLATFORM_METAFILE_LITTLE_ENDIAN_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace nyplot {

class TByteWriter {
 public:
  void U8(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void U16(uint16_t value) {
    U8(static_cast<uint8_t>(value));
    U8(static_cast<uint8_t>(value >> 8));
  }
  void U32(uint32_t value) {
    U16(static_cast<uint16_t>(value));
    U16(static_cast<uint16_t>(value >> 16));
  }
  void I16(int16_t value) { U16(static_cast<uint16_t>(value)); }
  void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
  void F32(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    U32(bits);
  }
  void Bytes(std::string_view bytes) { bytes_.append(bytes); }
  void Zeros(std::size_t count) { bytes_.append(count, '\0'); }
  void PadTo(std::size_t multiple) {
    while (bytes_.size() % multiple) U8(0);
  }
  void PatchU16(std::size_t at, uint16_t value) {
    bytes_[at] = static_cast<char>(value);
    bytes_[at + 1] = static_cast<char>(value >> 8);
  }
  void PatchU32(std::size_t at, uint32_t value) {
    PatchU16(at, static_cast<uint16_t>(value));
    PatchU16(at + 2, static_cast<uint16_t>(value >> 16));
  }

  std::size_t Size() const { return bytes_.size(); }
  const std::string& Data() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Reads at absolute offsets; `ok` turns false, and stays so, when a read
// would pass the end (the value read is then 0).
class TByteReader {
 public:
  explicit TByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Size() const { return bytes_.size(); }
  bool Ok() const { return ok_; }
  bool Has(std::size_t at, std::size_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }

  uint8_t U8(std::size_t at) {
    if (!Has(at, 1)) return Fail();
    return static_cast<uint8_t>(bytes_[at]);
  }
  uint16_t U16(std::size_t at) {
    if (!Has(at, 2)) return Fail();
    return static_cast<uint16_t>(U8(at) | (U8(at + 1) << 8));
  }
  uint32_t U32(std::size_t at) {
    if (!Has(at, 4)) return Fail();
    return U16(at) | (uint32_t{U16(at + 2)} << 16);
  }
  int16_t I16(std::size_t at) { return static_cast<int16_t>(U16(at)); }
  int32_t I32(std::size_t at) { return static_cast<int32_t>(U32(at)); }
  std::string_view Slice(std::size_t at, std::size_t count) {
    if (!Has(at, count)) {
      Fail();
      return {};
    }
    return bytes_.substr(at, count);
  }

 private:
  uint8_t Fail() {
    ok_ = false;
    return 0;
  }

  std::string_view bytes_;
  bool ok_ = true;
};

}  // namespace nyplot

#endif
