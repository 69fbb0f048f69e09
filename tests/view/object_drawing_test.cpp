// Drawing the object groups onto a recording canvas: pens, line styles,
// fills and dither patterns, polygon runs, the device mapping and its
// rounding, circles and wedges, pen widths and black printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "drawing_test_support.h"

namespace nyplot {
namespace {

using testing::Circle;
using testing::DrawingTest;
using testing::Label;
using testing::Line;
using testing::Prefix;
using testing::Rect;
using testing::Wedge;

int InkPixels(const TBrushPattern& pattern, TColor ink) {
  return static_cast<int>(std::count(pattern.Pixels.begin(), pattern.Pixels.end(), ink));
}

TEST_F(DrawingTest, LineTypesSelectPenStyles) {
  struct TCase {
    uint8_t lineType;
    TPenStyle style;
  };
  const std::vector<TCase> cases = {{1, TPenStyle::psDash},       {2, TPenStyle::psDot},   {3, TPenStyle::psDashDot},
                                    {4, TPenStyle::psDashDotDot}, {5, TPenStyle::psClear}, {63, TPenStyle::psClear},
                                    {0, TPenStyle::psSolid}};
  for (std::size_t i = 0; i < cases.size(); ++i)
    plot.lines.push_back(
        Line(Prefix(1, cases[i].lineType), 0, static_cast<int>(i) * 100, 1000, static_cast<int>(i) * 100));
  Paint();
  const auto lines = Drawn("LineTo");
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(lines[i].Pen.Style, cases[i].style) << "line type " << int{cases[i].lineType};
}

TEST_F(DrawingTest, SegmentsMapOntoTheDeviceAndRoundHalvesToEven) {
  plot.lines.push_back(Line(Prefix(2, 0), 0, 0, 4000, 2000));
  plot.lines.push_back(Line(Prefix(2, 0), 5, 15, 25, 35));  // 4.5 -> 4, 202.5 -> 202, 6.5 -> 6, 200.5 -> 200
  Paint();
  const auto names = Canvas().CallNames();
  const auto moves = Drawn("MoveTo");
  const auto lines = Drawn("LineTo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(moves[0].Args, (std::vector<int32_t>{4, 204}));
  EXPECT_EQ(lines[0].Args, (std::vector<int32_t>{404, 4}));
  EXPECT_EQ(moves[1].Args, (std::vector<int32_t>{4, 202}));
  EXPECT_EQ(lines[1].Args, (std::vector<int32_t>{6, 200}));
  EXPECT_EQ(lines[0].Pen.Color, PenColor(2));
}

TEST_F(DrawingTest, CollapsedSegmentsDrawNothingButPenDotsDo) {
  plot.lines.push_back(Line(Prefix(1, 0), 100, 100, 103, 100));  // 14 and 14.3: one device point
  plot.lines.push_back(Line(Prefix(1, 0), 100, 500, 100, 500));  // the pen put down without moving
  plot.rects.push_back(Rect(Prefix(1, 0, 1), 100, 100, 102, 102));
  Paint();
  EXPECT_TRUE(Drawn("Rectangle").empty());
  const auto lines = Drawn("LineTo");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Drawn("MoveTo")[0].Args, (std::vector<int32_t>{14, 154}));
  EXPECT_EQ(lines[0].Args, (std::vector<int32_t>{15, 154}));
}

// A wide pen put down without moving leaves its round tip, whatever ends
// its lines have, but square ones.
TEST_F(DrawingTest, DotsOfWidePensAreRoundUnlessSquare) {
  RecordPrefix butt = Prefix(1, 0, 0, 200), square = butt;
  square.style.endsAndJoins = 0x01;
  plot.lines = {Line(butt, 100, 500, 100, 500), Line(square, 200, 500, 200, 500), Line(butt, 300, 500, 900, 500)};
  Paint();
  const auto lines = Drawn("LineTo");
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_TRUE(lines[0].Pen.Shape && lines[1].Pen.Shape && lines[2].Pen.Shape);
  EXPECT_EQ(lines[0].Pen.Shape->End, TLineEnd::leRound);
  EXPECT_EQ(lines[1].Pen.Shape->End, TLineEnd::leSquare);
  EXPECT_EQ(lines[2].Pen.Shape->End, TLineEnd::leButt);
}

TEST_F(DrawingTest, RectangleFillsFollowPenAndLineType) {
  struct TCase {
    uint8_t pen, lineType;
    TBrushStyle style;
    TColor color;
    TPenStyle penStyle;
  };
  // Pens above 10 never fill with their own colour; line type 1 asks
  // for the background instead.
  const std::vector<TCase> cases = {{3, 5, TBrushStyle::bsSolid, clLime, TPenStyle::psClear},
                                    {12, 0, TBrushStyle::bsClear, 0, TPenStyle::psSolid},
                                    {12, 1, TBrushStyle::bsSolid, clSilver, TPenStyle::psDash}};
  options.Background = clSilver;
  for (std::size_t i = 0; i < cases.size(); ++i)
    plot.rects.push_back(Rect(Prefix(cases[i].pen, cases[i].lineType, 1), 0, 0, 1000 + static_cast<int>(i), 1000));
  Paint();
  const auto rects = Drawn("Rectangle");
  ASSERT_EQ(rects.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rects[i].Brush.Style, cases[i].style);
    if (cases[i].style == TBrushStyle::bsSolid) {
      EXPECT_EQ(rects[i].Brush.Color, cases[i].color);
    }
    EXPECT_EQ(rects[i].Pen.Style, cases[i].penStyle);
    EXPECT_FALSE(rects[i].Brush.Pattern);
  }
}

TEST_F(DrawingTest, PolygonRunIsFilledOutlinedAndItsFirstEdgeDrawnAgain) {
  const RecordPrefix run = Prefix(3, 255, 100);
  plot.lines = {Line(run, 0, 0, 1000, 0), Line(run, 1000, 0, 1000, 1000), Line(run, 1000, 1000, 0, 0),
                Line(Prefix(3, 0, 100), 0, 0, 0, 0), Line(Prefix(1, 0), 2000, 0, 3000, 0)};
  Paint();
  const auto polygons = Drawn("Polygon");
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].Args, (std::vector<int32_t>{4, 204, 104, 204, 104, 104, 4, 204}));
  EXPECT_EQ(polygons[0].Pen.Color, clLime);
  EXPECT_EQ(polygons[0].Pen.Style, TPenStyle::psSolid);
  ASSERT_TRUE(polygons[0].Brush.Pattern);
  EXPECT_EQ(InkPixels(*polygons[0].Brush.Pattern, clLime), 64);
  // Then the first edge once more, and the walk goes on after the run.
  const auto names = Canvas().CallNames();
  const auto at = std::find(names.begin(), names.end(), "Polygon") - names.begin();
  ASSERT_GE(names.size(), static_cast<std::size_t>(at + 5));
  EXPECT_EQ(Canvas().Calls[at + 1].Name, "MoveTo");
  EXPECT_EQ(Canvas().Calls[at + 2].Args, (std::vector<int32_t>{104, 204}));
  EXPECT_EQ(Canvas().Calls[at + 4].Args, (std::vector<int32_t>{304, 204}));
  EXPECT_EQ(Drawn("LineTo").size(), 2u);
}

