#include "platform/qt/qt_bitmap.h"

#include <QImageWriter>
#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "platform/exceptions.h"
#include "platform/file_extension.h"
#include "platform/large_buffer.h"
#include "platform/png_file.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_vector_files.h"

namespace nyplot {
namespace {

// The 16-bit device range bounds a bitmap, and memory bounds it further.
constexpr int32_t kMaxSide = 32767;
constexpr int64_t kMaxPixels = 400'000'000;

void FreeLargeBuffer(void* buffer) { delete static_cast<TLargeBuffer*>(buffer); }

}  // namespace

QImage LargeImage(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return {};
  const qsizetype stride = qsizetype{width} * 4;
  std::unique_ptr<TLargeBuffer> pixels;
  try {
    pixels = std::make_unique<TLargeBuffer>(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
  } catch (const std::bad_alloc&) {
    return {};  // as QImage answers a picture it has no memory for
  }
  QImage image(reinterpret_cast<uchar*>(pixels->Data()), width, height, stride, QImage::Format_RGB32, &FreeLargeBuffer,
               pixels.get());
  // The image frees the buffer when its last copy goes; a picture Qt
  // refuses (too large for it) never took it.
  if (!image.isNull()) pixels.release();
  return image;
}

void SaveImageAsPng(const QImage& image, const std::string& path) {
  const QImage opaque = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  WritePngFile({opaque.constBits(), opaque.width(), opaque.height(), opaque.bytesPerLine()}, path);
}

void WriteImageFile(const QImage& image, const std::string& path) {
  const std::string extension = UpperExtension(path);
  if (extension == ".PNG") return SaveImageAsPng(image, path);
  if (extension != ".BMP") throw EInOutError("Unknown bitmap format: " + path);
  TQtOutputFile file(path);
  QImageWriter writer(&file, "BMP");
  const bool written = writer.write(image);
  // The file's own reason (a full disk) comes first: the writer's would
  // only say that it failed.
  file.Close();
  if (!written) throw EInOutError("Cannot write " + path + ": " + writer.errorString().toStdString());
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
