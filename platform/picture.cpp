/*
 * Allocates a picture's pixels at four bytes each and fills them with one colour.
 */
#include "platform/picture.h"

#include <algorithm>

namespace nyplot {
namespace {

std::size_t PixelBytes(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return 0;
  // Widened before multiplying: 40000 by 20000 pixels take 3,200,000,000 bytes, more than int32_t
  // holds.
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

TPicture::TPicture(int32_t width, int32_t height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(PixelBytes(width, height)) {
  // One side below 1 empties both: 5 by 0 becomes 0 by 0, matching the memory.
  if (pixels_.Size() == 0) width_ = height_ = 0;
}

void TPicture::Fill(TColor color) {
  auto* pixels = reinterpret_cast<uint32_t*>(pixels_.Data());
  std::fill_n(pixels, pixels_.Size() / 4, PicturePixel(color));
}

}  // namespace nyplot