// Pen 0 given a colour by the plot draws and fills in it; its fills keep
// that colour where the rule that moves pens clear of the background would
// move its lines (pen 0 is the paper's pen); the same records unmarked are
// pen 1's.
TEST_F(DrawingTest, PenZeroDrawsAndFillsInTheColourThePlotGaveIt) {
  const TColor paperGrey = RGB(235, 235, 235);
  options.Pens.Colors[0] = paperGrey;
  options.Background = clWhite;
  options.KeepPensVisible = true;
  const auto penZero = [](RecordPrefix prefix) {
    prefix.style.endsAndJoins |= kPenZeroBit;
    return prefix;
  };
  const RecordPrefix run = penZero(Prefix(1, 128, 100));
  plot.rects = {Rect(penZero(Prefix(1, 0, 1)), 0, 0, 1000, 1000)};
  plot.lines = {Line(run, 0, 0, 1000, 0), Line(run, 1000, 0, 1000, 1000), Line(penZero(Prefix(1, 0, 100)), 1000, 1000, 0, 0),
                Line(penZero(Prefix(1, 0)), 2000, 0, 3000, 0), Line(Prefix(1, 0), 2000, 100, 3000, 100)};
  Paint();
  const auto rects = Drawn("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].Brush.Color, paperGrey);
  const auto polygons = Drawn("Polygon");
  ASSERT_EQ(polygons.size(), 1u);
  ASSERT_TRUE(polygons[0].Brush.Pattern);
  EXPECT_EQ(InkPixels(*polygons[0].Brush.Pattern, paperGrey), 64);
  const auto lines = Drawn("LineTo");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2].Pen.Color, TVisiblePenColors().Of(paperGrey, clWhite));
  EXPECT_NE(lines[lines.size() - 2].Pen.Color, paperGrey);
  EXPECT_EQ(lines.back().Pen.Color, TVisiblePenColors().Of(PenColor(1), clWhite));
}

