// Printing from the display's view: the hardcopy of the window, the page
// frames drawn over the plot, the page label and the plot information.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "drawing_test_support.h"
#include "platform/exceptions.h"
#include "platform/testing/fake_printer.h"
#include "view/print_job.h"
#include "view/strokes/pen_colour_contrast.h"

namespace nyplot::testing {
namespace {

std::vector<TCanvasCall> Named(const std::vector<TCanvasCall>& calls, const std::string& name) {
  std::vector<TCanvasCall> named;
  for (const TCanvasCall& call : calls)
    if (call.Name == name) named.push_back(call);
  return named;
}

// The lines a call list draws, as (x1, y1, x2, y2).
std::vector<std::array<int32_t, 4>> Segments(const std::vector<TCanvasCall>& calls) {
  std::vector<std::array<int32_t, 4>> segments;
  int32_t x = 0, y = 0;
  for (const TCanvasCall& call : calls) {
    if (call.Name == "LineTo") segments.push_back({x, y, call.Args[0], call.Args[1]});
    if (call.Name == "MoveTo" || call.Name == "LineTo") x = call.Args[0], y = call.Args[1];
  }
  return segments;
}

class HardcopyTest : public ViewDrawingTest {
 protected:
  // Pens a few pixels wide: the plot's coordinates alone are fitted, so
  // that the pixels below are the fit's own.
  void SetUp() override {
    ViewDrawingTest::SetUp();
    view->SetTrueWidths(false);
  }
  TScopedFakePrinter printer;  // 2400 x 3300 pixels: 2392 x 3292 inside the margins
};

TEST_F(HardcopyTest, TheWholePlotIsFittedOnOnePage) {
  plot.lines = {Line(Prefix(2, 0), 0, 0, 4000, 2000)};
  Paint();
  const std::string objectFile = view->FullName();
  EXPECT_EQ(view->Hardcopy(), TPrintResult::Printed);
  EXPECT_EQ(printer.JobsBegun, 1);
  ASSERT_EQ(printer.Pages.size(), 1u);
  // Width-limited at 2392 / 4000, centred as on the display: 1196 high
  // from row 2248 up.
  const auto lines = Named(printer.Pages[0], "LineTo");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Args, (std::vector<int32_t>{2396, 2248 - 1196}));
  EXPECT_EQ(lines[0].Pen.Color, view->PenColor(2));
  EXPECT_TRUE(view->PlotOpen());
  EXPECT_EQ(view->FullName(), objectFile);
  EXPECT_TRUE(FileExists(objectFile));
  EXPECT_DOUBLE_EQ(view->Transform().ScaleX(), 0.1);
}

TEST_F(HardcopyTest, AZoomedAndPannedViewPrintsItsWindowAndStaysAsItWas) {
  plot.lines = {Line(Prefix(2, 0), 1500, 1000, 2500, 1500)};
  Paint();
  // The plot's x 1000..2000, y 1000..1500, then moved right by 500.
  view->ZoomToRect({104, 54, 204, 104});
  view->Pan({200, 0});  // 500 plot units at 0.4
  view->PaintPlot();
  const double scaleX = view->Transform().ScaleX(), scaleY = view->Transform().ScaleY(), originX = view->Transform().OriginX();
  const int32_t offsetX = view->Transform().OffsetX(), offsetY = view->Transform().OffsetY();
  const double area = view->Transform().AreaWidth();

  EXPECT_EQ(view->Hardcopy(), TPrintResult::Printed);
  ASSERT_EQ(printer.Pages.size(), 1u);
  const auto& page = printer.Pages[0];
  const auto lines = Named(page, "LineTo");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Named(page, "MoveTo").at(0).Args, (std::vector<int32_t>{4, 2248}));
  EXPECT_EQ(lines[0].Args, (std::vector<int32_t>{2396, 2248 - 1196}));
  // The pen the display had selected is selected on the printer too.
  EXPECT_EQ(lines[0].Pen.Color, view->PenColor(2));

  EXPECT_DOUBLE_EQ(view->Transform().ScaleX(), scaleX);
  EXPECT_DOUBLE_EQ(view->Transform().ScaleY(), scaleY);
  EXPECT_DOUBLE_EQ(view->Transform().OriginX(), originX);
  EXPECT_DOUBLE_EQ(view->Transform().AreaWidth(), area);
  EXPECT_EQ(view->Transform().OffsetX(), offsetX);
  EXPECT_EQ(view->Transform().OffsetY(), offsetY);
  EXPECT_EQ(view->OutputCanvas(), &Canvas());
  EXPECT_FALSE(view->PaintBusy());
}

TEST_F(HardcopyTest, AnA0SheetAt600DotsPerInchIsFilledToItsFarEdge) {
  // 1189 x 841 mm in landscape: 28087 x 19866 pixels, within 16 bits.
  TScopedFakePrinter a0{19866, 28087, 600};
  a0.SetOrientation(TPrinterOrientation::poLandscape);
  plot.lines = {Line(Prefix(2, 0), 0, 0, 4000, 2000)};
  Paint();
  ASSERT_EQ(view->Hardcopy(), TPrintResult::Printed);
  ASSERT_EQ(a0.Pages.size(), 1u);
  // Width-limited and centred: the line ends 4 pixels before the page's
  // far edge.
  EXPECT_EQ(Segments(a0.Pages[0]), (std::vector<std::array<int32_t, 4>>{{4, 16953, 28083, 2914}}));
}

