// PNG files of our own encoder, read back by Qt's decoder (libpng) and
// checked by pngcheck where it is installed.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QImage>
#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/exceptions.h"
#include "platform/png_file.h"
#include "platform/qt/qt_bitmap.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::TTempDir;

// A picture of `colours` distinct colours, each pixel's colour picked by a
// hash of its place so that neighbours differ and every colour occurs.
QImage Picture(int width, int height, int colours) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned n = static_cast<unsigned>(y * width + x);
      const unsigned pick = n < static_cast<unsigned>(colours) ? n : (n * 2654435761u >> 7) % colours;
      image.setPixel(x, y, qRgb(static_cast<int>(pick * 37 % 256), static_cast<int>(pick / 7 % 256), 200));
    }
  return image;
}

struct PngHeader {
  int Depth;
  int ColourType;
};

PngHeader HeaderOf(const std::string& bytes) {
  // Signature (8), IHDR length and type (8), width and height (8).
  return {static_cast<unsigned char>(bytes.at(24)), static_cast<unsigned char>(bytes.at(25))};
}

struct PngCase {
  const char* Name;
  int Width;
  int Height;
  int Colours;
  PngHeader Expected;
};

TEST(PngFileTest, WritesTheSmallestFormatThatHoldsEveryPixel) {
  const PngCase cases[] = {
      {"one colour", 5, 3, 1, {1, 3}},
      {"two colours, row not a whole byte", 13, 4, 2, {1, 3}},
      {"three colours", 9, 5, 3, {2, 3}},
      {"five colours", 7, 6, 5, {4, 3}},
      {"sixteen colours", 31, 9, 16, {4, 3}},
      {"seventeen colours", 33, 10, 17, {8, 3}},
      {"a full palette", 40, 40, 256, {8, 3}},
      {"one colour more than a palette", 40, 40, 257, {8, 2}},
      {"one pixel", 1, 1, 1, {1, 3}},
      // Compressed data over several chunks, in both formats.
      {"large palette picture", 1200, 900, 200, {8, 3}},
      {"large RGB picture", 1200, 900, 5000, {8, 2}},
  };
  TTempDir dir;
  for (const PngCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QImage picture = Picture(c.Width, c.Height, c.Colours);
    const std::string path = dir.Path() + "picture.png";
    SaveImageAsPng(picture, path);
    const PngHeader header = HeaderOf(ReadFile(path));
    EXPECT_EQ(header.Depth, c.Expected.Depth);
    EXPECT_EQ(header.ColourType, c.Expected.ColourType);
    const QImage read = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(read.size(), picture.size());
    int wrong = 0;
    for (int y = 0; y < read.height(); ++y)
      for (int x = 0; x < read.width(); ++x) wrong += read.pixel(x, y) != picture.pixel(x, y);
    EXPECT_EQ(wrong, 0);
    if (std::system("command -v pngcheck >/dev/null 2>&1") == 0) {
      EXPECT_EQ(std::system(("pngcheck -q '" + path + "' >/dev/null 2>&1").c_str()), 0);
    }
  }
}

TEST(PngFileTest, PicturesOfOtherFormatsAreWrittenOpaque) {
  QImage picture(6, 4, QImage::Format_ARGB32);
  picture.fill(qRgba(10, 20, 30, 255));
  picture.setPixel(2, 1, qRgba(200, 100, 50, 255));
  TTempDir dir;
  SaveImageAsPng(picture, dir.Path() + "argb.png");
  const QImage read(QString::fromStdString(dir.Path() + "argb.png"));
  EXPECT_EQ(read.pixel(2, 1), qRgb(200, 100, 50));
  EXPECT_EQ(read.pixel(0, 0), qRgb(10, 20, 30));
}

TEST(PngFileTest, FailuresNameTheFileAndTheReason) {
  TTempDir dir;
  const QImage picture = Picture(8, 8, 2);
  struct FailureCase {
    std::string Path;
    const char* Reason;
  };
  const FailureCase cases[] = {
      {dir.Path() + "missing/picture.png", "No such file or directory"},
      {"/dev/full", "No space left on device"},
  };
  for (const FailureCase& c : cases) {
    try {
      SaveImageAsPng(picture, c.Path);
      ADD_FAILURE() << c.Path << " was written";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.Message(), "Cannot write " + c.Path + ": " + c.Reason);
    }
  }
  EXPECT_TRUE(FileExists("/dev/full"));  // a device is never removed
  EXPECT_THROW(SaveImageAsPng(QImage(), dir.Path() + "empty.png"), EInOutError);
  EXPECT_FALSE(FileExists(dir.Path() + "empty.png"));
}

// A regular file that fills up half way is not left behind half written.
TEST(PngFileTest, AFileThatCannotBeFinishedIsRemoved) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  TTempDir dir;
  const std::string path = dir.Path() + "large.png";
  EXPECT_THROW(SaveImageAsPng(Picture(600, 600, 5000), path), EInOutError);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(FileExists(path));
}

}  // namespace
}  // namespace nyplot