TEST_F(DrawingTest, PolygonRunWithoutEdgesHasNoOutline) {
  const RecordPrefix run = Prefix(3, 128, 100);
  plot.lines = {Line(run, 0, 0, 1000, 0), Line(run, 1000, 0, 1000, 1000), Line(Prefix(3, 0, 100), 1000, 1000, 0, 0),
                Line(Prefix(1, 0), 2000, 0, 3000, 0)};
  Paint();
  const auto polygons = Drawn("Polygon");
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].Pen.Style, TPenStyle::psClear);
  const auto lines = Drawn("LineTo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Pen.Style, TPenStyle::psClear);
  EXPECT_EQ(lines[1].Pen.Style, TPenStyle::psSolid);
}

TEST_F(DrawingTest, LongPolygonRunIsCutAfter6000Vertices) {
  const RecordPrefix run = Prefix(2, 255, 100);
  for (int i = 0; i < 6100; ++i) plot.lines.push_back(Line(run, i % 2 ? 0 : 1000, i / 4, i % 2 ? 1000 : 0, i / 4));
  plot.lines.push_back(Line(Prefix(2, 0, 100), 0, 0, 0, 0));
  Paint();
  const auto polygons = Drawn("Polygon");
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].Args.size(), 12000u);
  EXPECT_EQ(polygons[1].Args.size(), 2u * 101);
}

// Line records are read in blocks: a polygon run across the end of one,
// the lines after it and the labels after the group all draw.
TEST_F(DrawingTest, RecordsAcrossTheReadersBlocksAllDraw) {
  options.StrokeFont = false;  // the label as text, apart from the lines
  for (int i = 0; i < 510; ++i) plot.lines.push_back(Line(Prefix(1, 0), 0, i, 1000, i));
  const RecordPrefix run = Prefix(3, 255, 100);
  for (int i = 0; i < 5; ++i) plot.lines.push_back(Line(run, 100 * i, 1500, 100 * i + 100, 1500 + 50 * (i % 2)));
  plot.lines.push_back(Line(Prefix(3, 0, 100), 500, 1500, 0, 0));
  for (int i = 0; i < 600; ++i) plot.lines.push_back(Line(Prefix(2, 0), 2000, i * 2, 3000, i * 2));
  plot.labels.push_back(Label(Prefix(1, 0), 100, 1900, "after the lines"));
  Paint();
  const auto polygons = Drawn("Polygon");
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].Args.size(), 2u * 6);
  // The segments of each pen, and the polygon's first edge once more.
  const auto lines = Drawn("LineTo");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const TCanvasCall& c) { return c.Args[0] == 104; }), 510);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const TCanvasCall& c) { return c.Args[0] == 304; }), 600);
  EXPECT_EQ(lines.size(), 510u + 1 + 600);
  const auto texts = Drawn("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "after the lines");
}

