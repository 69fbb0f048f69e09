// Bitmap files, the paint box widget and the SVG and PDF canvases.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <string>

#include "platform/exceptions.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_paint_box.h"
#include "platform/qt/qt_vector_files.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

using testing::TTempDir;

void DrawCross(TCanvas& canvas) {
  canvas.Pen = TPen{clRed, TPenStyle::psSolid, 3};
  canvas.MoveTo(0, 0);
  canvas.LineTo(40, 30);
  canvas.Brush = TBrush{clBlue, TBrushStyle::bsSolid, {}};
  canvas.FillRect({10, 20, 20, 30});
}

TEST(QtBitmapTest, SavesBmpAndPngThatReadBack) {
  TTempDir dir;
  TQtBitmap bitmap;
  bitmap.SetSize(40, 30, clYellow);
  DrawCross(bitmap.Canvas());
  for (const char* name : {"cross.bmp", "cross.PNG"}) {
    bitmap.SaveToFile(dir.File(name));
    const QImage read(QString::fromStdString(dir.File(name)));
    ASSERT_FALSE(read.isNull()) << name;
    EXPECT_EQ(read.size(), QSize(40, 30));
    EXPECT_EQ(read.pixelColor(15, 25), QColor(Qt::blue)) << name;
    EXPECT_EQ(read.pixelColor(39, 0), QColor(Qt::yellow)) << name;
  }
  EXPECT_THROW(bitmap.SaveToFile(dir.File("cross.gif")), EInOutError);
  EXPECT_THROW(bitmap.SaveToFile(dir.File("missing/cross.png")), EInOutError);
}

TEST(QtBitmapTest, BitmapDrawsOntoAnotherBitmap) {
  TQtBitmap source, target;
  source.SetSize(40, 30, clWhite);
  DrawCross(source.Canvas());
  target.SetSize(100, 100, clBlack);
  target.Canvas().Draw(50, 50, source);
  EXPECT_EQ(target.Image().pixelColor(65, 75), QColor(Qt::blue));
  EXPECT_EQ(target.Image().pixelColor(49, 49), QColor(Qt::black));
}

TEST(QtPaintBoxTest, PaintEventRunsTheHandlerOnTheWidgetsCanvas) {
  TQtPaintBox paintBox(nullptr);
  paintBox.Widget()->resize(60, 40);
  paintBox.Canvas().Brush.Color = clWhite;
  int paints = 0;
  TRect seen;
  paintBox.SetOnPaint([&]() {
    ++paints;
    seen = paintBox.Canvas().ClipRect();
    DrawCross(paintBox.Canvas());
  });
  const QImage grabbed = paintBox.Widget()->grab().toImage();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(seen, (TRect{0, 0, 60, 40}));
  EXPECT_EQ(grabbed.pixelColor(15, 25), QColor(Qt::blue));
  EXPECT_EQ(grabbed.pixelColor(55, 5), QColor(Qt::white));
  // Outside a paint the canvas cannot draw.
  EXPECT_THROW(paintBox.Canvas().LineTo(1, 1), EInOutError);
  EXPECT_EQ(paintBox.ClientRect(), (TRect{0, 0, 60, 40}));

  // A larger box is drawn whole again, on the background (the brush's
  // colour, which the handler's drawing left blue).
  paintBox.Canvas().Brush.Color = clWhite;
  paintBox.Widget()->resize(90, 70);
  const QImage larger = paintBox.Widget()->grab().toImage();
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(seen, (TRect{0, 0, 90, 70}));
  EXPECT_EQ(larger.size(), QSize(90, 70));
  EXPECT_EQ(larger.pixelColor(15, 25), QColor(Qt::blue));
  EXPECT_EQ(larger.pixelColor(85, 65), QColor(Qt::white));
}

TEST(QtBitmapTest, ARepaintAtTheSameSizeLeavesEarlierCopiesAlone) {
  TQtBitmap bitmap;
  bitmap.SetSize(40, 30, clYellow);
  DrawCross(bitmap.Canvas());
  const QImage first = bitmap.Image();
  bitmap.SetSize(40, 30, clBlack);
  EXPECT_EQ(bitmap.Image().pixelColor(15, 25), QColor(Qt::black));
  EXPECT_EQ(first.pixelColor(15, 25), QColor(Qt::blue));
  EXPECT_EQ(first.pixelColor(39, 0), QColor(Qt::yellow));
}

TEST(QtPaintBoxTest, ErrorsInTheHandlerStayOutOfQt) {
  TQtPaintBox paintBox(nullptr);
  paintBox.Widget()->resize(20, 20);
  paintBox.SetOnPaint([]() { throw EInOutError("disk gone"); });
  EXPECT_NO_THROW(paintBox.Widget()->grab());
}

TEST(QtVectorFilesTest, SvgAndPdfHoldTheDrawing) {
  TTempDir dir;
  {
    TQtSvgFile svg(dir.File("cross.svg"), 40, 30, "cross");
    DrawCross(svg.Canvas());
    // Patterns become plain fills in SVG: a full one its colour, a half
    // one the mean of its two colours.
    TBrushPattern full, half;
    full.Pixels.fill(clLime);
    for (std::size_t i = 0; i < half.Pixels.size(); ++i) half.Pixels[i] = i % 2 ? clWhite : clBlack;
    svg.Canvas().Pen.Style = TPenStyle::psClear;
    svg.Canvas().Brush = TBrush{clRed, TBrushStyle::bsSolid, full};
    svg.Canvas().Rectangle(0, 0, 10, 10);
    svg.Canvas().Brush.Pattern = half;
    svg.Canvas().Rectangle(20, 0, 30, 10);
    svg.Finish();
  }
  QFile svgFile(QString::fromStdString(dir.File("cross.svg")));
  ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
  const QByteArray svgText = svgFile.readAll();
  EXPECT_TRUE(svgText.contains("<svg"));
  EXPECT_TRUE(svgText.contains("#ff0000"));
  EXPECT_TRUE(svgText.contains("fill=\"#00ff00\""));
  EXPECT_TRUE(svgText.contains("fill=\"#7f7f7f\""));
  {
    TQtPdfFile pdf(dir.File("cross.pdf"), 40, 30, 96, "cross");
    DrawCross(pdf.Canvas());
    pdf.Finish();
  }
  QFile pdfFile(QString::fromStdString(dir.File("cross.pdf")));
  ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdfFile.read(5) == "%PDF-");
}

}  // namespace
}  // namespace nyplot
