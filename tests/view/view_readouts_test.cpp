// What the window learns from the view beside the drawing: the plot point
// under the cursor, the zoom as a share of true size, measuring with
// snapping, the pens as layers and finding label texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "drawing_test_support.h"
#include "platform/testing/fake_printer.h"
#include "view/measurement.h"
#include "view/snap_index.h"

namespace nyplot {
namespace {

using testing::Circle;
using testing::Label;
using testing::Line;
using testing::Prefix;
using testing::Rect;

// The view of drawing_test_support.h: 4000 x 2000 units on 408 x 208
// pixels, device x = 4 + x / 10, y = 204 - y / 10, with pens a few pixels
// wide (the ink of wider ones would widen the fit).
class ReadoutTest : public testing::ViewDrawingTest {
 protected:
  void SetUp() override {
    testing::ViewDrawingTest::SetUp();
    view->SetTrueWidths(false);
  }
  TPoint Pixel(TPlotPoint point) {
    const auto pixel = view->PixelAt(point);
    EXPECT_TRUE(pixel);
    return {static_cast<int32_t>(std::lround((*pixel)[0])), static_cast<int32_t>(std::lround((*pixel)[1]))};
  }
  TPlotPoint PlotAt(TPoint pixel) {
    const auto position = view->PlotPositionAt(pixel);
    EXPECT_TRUE(position);
    return position ? position->Units : TPlotPoint{};
  }
  // The calls that drew in the colour of `pen`.
  static int DrawnIn(const std::vector<TCanvasCall>& calls, TColor color) {
    int count = 0;
    for (const TCanvasCall& call : calls)
      if ((call.Name == "LineTo" || call.Name == "Polygon" || call.Name == "TextOut") && call.Pen.Color == color)
        ++count;
    return count;
  }
};

TEST_F(ReadoutTest, TheCursorsPlotPointUnderEveryTurnAndMapping) {
  plot.lines = {Line(Prefix(1, 0), 0, 0, 4000, 2000)};
  Paint();
  EXPECT_EQ(PlotAt({4, 204}), (TPlotPoint{0, 0}));
  EXPECT_EQ(PlotAt({404, 4}), (TPlotPoint{4000, 2000}));
  const auto position = view->PlotPositionAt({204, 104});
  ASSERT_TRUE(position);
  EXPECT_EQ(position->Millimetres, (TPlotPoint{50, 25}));

  struct TCase {
    double turn;
    TMapmode mode;
  };
  for (const TCase& c : {TCase{90, mmIsotropic}, TCase{180, mmIsotropic}, TCase{270, mmIsotropic},
                         TCase{0, mmAnisotropic}, TCase{90, mmAnisotropic}}) {
    view->SetMapMode(c.mode);
    view->SetRotation(c.turn);
    view->ZoomAll();
    for (const TPlotPoint p : {TPlotPoint{0, 0}, TPlotPoint{4000, 0}, TPlotPoint{1000, 1500}}) {
      const TPlotPoint back = PlotAt(Pixel(p));
      // Within the half pixel the rounding to a pixel moves it.
      EXPECT_NEAR(back.X, p.X, 12) << c.turn << " " << c.mode;
      EXPECT_NEAR(back.Y, p.Y, 12) << c.turn << " " << c.mode;
    }
  }
}

TEST_F(ReadoutTest, TrueScaleMapsPixelsByTheScreensResolution) {
  TScopedFakePrinter printer;
  plot.lines = {Line(Prefix(1, 0), 0, 0, 4000, 2000)};
  view->SetMapMode(mmHiMetric);
  // 254 dots per inch: a pixel is a tenth of a millimetre, four units.
  view->SetDisplayPixelsPerInch(254, 254);
  Paint();
  ASSERT_TRUE(view->Transform().TrueScale());
  // The plot's top left corner lies a millimetre inside the window.
  EXPECT_EQ(PlotAt({10, 10}), (TPlotPoint{0, 2000}));
  EXPECT_EQ(PlotAt({110, 510}), (TPlotPoint{400, 0}));
  EXPECT_NEAR(view->ZoomPercent(), 100, 1e-9);
}

TEST_F(ReadoutTest, ZoomIsAShareOfTrueSizeAndCanBeSetSo) {
  plot.lines = {Line(Prefix(1, 0), 0, 0, 4000, 2000)};
  Paint();
  // 0.1 pixel per unit against 96 / 25.4 / 40 at true size.
  EXPECT_NEAR(view->ZoomPercent(), 0.1 / (96 / 25.4 / 40) * 100, 1e-9);
  EXPECT_EQ(view->PlotSizeMm(), (TPlotPoint{100, 50}));
  const TPlotPoint middle = PlotAt({204, 104});
  view->ZoomToPercent(200);
  EXPECT_NEAR(view->ZoomPercent(), 200, 2);
  EXPECT_NEAR(PlotAt({204, 104}).X, middle.X, 10) << "the middle stays where it was";
  EXPECT_NEAR(PlotAt({204, 104}).Y, middle.Y, 10);
  // About the cursor: the point under it stays there.
  for (const double factor : {2.0, 0.5, 1.25}) {
    const TPlotPoint under = PlotAt({100, 60});
    const double zoom = view->ZoomPercent();
    view->ZoomAt({100, 60}, factor);
    EXPECT_NEAR(view->ZoomPercent(), zoom * factor, zoom * factor * 0.01) << factor;
    EXPECT_NEAR(PlotAt({100, 60}).X, under.X, 1.5 / view->Transform().ScaleX()) << factor;
    EXPECT_NEAR(PlotAt({100, 60}).Y, under.Y, 1.5 / view->Transform().ScaleX()) << factor;
  }
}

TEST_F(ReadoutTest, MeasuringALineOfKnownLengthBetweenItsSnappedEnds) {
  plot.lines = {Line(Prefix(1, 0), 1000, 500, 3000, 1500)};
  Paint();
  // The cursor a few pixels off each end.
  const auto from = view->SnapAt({4 + 100 + 3, 204 - 50 - 2});
  const auto to = view->SnapAt({4 + 300 - 2, 204 - 150 + 4});
  ASSERT_TRUE(from && to);
  EXPECT_EQ(from->Kind, TSnapKind::LineEnd);
  const TMeasurement measured = Measure(from->Point, to->Point);
  EXPECT_NEAR(measured.Millimetres, std::hypot(50.0, 25.0), 0.1);
  EXPECT_NEAR(measured.Units, std::hypot(2000.0, 1000.0), 4);
  EXPECT_NEAR(measured.AngleDegrees, std::atan2(1.0, 2.0) * 180 / std::numbers::pi, 0.01);

  struct TCase {
    TPlotPoint to;
    double angle;
  };
  for (const TCase& c :
       {TCase{{10, 0}, 0}, TCase{{0, 10}, 90}, TCase{{-10, 0}, 180}, TCase{{0, -10}, -90}, TCase{{0, 0}, 0}})
    EXPECT_DOUBLE_EQ(Measure({0, 0}, c.to).AngleDegrees, c.angle) << c.to.X << "," << c.to.Y;
}

TEST_F(ReadoutTest, SnappingFindsAPointWithinTheRadiusOnTheScreenOnly) {
  plot.lines = {Line(Prefix(1, 0), 1000, 1000, 2000, 1000)};
  plot.rects = {Rect(Prefix(1, 0), 2500, 500, 3000, 900)};
  plot.circles = {Circle(Prefix(1, 0), 500, 500, 200)};
  Paint();
  struct TCase {
    const char* what;
    TPoint pixel;
    std::optional<TPlotPoint> found;
    TSnapKind kind;
  };
  const std::vector<TCase> cases = {
      {"a line end 5 pixels off", {104 + 3, 104 - 4}, TPlotPoint{1000, 1000}, TSnapKind::LineEnd},
      {"a line end 7 pixels off", {104 + 7, 104}, std::nullopt, TSnapKind::LineEnd},
      {"the middle of a line", {154, 104}, std::nullopt, TSnapKind::LineEnd},
      {"a rectangle's corner", {304 + 2, 114 + 1}, TPlotPoint{3000, 900}, TSnapKind::Corner},
      {"a circle's centre", {54, 154}, TPlotPoint{500, 500}, TSnapKind::Centre},
  };
  for (const TCase& c : cases) {
    const std::optional<TSnapPoint> snapped = view->SnapAt(c.pixel);
    ASSERT_EQ(snapped.has_value(), c.found.has_value()) << c.what;
    if (!snapped) continue;
    EXPECT_EQ(snapped->Point, *c.found) << c.what;
    EXPECT_EQ(snapped->Kind, c.kind) << c.what;
  }

  // Stretched, the screen's distance counts: 4 pixels up are 10 units
  // where 4 pixels across are 40.
  view->SetMapMode(mmAnisotropic);
  window.PaintBox->SetClientSize(408, 808);
  view->ZoomAll();
  const TPoint end = Pixel({1000, 1000});
  EXPECT_TRUE(view->SnapAt({end.X, end.Y - 5}));
  EXPECT_FALSE(view->SnapAt({end.X, end.Y - 7}));
  EXPECT_TRUE(view->SnapAt({end.X + 5, end.Y}));
  EXPECT_FALSE(view->SnapAt({end.X + 7, end.Y}));
}

TEST_F(ReadoutTest, TheNearestOfManyPointsIsFoundHoweverTheyLie) {
  // Points on a spiral, with one that lies on top of another.
  testing::TObjectFileBuilder many;
  for (int i = 0; i < 2000; ++i) {
    const double r = 10.0 * i, a = i * 0.37;
    const int x = static_cast<int>(r * std::cos(a)), y = static_cast<int>(r * std::sin(a));
    many.lines.push_back(Line(Prefix(1, 0), x, y, x + 7, y + 3));
  }
  const TPlotDocument document = TPlotDocument::FromBytes(many.Bytes());
  const TSnapIndex index(document);
  const TLinearMap turnedAndStretched{0, -0.5, 2, 0};
  for (const TPlotPoint at : {TPlotPoint{0, 0}, TPlotPoint{5000, -3000}, TPlotPoint{-12345, 777}}) {
    double best = INFINITY;
    for (const LineRecord& line : document.Lines())
      for (const auto& [x, y] : {std::pair{line.x1, line.y1}, std::pair{line.x2, line.y2}})
        best = std::min(best, std::hypot(-0.5 * (y - at.Y), 2 * (x - at.X)));
    const std::optional<TSnapPoint> found = index.Nearest(at, turnedAndStretched, 1e9);
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(std::hypot(-0.5 * (found->Point.Y - at.Y), 2 * (found->Point.X - at.X)), best);
    if (best > 0) {
      EXPECT_FALSE(index.Nearest(at, turnedAndStretched, best * 0.999));
    }
  }
}

TEST_F(ReadoutTest, PensAreListedWithTheirObjects) {
  plot.lines = {Line(Prefix(1, 0), 0, 0, 100, 100), Line(Prefix(1, 0), 100, 100, 200, 0),
                // A polygon of pen 3: one object of three records.
                Line(Prefix(3, kPolygonFilled | kPolygonEdged), 0, 0, 100, 0),
                Line(Prefix(3, kPolygonFilled | kPolygonEdged), 100, 0, 100, 100), Line(Prefix(3, 0), 100, 100, 0, 0)};
  plot.labels = {Label(Prefix(2, 0), 500, 500, "x")};
  plot.rects = {Rect(Prefix(2, 0), 0, 0, 10, 10)};
  Paint();
  view->SetPenWidth(2, 70);
  const std::vector<TPenUse> pens = view->PensInUse();
  ASSERT_EQ(pens.size(), 3u);
  EXPECT_EQ(pens[0].Pen, 1);
  EXPECT_EQ(pens[0].Objects, 2);
  EXPECT_EQ(pens[1].Pen, 2);
  EXPECT_EQ(pens[1].Objects, 2);
  EXPECT_EQ(pens[1].Width, 70);
  EXPECT_EQ(pens[1].Color, view->PenColor(2));
  EXPECT_EQ(pens[2].Pen, 3);
  EXPECT_EQ(pens[2].Objects, 1);
}

// What pen 0 draws in a colour of its own is a layer of its own, hidden
// apart from pen 1's, whose number its records carry.
TEST_F(ReadoutTest, PenZeroGivenAColourIsALayerOfItsOwn) {
  RecordPrefix zero = Prefix(1, 0);
  zero.style.endsAndJoins |= kPenZeroBit;
  plot.header.penZeroColour = kPenZeroColoured | 0x204060;
  plot.lines = {Line(Prefix(1, 0), 0, 0, 1000, 1000), Line(zero, 1000, 1000, 2000, 0), Line(zero, 2000, 0, 3000, 1000)};
  Paint();
  const std::vector<TPenUse> pens = view->PensInUse();
  ASSERT_EQ(pens.size(), 2u);
  EXPECT_EQ(pens[0].Pen, 0);
  EXPECT_EQ(pens[0].Objects, 2);
  EXPECT_EQ(pens[0].Color, RGB(0x20, 0x40, 0x60));
  EXPECT_EQ(pens[1].Pen, 1);
  EXPECT_EQ(pens[1].Objects, 1);
  const TColor one = view->PenColor(1), paper = RGB(0x20, 0x40, 0x60);
  ASSERT_EQ(DrawnIn(Canvas().Calls, paper), 2);
  view->SetPenHidden(0, true);
  Canvas().Calls.clear();
  view->PaintPlot();
  EXPECT_EQ(DrawnIn(Canvas().Calls, paper), 0);
  EXPECT_EQ(DrawnIn(Canvas().Calls, one), 1);
}

TEST_F(ReadoutTest, AHiddenPenIsLeftOutOfTheViewAndWithTheOptionOutOfExports) {
  TScopedFakePrinter printer;
  plot.lines = {Line(Prefix(1, 0), 0, 0, 1000, 1000),
                Line(Prefix(2, 0), 1000, 1000, 2000, 0),
                Line(Prefix(2, kPolygonFilled | kPolygonEdged), 0, 0, 500, 0),
                Line(Prefix(2, kPolygonFilled | kPolygonEdged), 500, 0, 500, 500),
                Line(Prefix(2, 0), 500, 500, 0, 0),
                Line(Prefix(1, 0), 2000, 0, 3000, 1000)};
  plot.labels = {Label(Prefix(2, 0), 500, 1500, "two")};
  Paint();
  const TColor one = view->PenColor(1), two = view->PenColor(2);
  ASSERT_NE(one, two);
  ASSERT_GT(DrawnIn(Canvas().Calls, two), 0);

  view->SetPenHidden(2, true);
  EXPECT_TRUE(view->Changed());
  Canvas().Calls.clear();
  view->PaintPlot();
  EXPECT_EQ(DrawnIn(Canvas().Calls, two), 0);
  EXPECT_EQ(DrawnIn(Canvas().Calls, one), 2);
  EXPECT_TRUE(Drawn("Polygon").empty());

  const auto exported = [this] {
    TRecordingCanvas picture;
    view->RenderPicture().DrawOn(picture, {0, 0});
    return picture.Calls;
  };
  const auto printed = [&printer, this] {
    TPrintSpec spec;
    spec.Options = {goPrint};
    spec.Render = view->PrintSettings();
    view->PrintToScale(spec, TPlotPagesChoice::Current);
    return printer.Pages.at(0);
  };
  const auto saved = [this] {
    const std::string file = tmp.Path() + "saved.dat";
    view->SaveDrawing(file);
    return TPlotDocument::FromBytes(testing::ReadFile(file));
  };
  const auto strokes = [](const std::vector<TCanvasCall>& page) {
    return std::count_if(page.begin(), page.end(),
                         [](const TCanvasCall& call) { return call.Name == "LineTo" || call.Name == "Polygon"; });
  };
  // Exports are the whole plot unless they are to show what is shown.
  EXPECT_GT(DrawnIn(exported(), two), 0);
  const auto wholePrint = strokes(printed());
  EXPECT_EQ(saved().Lines().size(), 6u);

  view->SetExportShown(true);
  EXPECT_EQ(DrawnIn(exported(), two), 0);
  EXPECT_EQ(DrawnIn(exported(), one), 2);
  EXPECT_EQ(strokes(printed()), 2);
  EXPECT_GT(wholePrint, 2);
  const TPlotDocument kept = saved();
  EXPECT_EQ(kept.Lines().size(), 2u);
  EXPECT_EQ(kept.Header().lineCount, 2);
  EXPECT_TRUE(kept.Labels().empty());

  view->ShowAllPens();
  EXPECT_FALSE(view->PenHidden(2));
  EXPECT_GT(DrawnIn(exported(), two), 0);
}

TEST_F(ReadoutTest, FindReturnsTheLabelsInOrderWithTheirBoxes) {
  plot.labels = {Label(Prefix(1, 0), 500, 500, "Pump A", 0, 110, 150, 1),
                 Label(Prefix(1, 0), 3000, 1000, "Valve", 0, 110, 150, 1),
                 Label(Prefix(1, 0), 3500, 200, "pump b", 900, 110, 150, 1),
                 Label(Prefix(1, 0), 100, 1800, "\xC9T\xC9", 0, 110, 150, 1)};
  Paint();
  const std::vector<TLabelHit> hits = view->FindLabels("PUMP");
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].Text, "Pump A");
  EXPECT_EQ(hits[1].Label, 2u);
  // Along the text from the label's point (origin 1: its lower left), as
  // high as its capitals; the second turned upwards.
  const TPlotBox& first = hits[0].Box;
  EXPECT_NEAR(first.Corners[0].X, 500, 1e-6);
  EXPECT_NEAR(first.Corners[0].Y, 500, 1e-6);
  EXPECT_NEAR(first.Corners[1].Y, 500, 1e-6);
  EXPECT_GT(first.Corners[1].X - 500, 5 * 1.5 * 79);  // six characters of about 80 units in 1.5-wide cells
  EXPECT_NEAR(first.Corners[3].Y - 500, 120, 1);      // 150 record units of height, 1.25 to a unit
  const TPlotBox& turned = hits[1].Box;
  EXPECT_NEAR(turned.Corners[1].X, 3500, 1e-6);
  EXPECT_GT(turned.Corners[1].Y, 200 + 5 * 1.5 * 79);
  EXPECT_LT(turned.Corners[3].X, 3500);