TEST_F(DrawingTest, DitherPatternsKeepLevelTimes064Pixels) {
  struct TCase {
    int32_t level, offset, inked;
  };
  for (const TCase& c : {TCase{50, 0, 32}, TCase{50, -50, 0}, TCase{100, 0, 64}, TCase{25, 0, 16}, TCase{0, 0, 0}}) {
    SCOPED_TRACE(c.level + c.offset);
    options.FillOffset = c.offset;
    TCanvasState state(canvas, options, transform);
    state.SelectFill(2, 128, c.level);
    ASSERT_TRUE(canvas.Brush.Pattern);
    const TBrushPattern& pattern = *canvas.Brush.Pattern;
    EXPECT_EQ(InkPixels(pattern, PenColor(2)), c.inked);
    EXPECT_EQ(InkPixels(pattern, options.Background), 64 - c.inked);
  }
}

TEST_F(DrawingTest, PlainFillAfterAPatternedPolygonHasNoPattern) {
  const RecordPrefix run = Prefix(4, 255, 50);
  plot.lines = {Line(run, 0, 0, 1000, 0), Line(run, 1000, 0, 1000, 1000), Line(Prefix(4, 0), 1000, 1000, 0, 0)};
  Paint();
  const auto polygons = Drawn("Polygon");
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_TRUE(polygons[0].Brush.Pattern);
  // Rectangles come first in a drawing; the canvas still holds the pattern
  // the polygon of the last drawing left.
  plot.rects.push_back(Rect(Prefix(4, 0, 1), 0, 0, 1000, 1000));
  Canvas().Calls.clear();
  Paint();
  const auto rects = Drawn("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FALSE(rects[0].Brush.Pattern);
  EXPECT_EQ(rects[0].Brush.Color, PenColor(4));
}

TEST_F(DrawingTest, CirclesMapTheirRadiusAndSkipWhatCannotBeDrawn) {
  // The second is too small to draw; the third lies far beyond what 16
  // bits held, and is drawn where it is all the same.
  plot.circles = {Circle(Prefix(1, 0, 100), 1000, 1000, 300), Circle(Prefix(1, 0), 1000, 1000, 4),
                  Circle(Prefix(1, 0), 400000, 1000, 300)};
  Paint();
  const auto arcs = Drawn("Arc");
  ASSERT_EQ(arcs.size(), 2u);
  // Box (X - R, Y + R)-(X + R, Y - R), starting and ending at its corner.
  EXPECT_EQ(arcs[0].Args, (std::vector<int32_t>{74, 134, 134, 74, 134, 74, 134, 74}));
  EXPECT_EQ(arcs[1].Args, (std::vector<int32_t>{39974, 134, 40034, 74, 40034, 74, 40034, 74}));
}

TEST_F(DrawingTest, TrueScaleCircleRadiusIsTwoAndAHalfUnitsPerPlotUnit) {
  target = {TFitTarget::TKind::TrueScale};
  options.TrueWidths = false;
  options.ZoomWidth = true;
  plot.circles = {Circle(Prefix(1, 0, 0, 50), 1000, 1000, 100)};
  Paint();
  const auto arcs = Drawn("Arc");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].Args[2] - arcs[0].Args[0], 500);
  EXPECT_EQ(arcs[0].Pen.Width, 2);
  EXPECT_EQ(Drawn("SetMapMode").back().Args[0], MM_HIMETRIC);
}

TEST_F(DrawingTest, WedgeFromZeroToNinetyIsTheUpperRightQuarter) {
  plot.wedges = {Wedge(Prefix(2, 0, 1), 2000, 1000, 500, 0, 90)};
  Paint();
  const auto pies = Drawn("Pie");
  ASSERT_EQ(pies.size(), 1u);
  // Centre (204, 104), radius 50: from the ray to the right to the ray up.
  EXPECT_EQ(pies[0].Args, (std::vector<int32_t>{154, 154, 254, 54, 254, 104, 204, 54}));
  EXPECT_EQ(pies[0].Brush.Color, PenColor(2));
}

