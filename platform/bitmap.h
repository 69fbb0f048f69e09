// An off-screen picture of a set size in device pixels, with a canvas to
// draw on and files to save it as.
#ifndef NYPLOT_PLATFORM_BITMAP_H
#define NYPLOT_PLATFORM_BITMAP_H

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas.h"

namespace nyplot {

class TBitmap : public TGraphic {
 public:
  // A new size clears the picture to `background`.
  virtual void SetSize(int32_t width, int32_t height, TColor background) = 0;
  virtual TCanvas& Canvas() = 0;
  // By the file's extension: ".bmp" or ".png" (any case). EInOutError when
  // the file cannot be written or the format is not known.
  virtual void SaveToFile(const std::string& path) const = 0;
};

// Makes the bitmaps of the installed graphics backend.
class TGraphicsFactory {
 public:
  virtual ~TGraphicsFactory() = default;
  virtual std::unique_ptr<TBitmap> CreateBitmap() = 0;
};

// The factory in force. Without an installed backend, bitmaps keep their
// drawing as a display list, can be drawn elsewhere but cannot be saved.
TGraphicsFactory& Graphics();
// Installs `factory` (not owned); nullptr goes back to the display lists.
void SetGraphics(TGraphicsFactory* factory);

}  // namespace nyplot

#endif
