// Saving Qt pictures as PNG: whatever the image format, the file holds its
// pixels (read back by Qt's own decoder).
#include <gtest/gtest.h>

#include <QImage>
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

}  // namespace
}  // namespace nyplot
