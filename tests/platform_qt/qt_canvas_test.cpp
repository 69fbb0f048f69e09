// The QPainter canvas drawn into images and checked pixel by pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "platform/qt/qt_bitmap.h"
#include "platform/exceptions.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_color.h"

namespace nyplot {
namespace {

constexpr int kSide = 200;

class QtCanvasTest : public ::testing::Test {
 protected:
  TQtBitmap bitmap;
  TQtCanvas& canvas = bitmap.Canvas();

  void SetUp() override { bitmap.SetSize(kSide, kSide, clWhite); }

  TColor Pixel(int x, int y) {
    return FromQColor(bitmap.Image().pixelColor(x, y));
  }
  int Count(TColor color, QRect area = QRect(0, 0, kSide, kSide)) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += Pixel(x, y) == color;
    return n;
  }
  // The box around every pixel that is not white.
  QRect Ink() {
    QRect box;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        if (Pixel(x, y) != clWhite) box |= QRect(x, y, 1, 1);
    return box;
  }
};

TEST_F(QtCanvasTest, FilledSquareHasPenOutlineAndBrushInterior) {
  canvas.Pen = TPen{clBlue, TPenStyle::psSolid, 1};
  canvas.Brush = TBrush{clRed, TBrushStyle::bsSolid, {}};
  canvas.Rectangle(20, 20, 60, 60);
  EXPECT_EQ(Pixel(40, 40), clRed);
  EXPECT_EQ(Pixel(20, 40), clBlue);
  EXPECT_EQ(Pixel(59, 40), clBlue);
  EXPECT_EQ(Pixel(60, 40), clWhite);  // the right edge lies outside
  EXPECT_EQ(Count(clRed), 38 * 38);

  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Pen.Style = TPenStyle::psClear;
  canvas.Rectangle(100, 100, 140, 140);
  EXPECT_EQ(Count(clWhite, QRect(100, 100, 40, 40)), 1600);
}

TEST_F(QtCanvasTest, PenStylesLeaveTheirGaps) {
  struct TCase {
    TPenStyle style;
    int minInk, maxInk;
  };
  int row = 10;
  for (const TCase& c : {TCase{TPenStyle::psSolid, 180, 180}, TCase{TPenStyle::psDash, 120, 150},
                         TCase{TPenStyle::psDot, 80, 100}, TCase{TPenStyle::psDashDot, 80, 100},
                         TCase{TPenStyle::psDashDotDot, 100, 125}, TCase{TPenStyle::psClear, 0, 0}}) {
    canvas.Pen = TPen{clBlack, c.style, 1};
    canvas.MoveTo(10, row);
    canvas.LineTo(190, row);
    const int ink = Count(clBlack, QRect(0, row, kSide, 1));
    EXPECT_GE(ink, c.minInk) << static_cast<int>(c.style);
    EXPECT_LE(ink, c.maxInk) << static_cast<int>(c.style);
    row += 10;
  }
}

// Device coordinates reach to the ends of 32 bits: thin and wide lines and
// polygons that come from there are drawn where they cross the image.
TEST_F(QtCanvasTest, ShapesReachingToTheEndsOfTheDeviceRangeAreCutToTheImage) {
  constexpr int32_t kFar = 2147483647;
  canvas.Pen = TPen{clBlack, TPenStyle::psSolid, 1};
  canvas.MoveTo(-kFar, -kFar);
  canvas.LineTo(kFar, kFar);
  canvas.MoveTo(-kFar, 300);
  canvas.LineTo(kFar, 300);  // wholly below the image
  EXPECT_EQ(Pixel(0, 0), clBlack);
  EXPECT_EQ(Pixel(100, 100), clBlack);
  EXPECT_EQ(Pixel(199, 199), clBlack);
  EXPECT_EQ(Count(clBlack), kSide);

  canvas.Pen = TPen{clBlue, TPenStyle::psSolid, 5};
  canvas.MoveTo(-kFar, 50);
  canvas.LineTo(kFar, 50);
  EXPECT_EQ(Count(clBlue, QRect(0, 48, kSide, 5)), 5 * kSide);
  canvas.Pen.Style = TPenStyle::psClear;
  canvas.Brush = TBrush{clRed, TBrushStyle::bsSolid, {}};
  const TPoint band[] = {{-kFar, 150}, {kFar, 150}, {kFar, 160}, {-kFar, 160}};
  canvas.Polygon(band);
  EXPECT_EQ(Count(clRed, QRect(0, 150, kSide, 10)), 10 * kSide);
}

// Thin lines into an image are collected across polylines and drawn in
// bands on worker threads; the picture must be the one that drawing each
// polyline and shape as it ends gives: wide and dashed lines, fills and
// text keep their places among them, and so do the pens.
TEST(QtCanvasBatchedLines, KeepTheirOrderAmongEverythingElse) {
  const auto draw = [](TQtBitmap& bitmap, bool flushEachPolyline) {
    bitmap.SetSize(640, 480, clWhite);
    TQtCanvas& canvas = bitmap.Canvas();
    const auto step = [&] {
      if (flushEachPolyline) canvas.Flush();
    };
    unsigned seed = 99;
    const auto next = [&seed](int range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int32_t>((seed >> 8) % static_cast<unsigned>(range));
    };
    const TColor pens[] = {clBlack, clRed, clBlue, RGB(0, 128, 0)};
    for (int polyline = 0; polyline < 12000; ++polyline) {
      const int kind = polyline % 400;
      canvas.Pen = TPen{pens[polyline / 7 % 4], kind == 5 ? TPenStyle::psDash : TPenStyle::psSolid, kind == 9 ? 3 : 1};
      // A shaped pen a few pixels wide, drawn among the thin ones.
      if (kind % 50 == 11) canvas.Pen = TPen{pens[polyline / 7 % 4], TPenStyle::psSolid, 3, TLineShape{}};
      if (kind == 100) {
        canvas.Brush = TBrush{clYellow, TBrushStyle::bsSolid, {}};
        canvas.Rectangle(next(600), next(440), 40 + next(600), 40 + next(440));
        step();
      } else if (kind == 200) {
        canvas.Font.Color = clFuchsia;
        canvas.Font.Height = -20;
        canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.TextOut(next(600), next(460), "XWM");
        step();
      }
      const int32_t startX = next(680) - 20, startY = next(520) - 20;
      int32_t x = startX, y = startY;
      canvas.MoveTo(x, y);
      for (int i = 0; i < 10; ++i) {
        x += next(41) - 20;
        y += next(41) - 20;
        canvas.LineTo(x, y);
      }
      step();
      if (kind % 10 == 7) {
        // Back to where the polyline began: the pen is not there.
        canvas.MoveTo(startX, startY);
        canvas.LineTo(startX + 9, startY - 13);
        step();
      }
    }
    return bitmap.Image();
  };
  TQtBitmap batched, oneByOne;
  const QImage expected = draw(oneByOne, true);
  const QImage picture = draw(batched, false);
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) differing += picture.pixel(x, y) != expected.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(QtCanvasTest, WidthsAreDevicePixels) {
  canvas.Pen = TPen{clBlack, TPenStyle::psSolid, 5};
  canvas.MoveTo(20, 100);
  canvas.LineTo(180, 100);
  EXPECT_EQ(Count(clBlack, QRect(100, 90, 1, 20)), 5);
}

TEST_F(QtCanvasTest, PieRunsCounterClockwiseFromStartToEnd) {
  canvas.Pen = TPen{clBlack, TPenStyle::psClear, 1};
  canvas.Brush = TBrush{clLime, TBrushStyle::bsSolid, {}};
  // Box (0, 100)-(100, 0) as the view gives it, from the ray to the right
  // to the ray up: the upper right quarter.
  canvas.Pie(0, 100, 100, 0, 100, 50, 50, 0);
  EXPECT_EQ(Pixel(75, 25), clLime);
  EXPECT_EQ(Pixel(25, 25), clWhite);
  EXPECT_EQ(Pixel(75, 75), clWhite);
  EXPECT_EQ(Pixel(25, 75), clWhite);
  // The other way round it is three quarters.
  canvas.Pie(100, 200, 200, 100, 150, 100, 200, 150);
  EXPECT_EQ(Pixel(175, 125), clWhite);
  EXPECT_EQ(Pixel(125, 125), clLime);
  EXPECT_EQ(Pixel(125, 175), clLime);
  EXPECT_EQ(Pixel(175, 175), clLime);
}

TEST_F(QtCanvasTest, ArcWithEqualEndsIsAWholeCircleAndStaysHollow) {
  canvas.Pen = TPen{clBlack, TPenStyle::psSolid, 1};
  canvas.Brush = TBrush{clRed, TBrushStyle::bsSolid, {}};
  canvas.Arc(50, 150, 150, 50, 150, 50, 150, 50);
  EXPECT_EQ(Count(clRed), 0);
  const QRect ink = Ink();
  EXPECT_NEAR(ink.width(), 100, 2);
  EXPECT_NEAR(ink.height(), 100, 2);
  EXPECT_EQ(Pixel(100, 100), clWhite);
}

TEST_F(QtCanvasTest, PolygonsFillByTheAlternateRule) {
  canvas.Pen = TPen{clBlack, TPenStyle::psClear, 1};
  canvas.Brush = TBrush{clBlue, TBrushStyle::bsSolid, {}};
  // A square wound twice over its middle: the middle is outside.
  const std::array<TPoint, 10> points = {
      {{20, 20}, {180, 20}, {180, 180}, {20, 180}, {20, 20}, {60, 60}, {140, 60}, {140, 140}, {60, 140}, {60, 60}}};
  canvas.Polygon(points);
  EXPECT_EQ(Pixel(40, 100), clBlue);
  EXPECT_EQ(Pixel(100, 100), clWhite);
}

TEST_F(QtCanvasTest, PatternBrushPaintsItsPixels) {
  TBrushPattern half;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) half.Pixels[static_cast<std::size_t>(y * 8 + x)] = (x + y) % 2 ? clRed : clWhite;
  canvas.Pen = TPen{clBlack, TPenStyle::psClear, 1};
  canvas.Brush = TBrush{clRed, TBrushStyle::bsClear, half};
  canvas.Rectangle(0, 0, 80, 80);
  // Without a pen the interior stops a pixel short on the right and bottom.
  EXPECT_EQ(Count(clRed, QRect(0, 0, 78, 78)), 78 * 78 / 2);
  EXPECT_EQ(Count(clWhite, QRect(79, 0, 1, 80)), 80);
  EXPECT_EQ(Pixel(1, 0), clRed);
  EXPECT_EQ(Pixel(0, 0), clWhite);
}

