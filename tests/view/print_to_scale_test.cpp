// Printing to scale on the fake printer: the page layout and its
// orientation, the pages a range prints, what lands on each page, the
// shrink factor, cancelling and the printer's failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing_test_support.h"
#include "platform/exceptions.h"
#include "platform/testing/fake_printer.h"
#include "view/ny_plot.h"
#include "view/print_job.h"

namespace nyplot {
namespace {

using testing::Label;
using testing::Line;
using testing::Prefix;
using testing::TObjectFileBuilder;
using testing::TTempDir;

constexpr int kUnitsPerMm = 40;

// A printable page of 203 x 290 mm in portrait: 254 dots per inch make
// one pixel a tenth of a millimetre.
constexpr int kPageWidthPx = 2030;
constexpr int kPageHeightPx = 2900;
constexpr int kTenthMmDpi = 254;

class PrintToScaleTest : public ::testing::Test {
 protected:
  TTempDir tmp;

  // A plot of widthMm x heightMm from the origin, drawn as the lines given.
  std::string Plot(int widthMm, int heightMm, std::vector<LineRecord> lines = {}) {
    TObjectFileBuilder builder;
    builder.Extents(0, 0, widthMm * kUnitsPerMm, heightMm * kUnitsPerMm);
    builder.header.widthMm = widthMm;
    builder.header.heightMm = heightMm;
    builder.lines = std::move(lines);
    const std::string path = tmp.Path() + "plot" + std::to_string(++plots_) + ".dat";
    builder.Write(path);
    return path;
  }

  static TPrintSpec ToScale(const std::string& path, TGraphOptions extra = {}) {
    TPrintSpec spec;
    spec.FileName = path;
    spec.Kind = 2;
    spec.Options = TGraphOptions::FromByte(extra.Byte()) + goPrint + goOrigScale;
    return spec;
  }

 private:
  int plots_ = 0;
};

std::vector<std::string> PageLabels(const TFakePrinter& printer) {
  std::vector<std::string> labels;
  for (const auto& page : printer.Pages)
    for (const TCanvasCall& call : page)
      if (call.Name == "TextOut") labels.push_back(call.Text);
  return labels;
}

std::vector<TCanvasCall> CallsNamed(const std::vector<TCanvasCall>& page, const std::string& name) {
  std::vector<TCanvasCall> calls;
  for (const TCanvasCall& call : page)
    if (call.Name == name) calls.push_back(call);
  return calls;
}

TEST_F(PrintToScaleTest, MeasuringPicksTheOrientationThatNeedsFewerPages) {
  using enum TPrinterOrientation;
  struct TCase {
    int widthMm, heightMm;
    double scale;
    int pageWidthPx;
    uint16_t pages;
    TPrinterOrientation chosen;
  };
  const TCase cases[] = {
      // 2 x 1 either way: a tie goes to landscape.
      {300, 200, 1, kPageWidthPx, 2, poLandscape},
      // 1 x 1 in portrait against 1 x 2 in landscape.
      {180, 250, 1, kPageWidthPx, 1, poPortrait},
      // Up to a millimetre wider than the page is still one page wide.
      {204, 250, 1, 2032, 1, poPortrait},
      {205, 250, 1, 2032, 2, poLandscape},
      // Narrower and lower than a millimetre: one page.
      {0, 0, 1, kPageWidthPx, 1, poLandscape},
      // The shrink factor lays out the shrunk plot.
      {600, 200, 1, kPageWidthPx, 3, poLandscape},
      {600, 200, 2, kPageWidthPx, 2, poLandscape},
      {300, 200, 2, kPageWidthPx, 1, poLandscape},
  };
  for (const TCase& c : cases) {
    TScopedFakePrinter printer{c.pageWidthPx, kPageHeightPx, kTenthMmDpi};
    const std::optional<TPlotInfo> info = MeasurePlotFile(Plot(c.widthMm, c.heightMm), c.scale);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pagesRequired, c.pages) << c.widthMm << " x " << c.heightMm << " at 1:" << c.scale;
    EXPECT_EQ(printer.Orientation(), c.chosen) << c.widthMm << " x " << c.heightMm << " at 1:" << c.scale;
    EXPECT_EQ(info->widthMm, c.widthMm);
    EXPECT_EQ(printer.DeviceResets, 1);
    EXPECT_EQ(printer.JobsBegun, 0);
  }
}

TEST_F(PrintToScaleTest, AJobRunningInPortraitLaysOutPortraitOnly) {
  // 290 x 200 mm would fit one landscape page; the job began in portrait.
  TScopedFakePrinter printer{kPageWidthPx, kPageHeightPx, kTenthMmDpi};
  const std::string plot = Plot(290, 200);
  const std::optional<TPlotInfo> info = MeasurePlotFile(plot, 1);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pagesRequired, 1);
  printer.SetOrientation(TPrinterOrientation::poPortrait);
  EXPECT_EQ(PrintPlotFile("plot", ToScale(plot)), TPrintResult::Printed);
  EXPECT_EQ(printer.JobOrientation, TPrinterOrientation::poPortrait);
  EXPECT_EQ(printer.Pages.size(), 2u);
  EXPECT_EQ(printer.Orientation(), TPrinterOrientation::poPortrait);
}

