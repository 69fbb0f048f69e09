// The clipboard under the offscreen platform: what a copy offers, and the
// picture a Qt program pastes.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "../platform/picture_fixture.h"
#include "platform/metafile.h"
#include "platform/metafile/emf_reader.h"
#include "platform/metafile/wmf_reader.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_clipboard.h"

namespace nyplot {
namespace {

std::string Bytes(const QMimeData& data, const char* type) {
  const QByteArray bytes = data.data(type);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool HasRed(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(Qt::red)) return true;
  return false;
}

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TDisplayListCanvas reference({0, 0, 504, 267});
    testing::DrawEveryKind(metafile.BeginRecording(reference, "NyPlot Export", "house.plt"));
    metafile.EndRecording();
  }
  const QMimeData& Offered() const { return *QGuiApplication::clipboard()->mimeData(); }

  TScopedQtClipboard clipboard;
  TMetafile metafile;
};

TEST_F(ClipboardTest, AMetafileComesWithPictureFormatsForEveryProgram) {
  for (const bool enhanced : {true, false}) {
    metafile.Enhanced = enhanced;
    Clipboard().PutMetafile(metafile);
    const QMimeData& data = Offered();
    SCOPED_TRACE(enhanced ? "emf" : "wmf");
    EXPECT_EQ(data.hasFormat(kEmfMimeType), enhanced);
    EXPECT_EQ(data.hasFormat(kWmfMimeType), !enhanced);
    for (const char* type : {"image/png", "image/svg+xml", "image/bmp"}) EXPECT_TRUE(data.hasFormat(type)) << type;
    if (enhanced)
      EXPECT_TRUE(ReadEmf(Bytes(data, kEmfMimeType)).Sound());
    else
      EXPECT_TRUE(ReadPlaceableWmf(Bytes(data, kWmfMimeType)).Sound());
    EXPECT_TRUE(data.data("image/svg+xml").contains("<svg"));
    // What a Qt program pastes.
    const QImage pasted = QGuiApplication::clipboard()->image();
    EXPECT_EQ(pasted.size(), QSize(504, 267));
    EXPECT_TRUE(HasRed(pasted));
  }
}

TEST_F(ClipboardTest, ABitmapIsAnImageOnly) {
  TQtBitmap bitmap;
  bitmap.SetSize(40, 30, clWhite);
  bitmap.Canvas().Pen.Color = clRed;
  bitmap.Canvas().MoveTo(0, 10);
  bitmap.Canvas().LineTo(40, 10);
  Clipboard().PutBitmap(bitmap);
  const QMimeData& data = Offered();
  EXPECT_FALSE(data.hasFormat(kEmfMimeType));
  EXPECT_FALSE(data.hasFormat(kWmfMimeType));
  EXPECT_TRUE(data.hasFormat("image/png"));
  const QImage pasted = QGuiApplication::clipboard()->image();
  EXPECT_EQ(pasted.size(), QSize(40, 30));
  EXPECT_TRUE(HasRed(pasted));
}

}  // namespace
}  // namespace nyplot
