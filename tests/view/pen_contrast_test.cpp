// Pens too close to the background: drawn darker on a light background
// and lighter on a dark one, in their own hue, on screen (lines, fills and
// labels alike); printing keeps the plot's colours.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "drawing_test_support.h"
#include "platform/testing/fake_printer.h"
#include "view/print_job.h"
#include "view/strokes/pen_colour_contrast.h"

namespace nyplot::testing {
namespace {

constexpr TColor kDarkTheme = RGB(30, 30, 30);

class PenContrastDrawingTest : public ViewDrawingTest {
 protected:
  void SetUp() override {
    ViewDrawingTest::SetUp();
    view->SetKeepPensVisible(true);
    // The label as text: its colour is the font's (the plotter font's
    // strokes are lines in the pen's colour).
    view->SetStrokeFont(false);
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

// Pens without a hue are the foreground colour; the others keep theirs.
TEST_F(PenContrastDrawingTest, PensShowInTheirHueOnAnyBackground) {
  struct TCase {
    const char* What;
    TColor Pen, Background;
    std::function<bool(TColor)> HueKept;  // of the colour drawn
  };
  const auto yellowish = [](TColor c) { return GetRValue(c) > 2 * GetBValue(c) && GetGValue(c) > 2 * GetBValue(c); };
  const auto greenish = [](TColor c) { return GetGValue(c) > 2 * GetRValue(c) && GetGValue(c) > 2 * GetBValue(c); };
  const auto is = [](TColor wanted) { return [wanted](TColor c) { return c == wanted; }; };
  const TCase cases[] = {
      {"white on white", clWhite, clWhite, is(clBlack)},
      {"black on black", clBlack, clBlack, is(clWhite)},
      {"black on a dark theme", clBlack, kDarkTheme, is(clWhite)},
      {"yellow on white", clYellow, clWhite, yellowish},
      {"lime on white", clLime, clWhite, greenish},
      {"yellow on a dark theme", clYellow, kDarkTheme, is(clYellow)},
      {"lime on a dark theme", clLime, kDarkTheme, is(clLime)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    PlotColours(c.Pen);
    view->SetBackgroundColor(c.Background);
    Canvas().Calls.clear();
    Paint();
    TColor shown = 0xFF000000;  // none drawn
    for (const TCanvasCall& call : Canvas().Calls)
      if (call.Name == "LineTo") {
        shown = call.Pen.Color;
        break;
      }
    EXPECT_TRUE(c.HueKept(shown)) << std::hex << shown;
    EXPECT_GE(ContrastRatio(shown, c.Background), kMinPenContrast);
    ExpectShown(Canvas().Calls, shown);
  }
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
         spec.Render.StrokeFont = false;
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
    view->SetStrokeFont(false);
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