TEST_F(DrawingTest, TrueScaleWedgeKeepsItsQuarterWithYUpwards) {
  target = {TFitTarget::TKind::TrueScale};
  plot.wedges = {Wedge(Prefix(2, 0, 1), 2000, 1000, 100, 0, 90)};
  Paint();
  const auto pies = Drawn("Pie");
  ASSERT_EQ(pies.size(), 1u);
  const auto& a = pies[0].Args;
  const int32_t cx = (a[0] + a[2]) / 2, cy = (a[1] + a[3]) / 2;
  EXPECT_EQ(a[2] - a[0], 500);
  // On a device whose y grows upwards the end ray points to larger y.
  EXPECT_EQ(a[4], cx + 250);
  EXPECT_EQ(a[5], cy);
  EXPECT_EQ(a[6], cx);
  EXPECT_EQ(a[7], cy + 250);
}

TEST_F(DrawingTest, WedgeTurnsWithTheView) {
  plot.wedges = {Wedge(Prefix(2, 0, 1), 2000, 1000, 500, 0, 90)};
  plot.Extents(0, 0, 4000, 4000);
  transform.SetMapMode(mmAnisotropic);
  transform.SetRotation(90, plot.header, target);
  Repaint();
  const auto pies = Drawn("Pie");
  ASSERT_EQ(pies.size(), 1u);
  const auto& a = pies[0].Args;
  const int32_t cx = (a[0] + a[2]) / 2, cy = (a[1] + a[3]) / 2;
  // Turned a quarter: from straight up to the left.
  EXPECT_EQ(a[4], cx);
  EXPECT_LT(a[5], cy);
  EXPECT_LT(a[6], cx);
  EXPECT_EQ(a[7], cy);
}

