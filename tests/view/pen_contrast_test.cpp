// Pens too close to the background: drawn in black on a light background
// and in white on a dark one, on screen; printing keeps the plot's colours.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "drawing_test_support.h"
#include "platform/testing/fake_printer.h"
#include "view/pen_contrast.h"
#include "view/print_job.h"

namespace nyplot::testing {
namespace {

constexpr TColor kWindowGrey = RGB(239, 239, 239);  // a light desktop's window colour

TEST(PenContrastTest, RatioRunsFromOneToTwentyOne) {
  EXPECT_NEAR(ContrastRatio(clBlack, clWhite), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(clWhite, clBlack), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(clRed, clRed), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(clRed, clWhite), 4.0, 0.01);
}

TEST(PenContrastTest, OnlyPensTooCloseToTheBackgroundChange) {
  struct TCase {
    TColor Pen, Background, Shown;
  };
  const std::vector<TCase> cases = {
      {clWhite, clWhite, clBlack},
      {clYellow, clWhite, clBlack},
      {RGB(235, 235, 235), clWhite, clBlack},  // the near-white of CAD drivers
      {clYellow, kWindowGrey, clBlack},
      {clWhite, kWindowGrey, clBlack},
      {clLime, kWindowGrey, clBlack},
      {clBlack, clBlack, clWhite},
      {RGB(20, 20, 20), clBlack, clWhite},
      {clLime, clWhite, clLime},
      {clAqua, clWhite, clAqua},
      {clSilver, clWhite, clSilver},
      {clRed, clWhite, clRed},
      {clNavy, clBlack, clNavy},
      {clWhite, clBlack, clWhite},
      {clBlack, clWhite, clBlack},
      // Mid grey: black stands out a little more than white.
      {RGB(128, 128, 128), RGB(128, 128, 128), clBlack},
      {clWhite, RGB(64, 64, 64), clWhite},
      // A system colour as background is not known here: nothing changes.
      {clWhite, 0x8000000F, clWhite},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(VisiblePenColor(c.Pen, c.Background), c.Shown) << std::hex << c.Pen << " on " << c.Background;
}

class PenContrastDrawingTest : public ViewDrawingTest {
 protected:
  void SetUp() override {
    ViewDrawingTest::SetUp();
    view->SetKeepPensVisible(true);
    PlotColours(clWhite);
    // A white line, a white filled rectangle, a white label and a red line.
    plot.lines = {Line(Prefix(1, 0), 0, 0, 1000, 0), Line(Prefix(2, 0), 0, 100, 1000, 100)};
    plot.rects = {Rect(Prefix(1, 0, 1), 0, 0, 1000, 1000)};
    plot.labels = {Label(Prefix(1, 0), 1000, 1000, "A")};
  }

  // The plot sets pen 1 to `first` and pen 2 to red, as PC does.
  void PlotColours(TColor first) {
    plot.header.penRed[0] = 1;
    plot.header.penGreen[0] = 2;
    const TColor pens[] = {first, clRed};
    for (int pen = 1; pen <= 2; ++pen) {
      plot.header.penRed[pen] = GetRValue(pens[pen - 1]);
      plot.header.penGreen[pen] = GetGValue(pens[pen - 1]);
      plot.header.penBlue[pen] = GetBValue(pens[pen - 1]);
    }
  }

  // Pen 1's line, fill and label in `first`; pen 2's red line unchanged.
  static void ExpectShown(const std::vector<TCanvasCall>& calls, TColor first) {
    std::vector<TColor> lines, fills, texts;
    for (const TCanvasCall& call : calls) {
      if (call.Name == "LineTo") lines.push_back(call.Pen.Color);
      if (call.Name == "Rectangle") fills.push_back(call.Brush.Color);
      if (call.Name == "TextOut") texts.push_back(call.Font.Color);
    }
    EXPECT_EQ(lines, (std::vector<TColor>{first, clRed}));
    EXPECT_EQ(fills, std::vector<TColor>{first});
    EXPECT_EQ(texts, std::vector<TColor>{first});
  }
};

TEST_F(PenContrastDrawingTest, WhitePensShowBlackOnWhite) {
  Paint();
  ExpectShown(Canvas().Calls, clBlack);
}

TEST_F(PenContrastDrawingTest, BlackPensShowWhiteOnBlack) {
  PlotColours(clBlack);
  view->SetBackgroundColor(clBlack);
  Paint();
  ExpectShown(Canvas().Calls, clWhite);
}

TEST_F(PenContrastDrawingTest, SwitchedOffThePlotsColoursStay) {
  view->SetKeepPensVisible(false);
  Paint();
  ExpectShown(Canvas().Calls, clWhite);
}

// Paper has rules of its own, in every way of printing.
TEST_F(PenContrastDrawingTest, PrintingKeepsThePlotsColours) {
  const std::string path = tmp.Path() + "plot.dat";
  plot.Write(path);
  const struct {
    const char* what;
    std::function<void()> print;
  } cases[] = {
      {"to scale",
       [&] {
         TPrintSpec spec;
         spec.FileName = path;
         spec.Options = TGraphOptions{goPrint, goOrigScale};
         ASSERT_EQ(PrintPlotFile("plot", spec), TPrintResult::Printed);
       }},
      {"hardcopy of the whole plot",
       [&] {
         Paint();
         ASSERT_EQ(view->Hardcopy(), TPrintResult::Printed);
       }},
      {"hardcopy of the zoomed window",
       [&] {
         Paint();
         view->ZoomToRect({0, 0, 408, 208});
         ASSERT_TRUE(view->Zoomed());
         ASSERT_EQ(view->Hardcopy(), TPrintResult::Printed);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TScopedFakePrinter printer{2400, 3300, 300};
    view = std::make_unique<TNyPlot>();
    view->SetDisplay(window.PaintBox.get());
    view->SetKeepPensVisible(true);
    view->SetBlackPrint(false);
    c.print();
    // A job of its own hands its pages over when it ends.
    std::vector<TCanvasCall> printed = printer.Canvas().Calls;
    for (const std::vector<TCanvasCall>& page : printer.Pages) printed.insert(printed.end(), page.begin(), page.end());
    ExpectShown(printed, clWhite);
  }
}

}  // namespace
}  // namespace nyplot::testing
