// Windows bitmap files of 32-bit pixel pictures, as the program has always
// written them: 24 bits to the pixel, rows from the bottom up, each padded
// to four bytes, with the picture's resolution in the header.
#ifndef NYPLOT_PLATFORM_BMP_FILE_H
#define NYPLOT_PLATFORM_BMP_FILE_H

#include <cstdint>
#include <string>

#include "platform/png_file.h"

namespace nyplot {

// The resolution a picture of 96 dots per inch gives: pixels per metre.
constexpr int32_t kScreenDotsPerMeter = 3780;

// Encodes the picture (alpha ignored); EInOutError for a picture without
// pixels or too large for the format. Exceptions of the sink pass through.
void EncodeBmp(const TPixelRows& picture, int32_t dotsPerMeterX, int32_t dotsPerMeterY, const TByteSink& sink);

// Into `path`, as WritePngFile writes.
void WriteBmpFile(const TPixelRows& picture, const std::string& path, int32_t dotsPerMeterX = kScreenDotsPerMeter,
                  int32_t dotsPerMeterY = kScreenDotsPerMeter);

}  // namespace nyplot

#endif