TEST_F(QtCanvasTest, TextHangsFromItsTopLeftAndTurnsCounterClockwise) {
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Height = -20;
  canvas.Font.Color = clBlack;
  canvas.TextOut(20, 20, "HHHH");
  QRect ink = Ink();
  EXPECT_GE(ink.top(), 20);
  EXPECT_GE(ink.left(), 20);
  EXPECT_GT(ink.width(), ink.height());
  EXPECT_NEAR(ink.height(), 15, 4);  // capital height of a 20-pixel face

  bitmap.SetSize(kSide, kSide, clWhite);
  canvas.Font.Escapement = 900;
  canvas.TextOut(100, 180, "HHHH");
  ink = Ink();
  EXPECT_GT(ink.height(), ink.width());
  EXPECT_LE(ink.bottom(), 180);
  EXPECT_GE(ink.left(), 100);
}

TEST_F(QtCanvasTest, CellHeightIncludesTheLeading) {
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = clBlack;
  canvas.Font.Height = -60;  // character height
  canvas.TextOut(10, 10, "H");
  const int characterInk = Ink().height();
  bitmap.SetSize(kSide, kSide, clWhite);
  canvas.Font.Height = 60;  // cell height
  canvas.TextOut(10, 10, "H");
  const int cellInk = Ink().height();
  EXPECT_LT(cellInk, characterInk);
  EXPECT_GT(cellInk, characterInk / 2);
}

