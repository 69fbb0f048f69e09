#include "platform/qt/qt_bitmap.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "platform/bmp_file.h"
#include "platform/exceptions.h"
#include "platform/file_extension.h"
#include "platform/picture.h"
#include "platform/png_file.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_vector_files.h"

namespace nyplot {
namespace {

// The 16-bit device range bounds a bitmap, and memory bounds it further.
constexpr int32_t kMaxSide = 32767;
constexpr int64_t kMaxPixels = 400'000'000;

void FreePicture(void* picture) { delete static_cast<TPicture*>(picture); }

// The image as 32-bit pixels without alpha, as the files keep them.
QImage Opaque(const QImage& image) {
  return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

TPixelRows RowsOf(const QImage& image) {
  return {image.constBits(), image.width(), image.height(), image.bytesPerLine()};
}

}  // namespace

QImage LargeImage(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return {};
  std::unique_ptr<TPicture> picture;
  try {
    picture = std::make_unique<TPicture>(width, height);
  } catch (const std::bad_alloc&) {
    return {};  // as QImage answers a picture it has no memory for
  }
  QImage image(picture->Bits(), width, height, picture->Stride(), QImage::Format_RGB32, &FreePicture, picture.get());
  // The image frees the picture when its last copy goes; a picture Qt
  // refuses (too large for it) never took it.
  if (!image.isNull()) picture.release();
  return image;
}

void SaveImageAsPng(const QImage& image, const std::string& path) { WritePngFile(RowsOf(Opaque(image)), path); }

void WriteImageFile(const QImage& image, const std::string& path) {
  const std::string extension = UpperExtension(path);
  if (extension == ".PNG") return SaveImageAsPng(image, path);
  if (extension != ".BMP") throw EInOutError("Unknown bitmap format: " + path);
  const QImage opaque = Opaque(image);
  WriteBmpFile(RowsOf(opaque), path, opaque.dotsPerMeterX(), opaque.dotsPerMeterY());
}

TQtBitmap::~TQtBitmap() { EndPainting(); }

void TQtBitmap::EndPainting() {
  canvas_.Unbind();
  if (painter_) painter_->end();
  painter_.reset();
}

void TQtBitmap::SetSize(int32_t width, int32_t height, TColor background) {
  EndPainting();
  width = std::clamp(width, 0, kMaxSide);
  height = std::clamp(height, 0, kMaxSide);
  if (int64_t{width} * height > kMaxPixels) throw EInOutError("Bitmap too large");
  // A repaint at the same size draws into the same memory again, unless a
  // copy of the old picture is still in use.
  if (image_.isNull() || image_.width() != width || image_.height() != height || !image_.isDetached())
    image_ = LargeImage(width, height);
  image_.fill(ToQColor(background));
  if (image_.isNull()) return;  // an empty bitmap: drawing on it fails
  painter_ = std::make_unique<QPainter>(&image_);
  canvas_.BindImage(painter_.get(), &image_);
}

const QImage& TQtBitmap::Image() const {
  canvas_.Flush();
  return image_;
}

void TQtBitmap::SaveToFile(const std::string& path) const { WriteImageFile(Image(), path); }

void TQtBitmap::DrawOn(TCanvas& canvas, TPoint at) const {
  if (auto* qtCanvas = dynamic_cast<TQtCanvas*>(&canvas)) {
    qtCanvas->Draw(at.X, at.Y, *this);
    return;
  }
  // Canvases that are not Qt's get the picture as one filled rectangle per
  // run of equal pixels in a row: slow but faithful.
  const QImage& image = Image();
  const TBrush savedBrush = canvas.Brush;
  for (int y = 0; y < image.height(); ++y) {
    int x = 0;
    while (x < image.width()) {
      const QRgb pixel = image.pixel(x, y);
      int end = x + 1;
      while (end < image.width() && image.pixel(end, y) == pixel) ++end;
      canvas.Brush = TBrush{FromQRgb(pixel), TBrushStyle::bsSolid, {}};
      canvas.FillRect({at.X + x, at.Y + y, at.X + end, at.Y + y + 1});
      x = end;
    }
  }
  canvas.Brush = savedBrush;
}

}  // namespace nyplot