TEST_F(HardcopyTest, ALandscapePageKeepsThePlotsShape) {
  printer.SetOrientation(TPrinterOrientation::poLandscape);
  plot.Extents(0, 0, 2000, 2000);
  plot.lines = {Line(Prefix(1, 0), 0, 0, 2000, 2000)};
  Paint();
  ASSERT_EQ(view->Hardcopy(), TPrintResult::Printed);
  ASSERT_EQ(printer.Pages.size(), 1u);
  // Height-limited on 3292 x 2392: the square stays square, in the
  // page's middle.
  const auto segments = Segments(printer.Pages[0]);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0], (std::array<int32_t, 4>{454, 2396, 2846, 4}));
}

class PageFramesTest : public ViewDrawingTest {
 protected:
  // 203 x 290 mm pages in portrait.
  TScopedFakePrinter printer{2030, 2900, 254};

  void SetUp() override {
    ViewDrawingTest::SetUp();
    view->SetOptions(view->Options() + goGrid);
  }

  // A plot of widthMm x heightMm, the size the layout counts.
  void Size(int widthMm, int heightMm) {
    plot.Extents(0, 0, widthMm * 40, heightMm * 40);
    plot.header.widthMm = widthMm;
    plot.header.heightMm = heightMm;
  }
};

TEST_F(PageFramesTest, OnePageHasAllFourEdges) {
  // 100 x 50 mm at 0.1: one landscape page of 290 x 203 mm.
  Size(100, 50);
  Paint();
  EXPECT_EQ(Segments(Canvas().Calls), (std::vector<std::array<int32_t, 4>>{
                                          {1164, 4, 1164, 816}, {1164, 816, 4, 816}, {4, 816, 4, 4}, {4, 4, 1164, 4}}));
  for (const TCanvasCall& line : Drawn("LineTo")) {
    EXPECT_EQ(line.Pen.Style, TPenStyle::psDot);
    EXPECT_EQ(line.Pen.Color, view->PenColor(255));
  }
  EXPECT_EQ(Canvas().Pen.Style, TPenStyle::psSolid);
  EXPECT_EQ(view->Layout().Count(), 1);
  EXPECT_FALSE(view->PagedView());
}

// The outline is the view's, not the plot's: it stands out from a dark
// desktop's background, more than a plot's pen needs to.
TEST_F(PageFramesTest, TheOutlineShowsOnADarkBackground) {
  Size(100, 50);
  view->SetPenColor(255, RGB(90, 90, 90));
  view->SetBackgroundColor(RGB(30, 30, 30));
  Paint();
  ASSERT_FALSE(Drawn("LineTo").empty());
  for (const TCanvasCall& line : Drawn("LineTo")) EXPECT_GE(ContrastRatio(line.Pen.Color, RGB(30, 30, 30)), 3.0);
}

// A canvas that fails half way through the outline leaves the view as
// unpaged as it was: measuring for the printer must not take the screen's
// drawing for a paged one.
TEST_F(PageFramesTest, AFailingCanvasInTheOutlineLeavesTheViewUnpaged) {
  Size(100, 50);
  Canvas().FailAfter = 3;  // the map mode, the move and the first edge
  EXPECT_THROW(Paint(), EInOutError);
  ASSERT_EQ(Drawn("LineTo").size(), 1u);
  EXPECT_FALSE(view->PagedView());
}

TEST_F(PageFramesTest, TwoByTwoPagesDrawTheOutlineAndTheInnerCross) {
  // 400 x 400 mm at 0.0125, centred: 2 x 2 landscape pages.
  Size(400, 400);
  Paint();
  EXPECT_EQ(Segments(Canvas().Calls),
            (std::vector<std::array<int32_t, 4>>{{249, 4, 249, 105},
                                                 {249, 105, 104, 105},
                                                 {104, 105, 104, 4},
                                                 {104, 4, 249, 4},
                                                 {394, 4, 394, 105},
                                                 {394, 105, 104, 105},
                                                 {104, 4, 394, 4},
                                                 {249, 4, 249, 207},
                                                 {249, 207, 104, 207},
                                                 {104, 207, 104, 4},
                                                 {394, 4, 394, 207},
                                                 {394, 207, 104, 207}}));
}