TEST_F(PrintToScaleTest, PagesRunAlongTheRowsFromTheTopAndCarryTheirPlace) {
  struct TCase {
    int dpi;
    int32_t fontHeight, inset;
  };
  // The label keeps its size on printers of any resolution.
  for (const TCase c : {TCase{300, -36, 20}, TCase{600, -72, 40}}) {
    // 203.2 x 279.4 mm: a plot of 600 x 400 mm needs 3 x 2 pages.
    TScopedFakePrinter printer{2400 * c.dpi / 300, 3300 * c.dpi / 300, c.dpi};
    std::vector<TPrintProgress> reported;
    TPrintSpec spec = ToScale(Plot(600, 400), {goPageNums});
    spec.Progress = [&reported](const TPrintProgress& progress) {
      reported.push_back(progress);
      return true;
    };
    EXPECT_EQ(PrintPlotFile("plan", spec), TPrintResult::Printed);
    EXPECT_EQ(printer.JobTitle, "plan");
    EXPECT_EQ(printer.JobsEnded, 1);
    EXPECT_EQ(PageLabels(printer), (std::vector<std::string>{"Page[1,1]", "Page[2,1]", "Page[3,1]", "Page[1,2]",
                                                               "Page[2,2]", "Page[3,2]"}));
    const TCanvasCall label = CallsNamed(printer.Pages[3], "TextOut").at(0);
    EXPECT_EQ(label.Args, (std::vector<int32_t>{c.inset, c.inset}));
    EXPECT_EQ(label.Font.Height, c.fontHeight);
    ASSERT_EQ(reported.size(), 6u);
    EXPECT_EQ(reported[4].Page, 5);
    EXPECT_EQ(reported[4].Column, 1);
    EXPECT_EQ(reported[4].Row, 1);
    EXPECT_EQ(reported[4].FirstPage, 1);
    EXPECT_EQ(reported[4].LastPage, 6);
  }
}

TEST_F(PrintToScaleTest, ARangePrintsItsPagesOnly) {
  TScopedFakePrinter printer;
  const std::string plot = Plot(600, 400);
  TPrintSpec spec = ToScale(plot, {goPageNums});
  spec.FirstPage = 3;
  spec.LastPage = 4;
  EXPECT_EQ(PrintPlotFile("plot", spec), TPrintResult::Printed);
  // One new page between the two: both end up as pages of the job.
  EXPECT_EQ(PageLabels(printer), (std::vector<std::string>{"Page[3,1]", "Page[1,2]"}));
  EXPECT_EQ(printer.Pages.size(), 2u);
  EXPECT_EQ(printer.JobsEnded, 1);
}

TEST_F(PrintToScaleTest, NothingToPrintCostsNoSheet) {
  struct TCase {
    const char* what;
    TGraphOptions options;
    int32_t firstPage;
  };
  const TCase cases[] = {
      {"a range behind the last page", {goPrint, goOrigScale}, 7},
      {"a drawing without pages from page 2", {goPrint}, 2},
  };
  for (const TCase& c : cases) {
    TScopedFakePrinter printer;
    TPrintSpec spec = ToScale(Plot(600, 400));
    spec.Options = c.options;
    spec.FirstPage = c.firstPage;
    EXPECT_EQ(PrintPlotFile("plot", spec), TPrintResult::NothingPrinted) << c.what;
    EXPECT_EQ(printer.JobsAborted, 1) << c.what;
    EXPECT_EQ(printer.JobsEnded, 0) << c.what;
    EXPECT_FALSE(printer.Printing()) << c.what;
  }
}

