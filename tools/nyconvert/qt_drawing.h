// What nyconvert draws through Qt: a painter over a picture for what the
// picture canvas does not draw itself (wide and dashed pens, fills, text),
// and SVG and PDF files. The converter itself is built without Qt, so that
// a plot of thin lines is converted without loading Qt's libraries, which
// would take most of a small conversion's time; the Qt side is a module of
// its own (libnyconvert_qt.so), loaded the first time it is needed, or
// linked in where a program has Qt anyway (the tests, the benchmarks).
#ifndef NYPLOT_TOOLS_NYCONVERT_QT_DRAWING_H
#define NYPLOT_TOOLS_NYCONVERT_QT_DRAWING_H

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/picture_canvas.h"

namespace nyplot {

// An SVG or PDF file being drawn; complete once Finish returns. A file not
// finished is left as it is: the caller writes it under a new name that
// replaces the target only when it is done.
class TDrawnFile {
 public:
  virtual ~TDrawnFile() = default;
  // A canvas in the mapping mode MM_TEXT, one unit to the pixel.
  virtual TCanvas& Canvas() = 0;
  // EInOutError when the file could not be written whole.
  virtual void Finish() = 0;
};

class TQtDrawing {
 public:
  virtual ~TQtDrawing() = default;
  virtual std::unique_ptr<TPicturePainter> PaintPicture(const TPixelTarget& pixels) = 0;
  // A picture of width x height pixels, at 96 dots per inch, filled with
  // the background.
  virtual std::unique_ptr<TDrawnFile> NewSvgFile(const std::string& path, int32_t width, int32_t height,
                                                 TColor background, const std::string& title) = 0;
  virtual std::unique_ptr<TDrawnFile> NewPdfFile(const std::string& path, int32_t width, int32_t height,
                                                 TColor background, const std::string& title) = 0;
};

// The process's Qt drawing, loaded when first asked for; Qt is started then
// too. EInOutError naming the module when it cannot be loaded.
TQtDrawing& QtDrawing();

}  // namespace nyplot

#endif