// The pages begin at the corner of the plot's coordinates: inside the
// fitted drawing by the ink of a wide pen on its edges, and where true
// scale puts them, which that ink does not move.
TEST_F(PageFramesTest, ThePagesBeginAtTheCoordinatesWhereverTheInkReaches) {
  Size(100, 50);
  RecordPrefix wide = Prefix(1, 0, 0, 100);  // 1 mm: 20 units of ink beyond the edges
  wide.style.endsAndJoins = static_cast<uint8_t>(LineEnd::square);
  plot.lines = {Line(wide, 0, 0, 0, 2000), Line(wide, 0, 2000, 4000, 2000)};
  const auto corner = [this] {
    std::array<int32_t, 2> least{INT32_MAX, INT32_MAX};
    for (const TCanvasCall& line : Drawn("LineTo"))
      if (line.Pen.Style == TPenStyle::psDot)
        least = {std::min(least[0], line.Args[0]), std::min(least[1], line.Args[1])};
    return least;
  };
  Paint();
  const auto pixel = view->PixelAt({0, 2000});
  ASSERT_TRUE(pixel);
  EXPECT_GE(view->Transform().OriginX(), -21);
  EXPECT_LE(view->Transform().OriginX(), -19);
  EXPECT_NEAR(corner()[0], (*pixel)[0], 1);
  EXPECT_NEAR(corner()[1], (*pixel)[1], 1);

  view->SetOptions(view->Options() + goOrigScale + goScroll);
  Canvas().Calls.clear();
  view->PaintPlot();
  const auto inTrueScale = corner();
  ASSERT_NE(inTrueScale[0], INT32_MAX) << "true scale draws the frames too";
  view->SetTrueWidths(false);
  Canvas().Calls.clear();
  view->PaintPlot();
  EXPECT_EQ(corner(), inTrueScale);
}

TEST_F(PageFramesTest, NoFramesOnAZoomedOrTurnedViewOrOnThePrinter) {
  Size(100, 50);
  struct TCase {
    const char* what;
    void (*change)(TNyPlot& view);
  };
  const TCase cases[] = {
      {"zoomed", [](TNyPlot& view) { view.ZoomToRect({104, 54, 204, 104}); }},
      {"turned", [](TNyPlot& view) { view.SetRotation(90); }},
  };
  for (const TCase& c : cases) {
    Paint();
    c.change(*view);
    Canvas().Calls.clear();
    view->PaintPlot();
    EXPECT_TRUE(Drawn("LineTo").empty()) << c.what;
    view->ClosePlot();
    view->ZoomAll();
    view->SetRotation(0);
  }
  const std::string path = tmp.Path() + "plot.dat";
  plot.Write(path);
  TPrintSpec spec;
  spec.FileName = path;
  spec.Options = view->Options() + goPrint;
  EXPECT_EQ(PrintPlotFile("plot", spec), TPrintResult::Printed);
  ASSERT_EQ(printer.Pages.size(), 1u);
  EXPECT_TRUE(Named(printer.Pages[0], "LineTo").empty());
}

TEST_F(PageFramesTest, ThePageLabelIsUprightWhateverThePlotsLabelsDo) {
  TScopedFakePrinter labelPrinter;
  Size(100, 50);
  plot.labels = {Label(Prefix(1, 0), 100, 100, "turned", 900)};
  const std::string path = tmp.Path() + "plot.dat";
  plot.Write(path);
  TPrintSpec spec;
  spec.FileName = path;
  spec.Options = {goPrint, goOrigScale, goPageNums};
  spec.Render.StrokeFont = false;  // the plot's label turns the canvas's font
  ASSERT_EQ(PrintPlotFile("plot", spec), TPrintResult::Printed);
  ASSERT_EQ(labelPrinter.Pages.size(), 1u);
  const auto texts = Named(labelPrinter.Pages[0], "TextOut");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "turned");
  EXPECT_EQ(texts[0].Font.Escapement, 900);
  EXPECT_EQ(texts[1].Text, "Page[1,1]");
  EXPECT_EQ(texts[1].Font.Escapement, 0);
  EXPECT_EQ(texts[1].Font.Color, clBlack);
  EXPECT_EQ(labelPrinter.Canvas().Font.Escapement, 900);
}

TEST_F(PageFramesTest, PlotInformationIsMeasuredAtTheShrinkFactor) {
  Size(600, 200);
  plot.header.pensUsed[0] = 7;
  for (int pen : {1, 2, 7}) plot.header.pensUsed[pen] = 1;
  Paint();
  const std::optional<TPlotInfo> measured = view->GetPlotInfo();
  ASSERT_TRUE(measured);
  const TPlotInfo& info = *measured;
  EXPECT_EQ(info.widthMm, 600);
  EXPECT_EQ(info.heightMm, 200);
  EXPECT_EQ(info.xMax, 24000);
  EXPECT_EQ(info.pensUsed[0], 7);
  EXPECT_EQ(info.pensUsed[7], 1);
  EXPECT_EQ(info.pensUsed[3], 0);
  EXPECT_EQ(info.pagesRequired, 3);
  view->SetPrintScale(2);
  const std::optional<TPrintPageCount> count = view->GetPrintPageCount();
  ASSERT_TRUE(count);
  EXPECT_EQ(count->WidthMm, 600);
  EXPECT_EQ(count->Pages, 2);
  // The display goes on drawing as before.
  EXPECT_TRUE(view->PlotOpen());
  EXPECT_DOUBLE_EQ(view->Zoom(), 1);
}

}  // namespace
}  // namespace nyplot::testing