TEST_F(PrintToScaleTest, AdjacentPagesMeetWithoutOverlapOrGap) {
  TScopedFakePrinter printer{kPageWidthPx, kPageHeightPx, kTenthMmDpi};
  printer.SetOrientation(TPrinterOrientation::poLandscape);
  // 300 x 200 mm in landscape (290 x 203 mm pages): two pages side by
  // side. A line along the whole width, a short one on the second page
  // only and one across the seam.
  const int width = 300 * kUnitsPerMm;
  const std::string plot = Plot(300, 200,
                                {Line(Prefix(1, 0), 0, 4000, width, 4000), Line(Prefix(1, 0), 11700, 2000, 11800, 2000),
                                 Line(Prefix(1, 0), 11500, 1000, 11700, 1000)});
  ASSERT_EQ(PrintPlotFile("plot", ToScale(plot)), TPrintResult::Printed);
  ASSERT_EQ(printer.Pages.size(), 2u);
  const auto first = CallsNamed(printer.Pages[0], "LineTo");
  const auto second = CallsNamed(printer.Pages[1], "LineTo");
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 3u);
  // The plot starts 1 mm inside the page; 0.01 mm per unit, y up from the
  // page's top edge, whose first row begins with the plot's top.
  const int32_t lineY = -100 - (8000 - 4000) * 5 / 2;
  EXPECT_EQ(first[0].Args, (std::vector<int32_t>{30100, lineY}));
  // The second page starts where the first one's printable width ends:
  // 290 mm of the plot further on.
  EXPECT_EQ(second[0].Args, (std::vector<int32_t>{(width - 11600) * 5 / 2 + 100, lineY}));
  EXPECT_EQ(second[1].Args, (std::vector<int32_t>{(11800 - 11600) * 5 / 2 + 100, -100 - 6000 * 5 / 2}));
  // Across the seam: on both pages, each device cuts its part.
  EXPECT_EQ(first[1].Args, (std::vector<int32_t>{11700 * 5 / 2 + 100, -100 - 7000 * 5 / 2}));
  EXPECT_EQ(second[2].Args, (std::vector<int32_t>{100 * 5 / 2 + 100, -100 - 7000 * 5 / 2}));
  for (const auto& page : printer.Pages) EXPECT_EQ(CallsNamed(page, "SetMapMode").at(0).Args[0], MM_HIMETRIC);
}

TEST_F(PrintToScaleTest, ShrinkFactorDrawsSmallerOnFewerPages) {
  TScopedFakePrinter printer{kPageWidthPx, kPageHeightPx, kTenthMmDpi};
  const std::string plot = Plot(300, 200, {Line(Prefix(1, 0), 0, 0, 12000, 0)});
  TPrintSpec spec = ToScale(plot);
  spec.Scale = 2;
  ASSERT_EQ(PrintPlotFile("plot", spec), TPrintResult::Printed);
  ASSERT_EQ(printer.Pages.size(), 1u);
  const auto lines = CallsNamed(printer.Pages[0], "LineTo");
  ASSERT_EQ(lines.size(), 1u);
  // 300 mm at 1:2 end 150 mm (plus the 1 mm margin) from the left.
  EXPECT_EQ(lines[0].Args, (std::vector<int32_t>{15100, -100 - 8000 * 5 / 4}));
}

TEST_F(PrintToScaleTest, CancellingAbandonsTheJob) {
  TScopedFakePrinter printer;
  std::vector<int32_t> pages;
  TPrintSpec spec = ToScale(Plot(600, 400));
  spec.Progress = [&pages](const TPrintProgress& progress) {
    pages.push_back(progress.Page);
    return progress.Page < 2;
  };
  EXPECT_EQ(PrintPlotFile("plot", spec), TPrintResult::Cancelled);
  EXPECT_EQ(pages, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(printer.JobsAborted, 1);
  EXPECT_EQ(printer.JobsEnded, 0);
}

TEST_F(PrintToScaleTest, PrinterFailuresReachTheCallerWithTheJobAbandoned) {
  {
    TScopedFakePrinter printer;
    printer.FailAtNewPage = 2;
    EXPECT_THROW(PrintPlotFile("plot", ToScale(Plot(600, 400))), EInOutError);
    EXPECT_EQ(printer.JobsAborted, 1);
    EXPECT_EQ(printer.JobsEnded, 0);
  }
  {
    TScopedFakePrinter printer;
    printer.FailBeginDoc = "The printer is out of order";
    EXPECT_THROW(PrintPlotFile("plot", ToScale(Plot(600, 400))), EInOutError);
    EXPECT_FALSE(printer.Printing());
  }
}

TEST_F(PrintToScaleTest, MeasuringReportsWhatItCannotMeasure) {
  TScopedFakePrinter printer;
  const std::string plot = Plot(300, 200);
  EXPECT_FALSE(MeasurePlotFile(tmp.Path() + "missing.dat", 1));
  EXPECT_FALSE(MeasurePlotFile(tmp.Path(), 1));
  printer.BeginDoc();
  EXPECT_FALSE(MeasurePlotFile(plot, 1));
  printer.EndDoc();
  EXPECT_FALSE(CountPrintPages(tmp.Path() + "missing.dat", 1));
  const std::optional<TPrintPageCount> count = CountPrintPages(plot, 1);
  ASSERT_TRUE(count);
  EXPECT_EQ(count->WidthMm, 300);
  EXPECT_EQ(count->HeightMm, 200);
  EXPECT_EQ(count->Pages, 2);
}

}  // namespace
}  // namespace nyplot
