// Printing to scale on paper of any size, A0 included: every line lands
// where the true scale puts it, up to the page's far edge, whose 0.01 mm
// reach far beyond what 16 bits held. Lines and polygons that reach beyond
// the device range keep their direction.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "drawing_test_support.h"
#include "platform/testing/fake_printer.h"
#include "view/ny_plot.h"
#include "view/page_layout.h"
#include "view/print_job.h"

namespace nyplot {
namespace {

using testing::Line;
using testing::Prefix;
using testing::TObjectFileBuilder;
using testing::TTempDir;

constexpr int kUnitsPerMm = 40;
// 254 dots per inch: a pixel of the fake printer is 0.1 mm.
constexpr int kTenthMmDpi = 254;

struct TSegment {
  double X1, Y1, X2, Y2;
};

// What the pages of a job drew, in 0.01 mm to the right of and below the
// top left corner of the first page, the pages laid side by side as the
// layout cuts them.
struct TSheetDrawing {
  std::vector<TSegment> Segments;
};

TSheetDrawing Drawn(const TFakePrinter& printer, int pagesAcross, double pageWidth, double pageDepth) {
  TSheetDrawing drawing;
  for (std::size_t page = 0; page < printer.Pages.size(); ++page) {
    const double left = static_cast<double>(page % pagesAcross) * pageWidth;
    const double top = static_cast<double>(page / pagesAcross) * pageDepth;
    double x = 0, y = 0;
    for (const TCanvasCall& call : printer.Pages[page]) {
      if (call.Name != "MoveTo" && call.Name != "LineTo") continue;
      // Device y grows upwards from the page's top edge.
      const double nx = left + call.Args[0], ny = top - call.Args[1];
      if (call.Name == "LineTo") drawing.Segments.push_back({x, y, nx, ny});
      x = nx, y = ny;
    }
  }
  return drawing;
}

// The line through a and b, as the plot draws it on the sheets.
struct TTrueLine {
  double X1, Y1, X2, Y2;
  double Distance(double x, double y) const {
    const double dx = X2 - X1, dy = Y2 - Y1;
    return std::abs(dy * (x - X1) - dx * (y - Y1)) / std::hypot(dx, dy);
  }
  bool Holds(const TSegment& s) const { return Distance(s.X1, s.Y1) < 1.5 && Distance(s.X2, s.Y2) < 1.5; }
};

// Whether the segments on `line` cover it from `from` to `to` without a
// gap, measured along x, or along y for an upright line.
bool Covered(const std::vector<TSegment>& segments, const TTrueLine& line, double from, double to) {
  const bool upright = line.X1 == line.X2;
  std::vector<std::pair<double, double>> spans;
  for (const TSegment& s : segments) {
    if (!line.Holds(s)) continue;
    const double a = upright ? s.Y1 : s.X1, b = upright ? s.Y2 : s.X2;
    spans.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::sort(spans.begin(), spans.end());
  double reached = from;
  for (const auto& [a, b] : spans) {
    if (a > reached + 1.5) break;
    reached = std::max(reached, b);
  }
  return reached >= to - 1.5;
}

class PrintLargePageTest : public ::testing::Test {
 protected:
  TTempDir tmp;

  // A frame of widthMm x heightMm with a diagonal from its top left to its
  // bottom right corner.
  std::string FramePlot(int widthMm, int heightMm) {
    const int w = widthMm * kUnitsPerMm, h = heightMm * kUnitsPerMm;
    TObjectFileBuilder builder;
    builder.Extents(0, 0, w, h);
    builder.header.widthMm = widthMm;
    builder.header.heightMm = heightMm;
    const RecordPrefix pen = Prefix(1, 0);
    builder.lines = {Line(pen, 0, 0, w, 0), Line(pen, w, 0, w, h), Line(pen, w, h, 0, h), Line(pen, 0, h, 0, 0),
                     Line(pen, 0, h, w, 0)};
    const std::string path = tmp.Path() + "frame" + std::to_string(++plots_) + ".dat";
    builder.Write(path);
    return path;
  }

  // Measures first, as the main window does before its print dialog: that
  // chooses the orientation the job then prints in.
  static TPrintResult Print(const std::string& path, bool trueWidths) {
    EXPECT_TRUE(MeasurePlotFile(path, 1));
    return PrintPlotFile("plot", ToScale(path, trueWidths));
  }

  static TPrintSpec ToScale(const std::string& path, bool trueWidths) {
    TPrintSpec spec;
    spec.FileName = path;
    spec.Kind = 2;
    spec.Options = {goPrint, goOrigScale};
    spec.Render.TrueWidths = trueWidths;
    return spec;
  }

 private:
  int plots_ = 0;
};

TEST_F(PrintLargePageTest, EveryLineLandsWhereTheTrueScalePutsItUpToTheFarEdge) {
  using enum TPrinterOrientation;
  struct TCase {
    const char* paper;
    int pageWidthPx, pageHeightPx;  // portrait, tenths of a millimetre
    int widthMm, heightMm;          // the plot
    TPrinterOrientation orientation;
    int pagesAcross, pagesDown;
  };
  const TCase cases[] = {
      {"A4 landscape", 2100, 2970, 296, 209, poLandscape, 1, 1},
      {"A3 landscape", 2970, 4200, 419, 296, poLandscape, 1, 1},
      {"A3 portrait", 2970, 4200, 296, 419, poPortrait, 1, 1},
      {"A2 landscape", 4200, 5940, 593, 419, poLandscape, 1, 1},
      {"A1 landscape", 5940, 8410, 840, 593, poLandscape, 1, 1},
      {"A0 landscape", 8410, 11890, 1188, 840, poLandscape, 1, 1},
      // A line across several sheets keeps its direction on each.
      {"A4 landscape, a metre across", 2100, 2970, 1000, 200, poLandscape, 4, 1},
      {"A3 landscape, a metre across", 2970, 4200, 1000, 280, poLandscape, 3, 1},
  };
  // The frame's 0.25 mm pen puts 0.125 mm of ink beyond its coordinates
  // when it is drawn as wide as it is; a hairline puts none.
  for (const auto& [trueWidths, ink] : {std::pair{false, 0.0}, std::pair{true, 12.5}}) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(c.paper) + (trueWidths ? ", true widths" : ", hairlines"));
      TScopedFakePrinter printer{c.pageWidthPx, c.pageHeightPx, kTenthMmDpi};
      ASSERT_EQ(Print(FramePlot(c.widthMm, c.heightMm), trueWidths), TPrintResult::Printed);
      EXPECT_EQ(printer.JobOrientation, c.orientation);
      ASSERT_EQ(printer.Pages.size(), static_cast<std::size_t>(c.pagesAcross * c.pagesDown));
      const bool landscape = c.orientation == poLandscape;
      const double pageWidth = 10.0 * (landscape ? c.pageHeightPx : c.pageWidthPx);
      const double pageDepth = 10.0 * (landscape ? c.pageWidthPx : c.pageHeightPx);
      const TSheetDrawing drawing = Drawn(printer, c.pagesAcross, pageWidth, pageDepth);

      // 1 mm inside the first page, less the ink where the plot fills the
      // page to within that millimetre; 0.01 mm per 0.025 mm plot unit.
      const double spareAcross = c.pagesAcross * pageWidth - c.widthMm * 100.0;
      const double spareDown = c.pagesDown * pageDepth - c.heightMm * 100.0;
      const double left = std::min(100.0, spareAcross - ink), top = std::min(100.0, spareDown - ink);
      const double right = left + c.widthMm * 100.0, bottom = top + c.heightMm * 100.0;
      const TTrueLine edges[] = {{left, top, right, top},
                                 {right, top, right, bottom},
                                 {left, bottom, right, bottom},
                                 {left, top, left, bottom},
                                 {left, top, right, bottom}};
      for (const TSegment& s : drawing.Segments)
        EXPECT_TRUE(std::any_of(std::begin(edges), std::end(edges), [&](const TTrueLine& e) { return e.Holds(s); }))
            << "(" << s.X1 << ", " << s.Y1 << ") - (" << s.X2 << ", " << s.Y2 << ")";
      for (const TTrueLine& edge : edges) {
        const bool upright = edge.X1 == edge.X2;
        EXPECT_TRUE(Covered(drawing.Segments, edge, upright ? top : left, upright ? bottom : right))
            << "the line from (" << edge.X1 << ", " << edge.Y1 << ") to (" << edge.X2 << ", " << edge.Y2 << ")";
      }
      // A plot 1 mm smaller than the page ends where the page ends, its
      // ink included.
      if (c.pagesAcross == 1) {
        EXPECT_DOUBLE_EQ(right + ink, pageWidth);
      }
    }
  }
}