TEST_F(QtCanvasTest, AverageWidthStretchesTheText) {
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = clBlack;
  canvas.Font.Height = 20;
  canvas.TextOut(10, 10, "HH");
  const int natural = Ink().width();
  bitmap.SetSize(kSide, kSide, clWhite);
  canvas.Font.Width = 30;
  canvas.TextOut(10, 10, "HH");
  EXPECT_GT(Ink().width(), natural * 2);
}

TEST_F(QtCanvasTest, SlantLeansTheCharactersAboutTheirBaseLine) {
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = clBlack;
  canvas.Font.Height = -60;
  canvas.TextOut(40, 40, "I");
  const QRect upright = Ink();
  bitmap.SetSize(kSide, kSide, clWhite);
  canvas.Font.Slant = 45;
  canvas.TextOut(40, 40, "I");
  const QRect leaning = Ink();
  // The foot stays, the top moves right by the height: the ink widens by
  // about the capital height, to the right, on the same base line.
  EXPECT_NEAR(leaning.left(), upright.left(), 2);
  EXPECT_NEAR(leaning.width() - upright.width(), upright.height(), 4);
  EXPECT_NEAR(leaning.bottom(), upright.bottom(), 1);
  bitmap.SetSize(kSide, kSide, clWhite);
  canvas.Font.Slant = -45;
  canvas.TextOut(100, 40, "I");
  EXPECT_NEAR(Ink().right(), upright.right() + 60, 2);  // a backward lean keeps the foot's right edge
}