  EXPECT_EQ(view->FindLabels("été").size(), 1u) << "accented letters in either case";
  EXPECT_TRUE(view->FindLabels("").empty());
  EXPECT_TRUE(view->FindLabels("\xff").empty()) << "no UTF-8";
  EXPECT_TRUE(view->FindLabels("pump c").empty());
}

TEST_F(ReadoutTest, LabelTextsInTheDosCharacterSetAreFoundAsShown) {
  // "café" written on DOS: é is 0x82 in code page 437.
  plot.labels = {Label(Prefix(1, 0), 500, 500, "caf\x82", 0, 110, 150, 1)};
  Paint();
  EXPECT_TRUE(view->FindLabels("CAFÉ").empty());
  view->SetDosCharset(true);
  const std::vector<TLabelHit> hits = view->FindLabels("CAFÉ");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Text, "caf\xE9");
}

TEST_F(ReadoutTest, AFoundBoxIsBroughtIntoView) {
  plot.labels = {Label(Prefix(1, 0), 2500, 1700, "corner", 0, 110, 150, 1)};
  plot.lines = {Line(Prefix(1, 0), 0, 0, 4000, 2000)};
  Paint();
  const TPlotBox box = view->FindLabels("corner").at(0).Box;
  EXPECT_FALSE(view->BringIntoView(box)) << "in view already";

  // Zoomed into the lower left corner: the label is out of sight.
  view->ZoomToRect({4, 104, 104, 204});
  const auto inWindow = [this](const TPlotBox& b) {
    for (const TPlotPoint& corner : b.Corners) {
      const TPoint pixel = Pixel(corner);
      if (pixel.X < 0 || pixel.X > 408 || pixel.Y < 0 || pixel.Y > 208) return false;
    }
    return true;
  };
  ASSERT_FALSE(inWindow(box));
  const double scale = view->Transform().ScaleX();
  EXPECT_TRUE(view->BringIntoView(box));
  EXPECT_TRUE(inWindow(box));
  EXPECT_EQ(view->Transform().ScaleX(), scale) << "it fits: only moved";
  const TPoint middle = Pixel({(box.Min().X + box.Max().X) / 2, (box.Min().Y + box.Max().Y) / 2});
  EXPECT_NEAR(middle.X, 204, 2);
  EXPECT_NEAR(middle.Y, 104, 2);

  // Zoomed in further than the box is large: zoomed out until it fits.
  view->ZoomToRect({0, 0, 20, 10});
  EXPECT_TRUE(view->BringIntoView(box));
  EXPECT_TRUE(inWindow(box));
  EXPECT_LT(view->Transform().ScaleX(), scale * 10);
}

}  // namespace
}  // namespace nyplot
