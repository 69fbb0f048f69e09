// The picture canvas draws what the Qt canvas draws into an image, pixel
// for pixel: thin lines by itself, everything else through the painter it
// makes when first needed, over the same pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/exceptions.h"
#include "platform/picture.h"
#include "platform/picture_canvas.h"
#include "platform/qt/qt_canvas.h"
#include "qt_drawing.h"

namespace nyplot {
namespace {

constexpr int32_t kWidth = 300;
constexpr int32_t kHeight = 200;

struct TScript {
  const char* Name;
  std::function<void(TCanvas&)> Draw;
  bool NeedsPainter;
};

TPen Thin(TColor color) { return {color, TPenStyle::psSolid, 1}; }

void Zigzag(TCanvas& canvas, int32_t x, int32_t y, int steps) {
  canvas.MoveTo(x, y);
  for (int i = 1; i <= steps; ++i) canvas.LineTo(x + 7 * i, y + (i % 2 ? 11 : -3));
}

const std::vector<TScript> kScripts = {
    {"thin polylines whose pen changes on the way",
     [](TCanvas& c) {
       c.Pen = Thin(clRed);
       Zigzag(c, 5, 20, 12);
       c.Pen = Thin(clBlue);  // the line goes on from where it stands
       c.LineTo(150, 150);
       c.MoveTo(150, 150);  // a move to where the pen is keeps the line going
       c.LineTo(10, 190);
       c.MoveTo(40, 40);
       c.LineTo(41, 40);  // a dot
     },
     false},
    {"a clear pen only moves",
     [](TCanvas& c) {
       c.Pen = Thin(clGreen);
       c.MoveTo(10, 10);
       c.LineTo(100, 10);
       c.Pen.Style = TPenStyle::psClear;
       c.LineTo(100, 100);
       c.Pen = Thin(clBlack);
       c.LineTo(200, 100);
     },
     false},
    {"lines beyond the picture",
     [](TCanvas& c) {
       c.Pen = Thin(clMaroon);
       c.MoveTo(-500, -40);
       c.LineTo(kWidth + 90, kHeight / 2);
       c.LineTo(-20, kHeight + 70);
     },
     false},
    {"more lines than one hand-over takes, drawn by the workers",
     [](TCanvas& c) {
       for (int i = 0; i < 40000; ++i) {
         c.Pen = Thin(i % 3000 ? clNavy : clRed);
         c.MoveTo(i * 7 % kWidth, i * 13 % kHeight);
         c.LineTo(i * 11 % kWidth, (i * 17 + 50) % kHeight);
       }
     },
     false},
    {"a plot's pens a few pixels wide, joined and not",
     [](TCanvas& c) {
       c.Pen = {clRed, TPenStyle::psSolid, 3, TLineShape{TLineEnd::leRound, TLineJoin::ljMitered, 5}};
       Zigzag(c, 5, 40, 15);
       c.MoveTo(40, 60);
       c.LineTo(40, 61);  // a dot
       c.Pen = {clBlue, TPenStyle::psSolid, 4, TLineShape{TLineEnd::leButt, TLineJoin::ljNone, 5}};
       c.MoveTo(20, 120);
       c.LineTo(120, 150);
       c.MoveTo(120, 150);  // not joined: a line of its own
       c.LineTo(200, 90);
     },
     false},
    {"a plot's pen too wide for the pixels, and a character in a frame",
     [](TCanvas& c) {
       c.Pen = {clGreen, TPenStyle::psSolid, 2, TLineShape{}};
       Zigzag(c, 5, 100, 10);
       c.Pen.Width = 9;
       c.LineTo(250, 20);
       c.Font.Color = clNavy;
       c.FramedCharacter('A', {150, 180}, {40, 0}, {0, -60});
       c.Pen.Width = 2;
       c.LineTo(10, 10);
     },
     true},
    {"a wide pen between thin lines",
     [](TCanvas& c) {
       c.Pen = Thin(clRed);
       Zigzag(c, 5, 60, 10);
       c.Pen.Width = 5;
       c.LineTo(200, 120);
       c.LineTo(250, 30);
       c.Pen = Thin(clBlue);
       c.LineTo(20, 190);
     },
     true},
    {"a dashed pen",
     [](TCanvas& c) {
       c.Pen = Thin(clBlack);
       c.MoveTo(10, 100);
       c.LineTo(50, 100);
       c.Pen.Style = TPenStyle::psDash;
       c.LineTo(290, 110);
     },
     true},
    {"fills over lines",
     [](TCanvas& c) {
       c.Pen = Thin(clPurple);
       Zigzag(c, 0, 100, 30);
       c.Brush = TBrush{clYellow, TBrushStyle::bsSolid, {}};
       const TPoint triangle[] = {{20, 20}, {180, 40}, {90, 170}};
       c.Polygon(triangle);
       c.Rectangle(150, 50, 220, 120);
       c.FillRect({230, 10, 290, 60});
       c.Pie(100, 100, 200, 190, 200, 150, 150, 100);
       c.Arc(10, 120, 80, 190, 80, 150, 80, 150);
       c.Pen = Thin(clTeal);
       c.LineTo(290, 190);
     },
     true},
    {"a text",
     [](TCanvas& c) {
       c.Pen = Thin(clBlack);
       c.MoveTo(0, 0);
       c.LineTo(299, 199);
       c.Font.Height = -20;
       c.Font.Color = clRed;
       c.Brush.Style = TBrushStyle::bsClear;
       c.TextOut(30, 60, "NyPlot");
       c.LineTo(0, 199);
     },
     true},
    {"another mapping mode",
     [](TCanvas& c) {
       c.Pen = Thin(clBlack);
       c.MoveTo(5, 5);
       c.LineTo(100, 5);
       c.SetMapMode(MM_HIMETRIC);
       c.LineTo(2000, -3000);
       c.SetMapMode(MM_TEXT);
       c.LineTo(290, 190);
     },
     true},
};

// The same calls on the Qt canvas, straight into an image.
QImage DrawnByQt(const TScript& script) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    TQtCanvas canvas;
    canvas.BindImage(&painter, &image);
    script.Draw(canvas);
    canvas.Unbind();
  }
  return image;
}