// Pens as wide as the plot says at the drawing's scale, here 8 pixels to
// the millimetre, never under a pixel; wide ones with the plot's ends
// and joins.
TEST_F(DrawingTest, TrueWidthsAreThePlotsAtTheDrawingsScale) {
  struct TCase {
    const char* what;
    RecordPrefix prefix;
    int32_t width;
    std::optional<TLineShape> shape;
  };
  const auto prefix = [](uint8_t width, StrokeStyle style = {}) {
    RecordPrefix p = Prefix(3, 0, 0, width);
    p.style = style;
    return p;
  };
  const TLineShape plain{TLineEnd::leButt, TLineJoin::ljMitered, 5};
  const TCase cases[] = {
      {"2 mm", prefix(200), 16, plain},
      {"0.25 mm", prefix(25), 2, plain},
      {"0.1 mm is a pixel", prefix(10), 1, std::nullopt},
      {"no width is a pixel", prefix(0), 1, std::nullopt},
      {"5 mm beyond the width byte", prefix(255, {0, 0, 50}), 40, plain},
      {"round ends, beveled joins", prefix(200, {0x43, 0, 0}), 16,
       TLineShape{TLineEnd::leRound, TLineJoin::ljBeveled, 5}},
      {"a miter limit", prefix(200, {0x10, 12, 0}), 16, TLineShape{TLineEnd::leButt, TLineJoin::ljMiteredBeveled, 12}},
      {"thin pens have no shape", prefix(10, {0x33, 0, 0}), 1, std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    plot.lines = {Line(c.prefix, 0, 0, 1000, 0)};
    transform.FitWhole(plot.header, target);
    transform.ZoomToRect({4, 4, 204, 104});  // twice the scale: 8 pixels to the millimetre
    Canvas().Calls.clear();
    Repaint();
    const auto lines = Drawn("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Pen.Width, c.width);
    EXPECT_EQ(lines[0].Pen.Shape, c.shape);
  }
}

TEST_F(DrawingTest, TrueWidthsOfTheWidthTableAndOnTheTrueScaleGrid) {
  plot.lines = {Line(Prefix(3, 0, 0, 200), 0, 0, 1000, 0)};
  options.IndividualWidths = true;
  options.Pens.Widths[3] = 50;
  Paint();
  ASSERT_EQ(Drawn("LineTo").size(), 1u);
  EXPECT_EQ(Drawn("LineTo")[0].Pen.Width, 2);  // 0.5 mm at 4 pixels to the millimetre

  // 2 mm at 96 dots per inch: 7.6 pixels.
  options.IndividualWidths = false;
  target = {TFitTarget::TKind::TrueScale};
  Canvas().Calls.clear();
  Paint();
  ASSERT_EQ(Drawn("LineTo").size(), 1u);
  EXPECT_EQ(Drawn("LineTo")[0].Pen.Width, 8);
}

TEST_F(DrawingTest, PenWidthsFollowCorrectionTableAndZoomWithoutTrueWidths) {
  options.TrueWidths = false;
  options.WidthCorrection = 8;  // not what true widths would give at this scale
  plot.lines = {Line(Prefix(3, 0, 0, 25), 0, 0, 1000, 0), Line(Prefix(3, 0, 0, 100), 0, 100, 1000, 100)};
  Paint();
  auto lines = Drawn("LineTo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Pen.Width, 2);
  EXPECT_EQ(lines[1].Pen.Width, 8);
  EXPECT_FALSE(lines[1].Pen.Shape);

  options.IndividualWidths = true;
  options.Pens.Widths[3] = 50;
  Canvas().Calls.clear();
  Repaint();
  lines = Drawn("LineTo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Pen.Width, 4);
  EXPECT_EQ(lines[1].Pen.Width, 4);

  options.IndividualWidths = false;
  options.ZoomWidth = true;
  transform.ZoomToRect({4, 4, 204, 104});  // half the area each way: twice the scale
  Canvas().Calls.clear();
  Repaint();
  lines = Drawn("LineTo");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].Pen.Width, 4);
}

TEST_F(DrawingTest, TransparencyPassesDrawOpaqueRecordsFirst) {
  options.TransparencyPasses = true;
  plot.header.transparencyFlag = 1;
  plot.lines = {Line(Prefix(1, 0, 0, 25, 0), 0, 0, 1000, 0), Line(Prefix(2, 0, 0, 25, 1), 0, 100, 1000, 100)};
  Paint();
  const auto lines = Drawn("LineTo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Pen.Color, PenColor(2));
  EXPECT_EQ(lines[1].Pen.Color, PenColor(1));
}

// The printer's page: a 300 dpi sheet's printable area.
class BlackPrintTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    options.PrinterOutput = true;
    target = {TFitTarget::TKind::Page, {0, 0, 2400, 3300}};
  }
};

TEST_F(BlackPrintTest, PensAndFillsPrintBlackButPatternsInTheirLevelsColour) {
  options.BlackPrint = true;
  const RecordPrefix run = Prefix(4, 255, 50);
  plot.rects = {Rect(Prefix(3, 0, 1), 0, 0, 1000, 1000)};
  plot.lines = {Line(Prefix(2, 0), 0, 0, 1000, 0), Line(run, 0, 0, 1000, 0), Line(run, 1000, 0, 1000, 1000),
                Line(Prefix(4, 0), 1000, 1000, 0, 0)};
  Paint();
  const auto& calls = canvas.Calls;
  for (const TCanvasCall& call : calls) {
    if (call.Name == "LineTo" || call.Name == "Rectangle") {
      EXPECT_EQ(call.Pen.Color, clBlack) << call.Name;
    }
    if (call.Name == "Rectangle") {
      EXPECT_EQ(call.Brush.Color, clBlack);
    }
    if (call.Name == "Polygon") {
      EXPECT_EQ(call.Brush.Color, RGB(0, 128, 128));
      ASSERT_TRUE(call.Brush.Pattern);
      EXPECT_EQ(InkPixels(*call.Brush.Pattern, RGB(0, 128, 128)), 32);
    }
  }
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const TCanvasCall& c) { return c.Name == "Polygon"; }), 1);
}

TEST_F(BlackPrintTest, PrinterPatternColoursWithoutBlackPrint) {
  struct TCase {
    int32_t level;
    TColor color;
  };
  for (const TCase& c : {TCase{50, RGB(0, 128, 128)}, TCase{100, RGB(0, 0, 0)}, TCase{0, RGB(255, 255, 255)},
                         TCase{15, RGB(255, 255, 0)}, TCase{250, RGB(0, 0, 0)}}) {
    TCanvasState state(canvas, options, transform);
    state.SelectFill(2, 128, c.level);
    EXPECT_EQ(canvas.Brush.Color, c.color) << c.level;
  }
}

}  // namespace
}  // namespace nyplot