// Labels far wider than high, or stretched and steeply slanted, made the
// font engine fail on the glyph images and Qt crash on the missing image.
// They are drawn, each on its line.
TEST(QtCanvasText, TextFarFromUprightProportionsIsDrawnOnItsLine) {
  const struct {
    int32_t height;  // cell height in pixels
    int32_t width;   // average character width in pixels
    int32_t slant;   // degrees
    bool inkShows;   // false: the first character alone reaches beyond the picture
  } cases[] = {
      {2, 4400, 0, true}, {1, 1024, 0, true},  {3, 256, 0, true},     {2, 512, 45, true},
      {12, 16, 89, true}, {5, 128, 45, true},  {1, 16, 89, true},     {4, 1, 89, true},
      {30, 16383, 0, false}, {1, 2000000000, 0, false}, {16384, 2000000000, -128, false},
  };
  TQtBitmap picture;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.height << " high, " << c.width << " wide, slant " << c.slant);
    picture.SetSize(2400, 200, clWhite);
    TQtCanvas& canvas = picture.Canvas();
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Color = clBlack;
    canvas.Font.Height = c.height;
    canvas.Font.Width = c.width;
    canvas.Font.Slant = c.slant;
    canvas.TextOut(10, 100, "HHHH");
    const QImage& image = picture.Image();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    if (!c.inkShows) continue;
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.top(), 99);
    EXPECT_LE(ink.bottom(), 100 + c.height + 1);
    EXPECT_GE(ink.left(), 9);
    // Four characters of that width, as far as the picture reaches.
    EXPECT_GE(ink.right(), std::min(image.width() - 1, 10 + 2 * c.width));
  }
}

// Text too distorted for glyph images is filled as outlines: it keeps the
// size and place that the glyph images give a text just inside the limit.
TEST(QtCanvasText, OutlinesKeepTheSizeOfGlyphImages) {
  TQtBitmap wide;
  auto inkWidthPerWidth = [&wide](int32_t width) {
    wide.SetSize(1200, 60, clWhite);
    TQtCanvas& canvas = wide.Canvas();
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Color = clBlack;
    canvas.Font.Height = 24;
    canvas.Font.Width = width;
    canvas.TextOut(0, 10, "HH");
    const QImage& image = wide.Image();
    int right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) right = std::max(right, x), top = std::min(top, y),
                                                       bottom = std::max(bottom, y);
    return std::array<double, 3>{static_cast<double>(right) / width, double(top), double(bottom)};
  };
  const std::array<double, 3> images = inkWidthPerWidth(120);   // about twelve times the face's width
  const std::array<double, 3> outlines = inkWidthPerWidth(250);  // about twenty-five times
  EXPECT_NEAR(outlines[0], images[0], images[0] * 0.08);
  EXPECT_NEAR(outlines[1], images[1], 1);
  EXPECT_NEAR(outlines[2], images[2], 1);
}

