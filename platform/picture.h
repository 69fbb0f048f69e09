// A picture of 32-bit pixels in memory of its own: what the converter draws
// a bitmap format into, and what a QImage of a bitmap can stand on. Its
// memory is a TLargeBuffer, on huge pages when it is large.
#ifndef NYPLOT_PLATFORM_PICTURE_H
#define NYPLOT_PLATFORM_PICTURE_H

#include <cstdint>

#include "platform/color.h"
#include "platform/large_buffer.h"
#include "platform/png_file.h"
#include "platform/thin_lines.h"

namespace nyplot {

// A colour as a pixel of the picture: 0xFFRRGGBB, as Qt's RGB32 has it.
constexpr uint32_t PicturePixel(TColor color) {
  return 0xff000000u | uint32_t{GetRValue(color)} << 16 | uint32_t{GetGValue(color)} << 8 | GetBValue(color);
}

class TPicture {
 public:
  // The pixels are not set yet. std::bad_alloc when there is no memory for
  // them; a side below 1 makes a picture without pixels.
  TPicture(int32_t width, int32_t height);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  std::ptrdiff_t Stride() const { return std::ptrdiff_t{width_} * 4; }
  uint8_t* Bits() const { return reinterpret_cast<uint8_t*>(pixels_.Data()); }

  void Fill(TColor color);
  TPixelTarget Pixels() const { return {Bits(), width_, height_, Stride()}; }
  TPixelRows Rows() const { return {Bits(), width_, height_, Stride()}; }

 private:
  int32_t width_;
  int32_t height_;
  TLargeBuffer pixels_;
};

}  // namespace nyplot

#endif
