#include "platform/metafile/gdi_calls.h"

#include "platform/metafile/little_endian.h"

namespace nyplot {

std::string PatternDib(const TBrushPattern& pattern, std::size_t& headerSize) {
  constexpr int kSide = 8;
  constexpr uint32_t kRowBytes = kSide * 3;  // a multiple of four already
  constexpr uint32_t kInfoHeaderSize = 40;
  TByteWriter dib;
  dib.U32(kInfoHeaderSize);
  dib.I32(kSide);  // width
  dib.I32(kSide);  // height: positive, so the rows go bottom up
  dib.U16(1);      // planes
  dib.U16(24);     // bits per pixel
  dib.U32(0);      // BI_RGB
  dib.U32(kRowBytes * kSide);
  dib.Zeros(16);   // resolution, colours used and important
  headerSize = dib.Size();
  for (int row = kSide - 1; row >= 0; --row)
    for (int x = 0; x < kSide; ++x) {
      const TColor color = pattern.Pixel(x, row);
      dib.U8(GetBValue(color));
      dib.U8(GetGValue(color));
      dib.U8(GetRValue(color));
    }
  return dib.Take();
}

}  // namespace nyplot