TEST_F(QtCanvasTest, HiMetricIsHundredthsOfAMillimetreUpwards) {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  TQtCanvas hiMetric;
  hiMetric.Bind(&painter, {0, 0, 200, 200}, 254, 254);  // 1 pixel = 0.1 mm
  hiMetric.SetMapMode(MM_HIMETRIC);
  hiMetric.Pen = TPen{clBlack, TPenStyle::psSolid, 1};
  hiMetric.MoveTo(0, -1000);  // 10 mm below the top edge
  hiMetric.LineTo(1000, -1000);
  hiMetric.SetMapMode(MM_ANISOTROPIC);
  hiMetric.MoveTo(150, 0);
  hiMetric.LineTo(150, 50);
  hiMetric.Unbind();
  painter.end();
  EXPECT_EQ(image.pixelColor(50, 100), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(50, 99), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(150, 20), QColor(Qt::black));
}

// The ends of a line 20 pixels wide from x 60 to 140: how far left its ink
// reaches on its middle row and on a row 8 pixels off it.
TEST_F(QtCanvasTest, LineEndsAsThePlotShapesThem) {
  struct TCase {
    const char* what;
    std::optional<TLineShape> shape;
    int middle, offMiddle;
  };
  const TCase cases[] = {
      {"butt", TLineShape{TLineEnd::leButt}, 60, 60},
      {"square", TLineShape{TLineEnd::leSquare}, 50, 50},
      {"round", TLineShape{TLineEnd::leRound}, 50, 54},
      {"triangular", TLineShape{TLineEnd::leTriangular}, 50, 58},
      {"unshaped wide pens are round", std::nullopt, 50, 54},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    bitmap.SetSize(kSide, kSide, clWhite);
    canvas.Pen = TPen{clBlack, TPenStyle::psSolid, 20, c.shape};
    canvas.MoveTo(60, 100);
    canvas.LineTo(140, 100);
    canvas.Flush();
    const auto leftmost = [&](int y) {
      for (int x = 0; x < kSide; ++x)
        if (Pixel(x, y) == clBlack) return x;
      return -1;
    };
    EXPECT_NEAR(leftmost(100), c.middle, 1);
    EXPECT_NEAR(leftmost(108), c.offMiddle, 1);
  }
}

// A corner of a polyline 20 pixels wide: the ink in the square of 10 by 10
// pixels beyond the corner on its outer side tells the join.
TEST_F(QtCanvasTest, JoinsAsThePlotShapesThem) {
  struct TCase {
    const char* what;
    TLineJoin join;
    double miterLimit;
    int minInk, maxInk;  // of the 100 pixels of the square
  };
  const TCase cases[] = {
      {"mitered", TLineJoin::ljMitered, 5, 95, 100},
      {"mitered or beveled, within the limit", TLineJoin::ljMiteredBeveled, 1.5, 95, 100},
      {"mitered or beveled, past the limit", TLineJoin::ljMiteredBeveled, 1.3, 45, 58},
      {"beveled", TLineJoin::ljBeveled, 5, 45, 58},
      {"triangular", TLineJoin::ljTriangular, 5, 66, 76},
      {"round", TLineJoin::ljRound, 5, 75, 86},
      {"none", TLineJoin::ljNone, 5, 0, 12},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    bitmap.SetSize(kSide, kSide, clWhite);
    canvas.Pen = TPen{clBlack, TPenStyle::psSolid, 20, TLineShape{TLineEnd::leButt, c.join, c.miterLimit}};
    // As the renderer draws a polyline: one move and line per segment.
    canvas.MoveTo(40, 150);
    canvas.LineTo(150, 150);
    canvas.MoveTo(150, 150);
    canvas.LineTo(150, 40);
    canvas.Flush();
    const int ink = Count(clBlack, QRect(150, 150, 10, 10));
    EXPECT_GE(ink, c.minInk);
    EXPECT_LE(ink, c.maxInk);
  }
}