TEST(PictureCanvasTest, DrawsWhatTheQtCanvasDrawsAndAsksForAPainterOnlyWhenItNeedsOne) {
  for (const TScript& script : kScripts) {
    SCOPED_TRACE(script.Name);
    TPicture picture(kWidth, kHeight);
    picture.Fill(clWhite);
    int painters = 0;
    TPictureCanvas canvas([&painters](const TPixelTarget& pixels) {
      ++painters;
      return QtDrawing().PaintPicture(pixels);
    });
    canvas.Bind(picture.Pixels());
    script.Draw(canvas);
    EXPECT_EQ(canvas.Painted(), script.NeedsPainter);
    canvas.Unbind();
    EXPECT_EQ(painters, script.NeedsPainter ? 1 : 0);
    const QImage expected = DrawnByQt(script);
    bool same = true;
    for (int32_t y = 0; y < kHeight && same; ++y)
      same = std::memcmp(picture.Rows().Row(y), expected.constScanLine(y), std::size_t{kWidth} * 4) == 0;
    EXPECT_TRUE(same) << "the pictures differ";
  }
}

TEST(PictureCanvasTest, DrawingWithoutPixelsFails) {
  TPictureCanvas canvas([](const TPixelTarget&) -> std::unique_ptr<TPicturePainter> { return nullptr; });
  canvas.MoveTo(1, 1);
  EXPECT_THROW(canvas.LineTo(5, 5), EInOutError);
  EXPECT_THROW(canvas.FillRect({0, 0, 2, 2}), EInOutError);
}

}  // namespace
}  // namespace nyplot
