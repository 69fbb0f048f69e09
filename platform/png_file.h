// PNG files of 32-bit pixel pictures, written for speed: a picture of at
// most 256 colours (every plot without smoothed text) becomes a palette
// image of 1, 2, 4 or 8 bits per pixel, anything else 8-bit RGB; both
// without row filters and with zlib's fastest level, which on line drawings
// costs little in size and saves most of the time a default encoder spends.
#ifndef NYPLOT_PLATFORM_PNG_FILE_H
#define NYPLOT_PLATFORM_PNG_FILE_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace nyplot {

// Rows of 0xAARRGGBB pixels (the alpha byte is ignored), `Stride` bytes
// from the start of one row to the next.
struct TPixelRows {
  const uint8_t* Bits = nullptr;
  int32_t Width = 0;
  int32_t Height = 0;
  std::ptrdiff_t Stride = 0;

  const uint32_t* Row(int32_t y) const { return reinterpret_cast<const uint32_t*>(Bits + y * Stride); }
};

// Receives the encoded bytes piece by piece.
using TByteSink = std::function<void(std::span<const uint8_t>)>;

// Encodes the picture as a PNG data stream. EInOutError for a picture
// without pixels or when zlib fails; exceptions of the sink pass through.
void EncodePng(const TPixelRows& picture, const TByteSink& sink);

// Writes what `encode` hands its sink into `path`, replacing what was
// there: the end every picture file format shares. EInOutError with the
// system's reason when the file cannot be written; a file that could not
// be finished is removed rather than left half written.
void WriteEncodedFile(const std::string& path, const std::function<void(const TByteSink&)>& encode);

// Writes the picture to `path`, replacing what was there. EInOutError with
// the system's reason when the file cannot be written; a file it could not
// finish is removed rather than left half written.
void WritePngFile(const TPixelRows& picture, const std::string& path);

}  // namespace nyplot

#endif
