#include "platform/qt/qt_picture_rendering.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "platform/exceptions.h"
#include "platform/file_replacement.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_vector_files.h"
#include "platform/file_extension.h"

namespace nyplot {
namespace {

constexpr int kPictureDpi = 96;

int Side(int32_t side) { return std::max<int32_t>(side, 1); }

// The part of the picture its drawing takes, at least 1 x 1.
QRect DrawingFrame(const TMetafile& picture) {
  const TRect& box = picture.DrawingBox();
  if (box.Right <= box.Left || box.Bottom <= box.Top) return QRect(0, 0, Side(picture.Width()), Side(picture.Height()));
  return QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
}

}  // namespace

QImage RenderPictureImage(const TMetafile& picture) {
  const QRect frame = DrawingFrame(picture);
  QImage image(frame.size(), QImage::Format_RGB32);
  if (image.isNull()) throw EInOutError("Not enough memory for a picture of this size");
  image.fill(Qt::white);
  QPainter painter(&image);
  TQtCanvas canvas;
  canvas.BindImage(&painter, &image);
  picture.DrawOn(canvas, {-frame.left(), -frame.top()});
  canvas.Unbind();
  return image;
}

QByteArray RenderPictureSvg(const TMetafile& picture) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const QRect frame = DrawingFrame(picture);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(frame.size());
  generator.setViewBox(QRect(QPoint(0, 0), frame.size()));
  generator.setResolution(kPictureDpi);
  generator.setTitle(QString::fromStdString(picture.Description()));
  generator.setDescription(QString::fromStdString(picture.Creator()));
  QPainter painter;
  if (!painter.begin(&generator)) throw EInOutError("Cannot draw the picture as SVG");
  TQtCanvas canvas;
  canvas.Bind(&painter, {0, 0, frame.width(), frame.height()}, kPictureDpi, kPictureDpi);
  picture.DrawOn(canvas, {-frame.left(), -frame.top()});
  canvas.Unbind();
  painter.end();
  return buffer.data();
}

void SavePictureSvg(const TMetafile& picture, const std::string& path) {
  const QByteArray svg = RenderPictureSvg(picture);
  WriteFileReplacing(path, std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())));
}

void SavePicturePdf(const TMetafile& picture, const std::string& path) {
  const QRect frame = DrawingFrame(picture);
  WriteReplacing(path, [&](const std::string& temporary) {
    TQtPdfFile file(temporary, frame.width(), frame.height(), kPictureDpi, picture.Description());
    picture.DrawOn(file.Canvas(), {-frame.left(), -frame.top()});
    file.Finish();
  });
}

void SaveImage(const QImage& image, const std::string& path) {
  const std::string extension = UpperExtension(path);
  if (extension != ".BMP" && extension != ".PNG") throw EInOutError("Unknown bitmap format: " + path);
  WriteReplacing(path, [&](const std::string& temporary) { WriteImageFile(image, temporary); });
}

}  // namespace nyplot