// Shaped pens of a few pixels go straight into the image too, as wide as
// the painter draws them: across their line, not along an axis; their
// corners closed; their dots squares; square ends reaching past the end.
TEST_F(QtCanvasTest, PensOfAFewPixelsAreAsWideAsThePaintersIntoTheImage) {
  for (const int width : {2, 3, 4}) {
    SCOPED_TRACE(width);
    const auto ink = [&](TLineEnd end, const std::function<void()>& draw) {
      bitmap.SetSize(kSide, kSide, clWhite);
      canvas.Pen = TPen{clBlack, TPenStyle::psSolid, width, TLineShape{end}};
      draw();
      canvas.Flush();
      return Count(clBlack);
    };
    const auto line = [&](int x1, int y1, int x2, int y2) {
      canvas.MoveTo(x1, y1);
      canvas.LineTo(x2, y2);
    };
    EXPECT_EQ(ink(TLineEnd::leButt, [&] { line(20, 100, 180, 100); }), 160 * width);
    EXPECT_EQ(ink(TLineEnd::leButt, [&] { line(100, 20, 100, 180); }), 160 * width);
    EXPECT_EQ(Ink(), QRect(100 - width / 2, 20, width, 160));
    // 113 pixels along the diagonal, as wide at right angles to it.
    EXPECT_NEAR(ink(TLineEnd::leButt, [&] { line(20, 20, 100, 100); }), 113 * width, 113 * width / 6);
    // An L: its outer corner is closed.
    ink(TLineEnd::leButt, [&] {
      line(20, 100, 100, 100);
      line(100, 100, 100, 20);
    });
    EXPECT_EQ(Pixel(100 + (width - 1) / 2, 100 + (width - 1) / 2), clBlack);
    EXPECT_EQ(ink(TLineEnd::leButt, [&] { line(50, 50, 51, 50); }), width * width);
    EXPECT_EQ(ink(TLineEnd::leSquare, [&] { line(20, 100, 180, 100); }), (160 + width) * width);
  }
}

// Thin pens take the fast way whatever their shape: the same pixels.
TEST_F(QtCanvasTest, ThinShapedPensDrawAsThinPens) {
  canvas.Pen = TPen{clBlack, TPenStyle::psSolid, 1, TLineShape{TLineEnd::leRound, TLineJoin::ljTriangular}};
  canvas.MoveTo(10, 10);
  canvas.LineTo(190, 120);
  canvas.Flush();
  const QImage shaped = bitmap.Image().copy();
  bitmap.SetSize(kSide, kSide, clWhite);
  canvas.Pen = TPen{clBlack, TPenStyle::psSolid, 1};
  canvas.MoveTo(10, 10);
  canvas.LineTo(190, 120);
  canvas.Flush();
  EXPECT_EQ(shaped, bitmap.Image());
}

// A character of the outline font fills its frame, however the frame is
// stretched, turned or slanted, and never leaves it by more than a pixel
// or two of the glyph's overshoot.
TEST_F(QtCanvasTest, FramedCharactersFillTheirFrames) {
  struct TCase {
    const char* what;
    TPoint origin, across, up;
  };
  const TCase cases[] = {
      {"upright", {20, 150}, {100, 0}, {0, -60}},
      {"a thousand times as wide as high", {0, 100}, {190, 0}, {0, -1}},
      {"a hundred times as high as wide", {100, 190}, {2, 0}, {0, -180}},
      {"slanted", {20, 150}, {100, 0}, {40, -60}},
      {"upside down", {120, 40}, {-100, 0}, {0, 60}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    bitmap.SetSize(kSide, kSide, clWhite);
    canvas.Font.Color = clBlack;
    canvas.FramedCharacter('W', c.origin, c.across, c.up);
    const QRect ink = Ink();
    const QPolygon frame({QPoint(c.origin.X, c.origin.Y), QPoint(c.origin.X + c.across.X, c.origin.Y + c.across.Y),
                          QPoint(c.origin.X + c.across.X + c.up.X, c.origin.Y + c.across.Y + c.up.Y),
                          QPoint(c.origin.X + c.up.X, c.origin.Y + c.up.Y)});
    const QRect box = frame.boundingRect();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(box.adjusted(-3, -3, 3, 3).contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width()
                                                          << "x" << ink.height();
    // Most of the frame's width and height carry ink.
    EXPECT_GE(ink.width(), box.width() * 0.7 - 1);
    EXPECT_GE(ink.height(), box.height() * 0.7 - 1);
  }
}

TEST_F(QtCanvasTest, DrawingWithoutAPainterFails) {
  TQtCanvas unbound;
  EXPECT_THROW(unbound.LineTo(1, 1), EInOutError);
  EXPECT_THROW(unbound.TextOut(1, 1, "a"), EInOutError);
}

}  // namespace
}  // namespace nyplot
