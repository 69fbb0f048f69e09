// Saving Qt pictures as PNG and BMP: whatever the image format, the file
// holds its pixels (read back by Qt's own decoder); a BMP file is the one
// Qt's own writer makes, byte for byte.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <string>

#include "platform/qt/qt_bitmap.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

TEST(SaveImageAsPngTest, PicturesOfAnyFormatAreWrittenOpaque) {
  testing::TTempDir dir;
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
    QImage picture(6, 4, format);
    picture.fill(QColor(10, 20, 30));
    picture.setPixelColor(2, 1, QColor(200, 100, 50));
    const std::string path = dir.Path() + "picture.png";
    SaveImageAsPng(picture, path);
    const QImage read(QString::fromStdString(path));
    ASSERT_EQ(read.size(), picture.size()) << format;
    EXPECT_EQ(read.pixel(2, 1), qRgb(200, 100, 50)) << format;
    EXPECT_EQ(read.pixel(5, 3), qRgb(10, 20, 30)) << format;
  }
}

// Widths of every padding a row takes, a picture large enough to go to
// the file in several pieces, and the resolution the image carries.
TEST(WriteImageFileTest, ABitmapFileIsTheOneQtWrites) {
  testing::TTempDir dir;
  struct TCase {
    int Width, Height, DotsPerMeter;
  };
  for (const TCase& c : {TCase{1, 1, 3780}, TCase{2, 3, 3780}, TCase{3, 2, 2835}, TCase{7, 5, 3780},
                         TCase{1000, 300, 11811}}) {
    QImage picture(c.Width, c.Height, QImage::Format_RGB32);
    for (int y = 0; y < c.Height; ++y)
      for (int x = 0; x < c.Width; ++x) picture.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x + y) % 256));
    picture.setDotsPerMeterX(c.DotsPerMeter);
    picture.setDotsPerMeterY(c.DotsPerMeter);
    QBuffer qts;
    qts.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&qts, "BMP").write(picture));
    const std::string path = dir.Path() + "picture.bmp";
    WriteImageFile(picture, path);
    EXPECT_EQ(testing::ReadFile(path), qts.data().toStdString()) << c.Width << " x " << c.Height;
  }
}

}  // namespace
}  // namespace nyplot
