#include "platform/bmp_file.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "platform/exceptions.h"

namespace nyplot {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
// Rows go to the sink in pieces of about this size.
constexpr std::size_t kPieceBytes = 256 * 1024;

class THeader {
 public:
  void U16(uint32_t value) { Put(value, 2); }
  void U32(uint32_t value) { Put(value, 4); }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  void Put(uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  std::vector<uint8_t> bytes_;
};

}  // namespace

void EncodeBmp(const TPixelRows& picture, int32_t dotsPerMeterX, int32_t dotsPerMeterY, const TByteSink& sink) {
  if (picture.Width <= 0 || picture.Height <= 0) throw EInOutError("A bitmap needs pixels");
  const uint64_t rowBytes = (uint64_t{static_cast<uint32_t>(picture.Width)} * 3 + 3) / 4 * 4;
  const uint64_t imageBytes = rowBytes * static_cast<uint32_t>(picture.Height);
  if (imageBytes + kFileHeaderSize + kInfoHeaderSize > std::numeric_limits<uint32_t>::max())
    throw EInOutError("The picture is too large for a bitmap file");
  THeader header;
  header.U16('B' | 'M' << 8);
  header.U32(static_cast<uint32_t>(kFileHeaderSize + kInfoHeaderSize + imageBytes));
  header.U32(0);  // reserved
  header.U32(kFileHeaderSize + kInfoHeaderSize);
  header.U32(kInfoHeaderSize);
  header.U32(static_cast<uint32_t>(picture.Width));
  header.U32(static_cast<uint32_t>(picture.Height));  // positive: the bottom row first
  header.U16(1);                                      // planes
  header.U16(24);                                     // bits per pixel
  header.U32(0);                                      // no compression
  header.U32(static_cast<uint32_t>(imageBytes));
  header.U32(static_cast<uint32_t>(dotsPerMeterX));
  header.U32(static_cast<uint32_t>(dotsPerMeterY));
  header.U32(0);  // colours used: none, no palette
  header.U32(0);  // important colours
  sink(header.Bytes());

  // Whole rows to a piece; the padding stays zero.
  const std::size_t rowsPerPiece = std::max<std::size_t>(1, kPieceBytes / rowBytes);
  std::vector<uint8_t> piece(rowsPerPiece * rowBytes);
  std::size_t rowsInPiece = 0;
  for (int32_t y = picture.Height - 1; y >= 0; --y) {
    const uint32_t* row = picture.Row(y);
    uint8_t* out = piece.data() + rowsInPiece * rowBytes;
    for (int32_t x = 0; x < picture.Width; ++x, out += 3) {
      out[0] = static_cast<uint8_t>(row[x]);        // blue
      out[1] = static_cast<uint8_t>(row[x] >> 8);   // green
      out[2] = static_cast<uint8_t>(row[x] >> 16);  // red
    }
    if (++rowsInPiece == rowsPerPiece || y == 0) {
      sink(std::span<const uint8_t>(piece.data(), rowsInPiece * rowBytes));
      rowsInPiece = 0;
    }
  }
}

void WriteBmpFile(const TPixelRows& picture, const std::string& path, int32_t dotsPerMeterX, int32_t dotsPerMeterY) {
  WriteEncodedFile(path, [&](const TByteSink& sink) { EncodeBmp(picture, dotsPerMeterX, dotsPerMeterY, sink); });
}

}  // namespace nyplot