TEST_F(PrintLargePageTest, APlotThatFillsItsPagesStartsNearerTheEdgeInsteadOfLosingItsFarEdge) {
  struct TCase {
    double widthMm;  // the plot, on pages 290 mm wide
    bool trueWidths;
    int32_t left;  // where its left edge lands, 0.01 mm
  };
  // Its one line lies on its left edge: drawn as wide as its 0.25 mm pen,
  // 0.125 mm of ink lie beyond the edge.
  const TCase cases[] = {
      {200, false, 100},   // room to spare: the 1 mm inset
      {289, false, 100},   // the inset still fits: the far edge is the page's
      {289.5, false, 50},  // half of it fits
      {290, false, 0},     // none of it
      {290.75, false, 0},  // counted as one page all the same: 0.75 mm are lost
      {579.5, false, 50},  // the same on the last of two pages
      {289.5, true, 50},   // the ink on the left goes into what is left of the inset
      {290, true, 6},      // there is none left: the ink and the far edge lose alike
      {290.75, true, 0},   // more is lost on the far side than the ink takes
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.widthMm) + (c.trueWidths ? ", true widths" : ", hairlines"));
    // 290 x 203 mm printable in landscape.
    TScopedFakePrinter printer{2030, 2900, kTenthMmDpi};
    printer.SetOnlyOrientation(TPrinterOrientation::poLandscape);
    const int w = static_cast<int>(c.widthMm * kUnitsPerMm), h = 100 * kUnitsPerMm;
    TObjectFileBuilder builder;
    builder.Extents(0, 0, w, h);
    builder.header.widthMm = static_cast<int32_t>(c.widthMm);
    builder.header.heightMm = 100;
    builder.lines = {Line(Prefix(1, 0), 0, h / 2, 0, h)};
    const std::string path = tmp.Path() + "wide.dat";
    builder.Write(path);
    ASSERT_EQ(PrintPlotFile("plot", ToScale(path, c.trueWidths)), TPrintResult::Printed);
    const auto moves = printer.Pages.at(0);
    const auto line =
        std::find_if(moves.begin(), moves.end(), [](const TCanvasCall& call) { return call.Name == "MoveTo"; });
    ASSERT_NE(line, moves.end());
    EXPECT_EQ(line->Args[0], c.left);
    // The top edge keeps its inset: 100 mm of 203 leave room.
    EXPECT_EQ(line->Args[1], -100 - h / 2 * 5 / 2);
  }
}

