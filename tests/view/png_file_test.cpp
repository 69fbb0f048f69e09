// PNG files of our own encoder, read back by libpng (an independent
// decoder) and, where it is installed, checked by pngcheck.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/exceptions.h"
#include "platform/png_file.h"
#include "view_test_support.h"

namespace nyplot {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::TTempDir;

// 0xFFRRGGBB pixels, rows `Stride` bytes apart (wider than the picture, so
// that an encoder reading the wrong row shows).
struct TPicture {
  int32_t Width;
  int32_t Height;
  std::ptrdiff_t Stride;
  std::vector<uint8_t> Bytes;

  TPixelRows Rows() const { return {Bytes.data(), Width, Height, Stride}; }
  uint32_t Pixel(int32_t x, int32_t y) const { return Rows().Row(y)[x]; }
};

// A picture of `colours` distinct colours, each pixel's colour picked by a
// hash of its place so that neighbours differ and every colour occurs.
TPicture Picture(int32_t width, int32_t height, uint32_t colours) {
  TPicture picture{width, height, (width + 3) * 4, {}};
  picture.Bytes.assign(static_cast<std::size_t>(picture.Stride) * static_cast<std::size_t>(height), 0xAB);
  for (int32_t y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(picture.Bytes.data() + y * picture.Stride);
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t n = static_cast<uint32_t>(y * width + x);
      const uint32_t pick = n < colours ? n : (n * 2654435761u >> 7) % colours;
      row[x] = 0xFF000000u | (pick * 37 % 256) << 16 | (pick / 7 % 256) << 8 | 200;
    }
  }
  return picture;
}

// The file as 8-bit RGB, decoded by libpng; empty when it cannot read it.
std::vector<uint8_t> DecodeRgb(const std::string& bytes, int32_t& width, int32_t& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  width = static_cast<int32_t>(image.width);
  height = static_cast<int32_t>(image.height);
  return rgb;
}

struct TPngCase {
  const char* Name;
  int32_t Width;
  int32_t Height;
  uint32_t Colours;
  int Depth;       // bits per sample the file should use
  int ColourType;  // 3 palette, 2 RGB
};

TEST(PngFileTest, WritesTheSmallestFormatThatHoldsEveryPixel) {
  const TPngCase cases[] = {
      {"one colour", 5, 3, 1, 1, 3},
      {"two colours, row not a whole byte", 13, 4, 2, 1, 3},
      {"three colours", 9, 5, 3, 2, 3},
      {"five colours", 7, 6, 5, 4, 3},
      {"sixteen colours", 31, 9, 16, 4, 3},
      {"seventeen colours", 33, 10, 17, 8, 3},
      {"a full palette", 40, 40, 256, 8, 3},
      {"one colour more than a palette", 40, 40, 257, 8, 2},
      {"one pixel", 1, 1, 1, 1, 3},
      // Compressed data over several chunks, in both formats.
      {"large palette picture", 1200, 900, 200, 8, 3},
      {"large RGB picture", 1200, 900, 5000, 8, 2},
  };
  TTempDir dir;
  const bool havePngcheck = std::system("command -v pngcheck >/dev/null 2>&1") == 0;
  for (const TPngCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPicture picture = Picture(c.Width, c.Height, c.Colours);
    const std::string path = dir.Path() + "picture.png";
    WritePngFile(picture.Rows(), path);
    const std::string bytes = ReadFile(path);
    // IHDR's bit depth and colour type, after the signature, the chunk's
    // length and type, and the width and height.
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(24)), c.Depth);
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(25)), c.ColourType);
    int32_t width = 0, height = 0;
    const std::vector<uint8_t> rgb = DecodeRgb(bytes, width, height);
    ASSERT_FALSE(rgb.empty()) << "libpng cannot read the file";
    ASSERT_EQ(width, c.Width);
    ASSERT_EQ(height, c.Height);
    int wrong = 0;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        const uint8_t* got = &rgb[3 * static_cast<std::size_t>(y * width + x)];
        const uint32_t want = picture.Pixel(x, y);
        wrong += got[0] != (want >> 16 & 0xFF) || got[1] != (want >> 8 & 0xFF) || got[2] != (want & 0xFF);
      }
    EXPECT_EQ(wrong, 0);
    if (havePngcheck) {
      EXPECT_EQ(std::system(("pngcheck -q '" + path + "' >/dev/null 2>&1").c_str()), 0);
    }
  }
}

TEST(PngFileTest, FailuresNameTheFileAndTheReason) {
  TTempDir dir;
  const TPicture picture = Picture(8, 8, 2);
  struct TFailureCase {
    std::string Path;
    const char* Reason;
  };
  const TFailureCase cases[] = {
      {dir.Path() + "missing/picture.png", "No such file or directory"},
      {"/dev/full", "No space left on device"},
  };
  for (const TFailureCase& c : cases) {
    try {
      WritePngFile(picture.Rows(), c.Path);
      ADD_FAILURE() << c.Path << " was written";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.Message(), "Cannot write " + c.Path + ": " + c.Reason);
    }
  }
  EXPECT_TRUE(FileExists("/dev/full"));  // a device is never removed
  EXPECT_THROW(WritePngFile(TPixelRows{}, dir.Path() + "empty.png"), EInOutError);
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
  EXPECT_THROW(WritePngFile(Picture(600, 600, 5000).Rows(), path), EInOutError);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(FileExists(path));
}

}  // namespace
}  // namespace nyplot
