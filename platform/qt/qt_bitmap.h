// Bitmaps on QImage, saved as BMP or PNG files; the graphics factory that
// makes them.
#ifndef NYPLOT_PLATFORM_QT_QT_BITMAP_H
#define NYPLOT_PLATFORM_QT_QT_BITMAP_H

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/installation.h"
#include "platform/qt/qt_canvas.h"

namespace nyplot {

class TQtBitmap final : public TBitmap {
 public:
  TQtBitmap() = default;
  ~TQtBitmap() override;
  TQtBitmap(const TQtBitmap&) = delete;
  TQtBitmap& operator=(const TQtBitmap&) = delete;

  void SetSize(int32_t width, int32_t height, TColor background) override;
  TQtCanvas& Canvas() override { return canvas_; }
  // Straight into `path`, as WriteImageFile.
  void SaveToFile(const std::string& path) const override;
  int32_t Width() const override { return image_.width(); }
  int32_t Height() const override { return image_.height(); }
  void DrawOn(TCanvas& canvas, TPoint at) const override;

  // The picture as drawn so far.
  const QImage& Image() const;

 private:
  void EndPainting();

  QImage image_;
  std::unique_ptr<QPainter> painter_;
  // Mutable: reading the picture draws what the canvas still collects.
  mutable TQtCanvas canvas_;
};

// A picture of 32-bit pixels (QImage::Format_RGB32, not yet filled) whose
// memory is a TLargeBuffer: on huge pages when it is large, which makes
// filling it the first time several times cheaper. A null image when the
// system has no memory for it, as QImage's own.
QImage LargeImage(int32_t width, int32_t height);

// Writes the picture as a PNG file (see platform/png_file.h). Pictures of
// this program are opaque: an alpha channel is not kept.
void SaveImageAsPng(const QImage& image, const std::string& path);
// A PNG or BMP file by the extension (any case), written straight into
// `path`; EInOutError naming the file when it cannot be written. Saving a
// user's file goes through WriteReplacing (platform/file_replacement.h).
void WriteImageFile(const QImage& image, const std::string& path);

class TQtGraphics : public TGraphicsFactory {
 public:
  std::unique_ptr<TBitmap> CreateBitmap() override { return std::make_unique<TQtBitmap>(); }
};

// Makes QImage bitmaps the process's bitmaps while it lives.
using TScopedQtGraphics = TInstalled<TQtGraphics, &SetGraphics>;

}  // namespace nyplot

#endif
