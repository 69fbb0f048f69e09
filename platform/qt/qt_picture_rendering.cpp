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

}  // namespace

QImage RenderPictureImage(const TMetafile& picture) {
  QImage image(Side(picture.Width()), Side(picture.Height()), QImage::Format_RGB32);
  if (image.isNull()) throw EInOutError("Not enough memory for a picture of this size");
  image.fill(Qt::white);
  QPainter painter(&image);
  TQtCanvas canvas;
  canvas.BindImage(&painter, &image);
  picture.DrawOn(canvas, {0, 0});
  canvas.Unbind();
  return image;
}

QByteArray RenderPictureSvg(const TMetafile& picture) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(Side(picture.Width()), Side(picture.Height())));
  generator.setViewBox(QRect(0, 0, Side(picture.Width()), Side(picture.Height())));
  generator.setResolution(kPictureDpi);
  generator.setTitle(QString::fromStdString(picture.Description()));
  generator.setDescription(QString::fromStdString(picture.Creator()));
  QPainter painter;
  if (!painter.begin(&generator)) throw EInOutError("Cannot draw the picture as SVG");
  TQtCanvas canvas;
  canvas.Bind(&painter, {0, 0, Side(picture.Width()), Side(picture.Height())}, kPictureDpi, kPictureDpi);
  picture.DrawOn(canvas, {0, 0});
  canvas.Unbind();
  painter.end();
  return buffer.data();
}

void SavePictureSvg(const TMetafile& picture, const std::string& path) {
  const QByteArray svg = RenderPictureSvg(picture);
  WriteFileReplacing(path, std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())));
}

void SavePicturePdf(const TMetafile& picture, const std::string& path) {
  WriteReplacing(path, [&](const std::string& temporary) {
    TQtPdfFile file(temporary, Side(picture.Width()), Side(picture.Height()), kPictureDpi, picture.Description());
    picture.DrawOn(file.Canvas(), {0, 0});
    file.Finish();
  });
}

void SaveImage(const QImage& image, const std::string& path) {
  const std::string extension = UpperExtension(path);
  if (extension != ".BMP" && extension != ".PNG") throw EInOutError("Unknown bitmap format: " + path);
  WriteReplacing(path, [&](const std::string& temporary) { WriteImageFile(image, temporary); });
}

}  // namespace nyplot