// Ink wider than the pages, as a damaged plot's pen can ask for, is lost
// on both sides: the plot is never placed further in than the inset, nor
// before the page's edge.
TEST(PageInsetTest, InkWiderThanThePagesKeepsThePlotWithinTheInset) {
  TScopedFakePrinter printer{2030, 2900, kTenthMmDpi};
  printer.SetOnlyOrientation(TPrinterOrientation::poLandscape);
  ObjectHeader plot{};
  plot.xMax = 290 * kUnitsPerMm;
  plot.yMax = 203 * kUnitsPerMm;
  plot.widthMm = 290;
  plot.heightMm = 203;
  TViewTransform fitted;
  fitted.FitWhole(plot, {TFitTarget::TKind::TrueScale, {}, 1});
  constexpr double kFar = 1e12;
  const struct {
    const char* where;
    TInkReach ink;
  } cases[] = {{"before the plot", {kFar, 0, kFar, 0}},
               {"beyond it", {0, kFar, 0, kFar}},
               {"on every side", {kFar, kFar, kFar, kFar}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const TPageLayout layout = TPageLayout::OnPrinter(printer, plot, 1, c.ink);
    ASSERT_EQ(layout.Count(), 1);
    const TViewTransform page = layout.PageTransform(fitted, plot, 1);
    for (const int32_t offset : {page.OffsetX(), page.OffsetY()}) {
      EXPECT_GE(offset, 0);
      EXPECT_LE(offset, 100);
    }
  }
}

TEST(DeviceRangeTest, WhatReachesBeyondTheRangeIsCutWhereItLeavesIt) {
  constexpr double kMax = 2147483647;
  TPoint a, b;
  // From inside to far outside: cut at the range's end on the way, not
  // bent there.
  ASSERT_TRUE(TDeviceMapper::CutToDeviceRange(0, 0, 4 * kMax, 4e9, a, b));
  EXPECT_EQ(a, (TPoint{0, 0}));
  EXPECT_EQ(b, (TPoint{2147483647, 1000000000}));
  // Passing by outside: nothing.
  EXPECT_FALSE(TDeviceMapper::CutToDeviceRange(3e9, -5e9, 4e9, 3e9, a, b));
  // A triangle with a corner far outside keeps its two edges' directions.
  const std::vector<TPoint> cut = TDeviceMapper::CutToDeviceRange({{{0, 0}, {4 * kMax, 0}, {0, 1e9}}});
  EXPECT_EQ(cut, (std::vector<TPoint>{{0, 0}, {2147483647, 0}, {2147483647, 750000000}, {0, 1000000000}}));
  // What 16 bits held before is far inside.
  EXPECT_TRUE(TDeviceMapper::CutToDeviceRange(10000, 0, 110000, 10000, a, b));
  EXPECT_EQ(b, (TPoint{110000, 10000}));
}

}  // namespace
}  // namespace nyplot
