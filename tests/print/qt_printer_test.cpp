// The Qt printer as the PDF printer: plots printed through the view land
// in PDF files whose pages poppler reads back, at true size where the
// layout puts them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QPageLayout>
#include <QPageSize>
#include <cmath>
#include <string>
#include <vector>

#include "platform/exceptions.h"
#include "platform/qt/qt_printer.h"
#include "platform/units.h"
#include "print_test_support.h"
#include "scratch_files.h"
#include "view/ny_plot.h"
#include "view/print_job.h"

namespace nyplot {
namespace {

using testing::FileExists;
using testing::HasInk;
using testing::TScopedTmpDir;
using testing::TTempDir;

constexpr int kDpi = 100;  // for looking at the pages

int Pixels(double mm) { return static_cast<int>(std::lround(mm / kMmPerInch * kDpi)); }

class QtPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::HavePoppler()) GTEST_SKIP() << "poppler's tools are not installed (Debian package poppler-utils)";
    printer_.SelectQueue(TQtPrinter::kPdfPrinterName);
    printer_.QtPrinter().setPageSize(QPageSize(QPageSize::A4));
    SetPrinter(&printer_);
  }
  void TearDown() override { SetPrinter(nullptr); }

  std::string Plot(int widthMm, int heightMm) {
    return testing::WriteFramePlot(dir_.Path() + "plan.plt", widthMm, heightMm);
  }

  static TPrintSpec ToScale(const std::string& plot) {
    TPrintSpec spec = testing::ToScaleSpec(plot);
    spec.Options = spec.Options + goPageNums;
    spec.Render.WidthCorrection = 24;  // 0.25 mm pens: 6 pixels at 600 dpi
    return spec;
  }

  // The printable area's corner on the paper, in millimetres.
  QPointF PrintableCorner() const {
    return printer_.QtPrinter().pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
  }

  TTempDir dir_;
  TScopedTmpDir tmp_;  // where the interpreter leaves its object files
  TQtPrinter printer_;
};

TEST_F(QtPrinterTest, AMetreWidePlotPrintsAtTrueSizeAcrossLandscapeSheets) {
  const std::string plot = Plot(1000, 200);
  const std::optional<TPrintPageCount> count = CountPrintPages(plot, 1);
  ASSERT_TRUE(count);
  EXPECT_EQ(count->WidthMm, 1000);
  EXPECT_EQ(count->HeightMm, 200);
  // Four sheets of A4 across in landscape, against five in portrait.
  EXPECT_EQ(count->Pages, 4);
  EXPECT_EQ(printer_.Orientation(), TPrinterOrientation::poLandscape);

  const std::string pdf = dir_.Path() + "plan.pdf";
  printer_.SetOutputFile(pdf);
  ASSERT_EQ(PrintPlotFile("plan", ToScale(plot)), TPrintResult::Printed);

  const testing::TPdfInfo info = testing::ReadPdfInfo(pdf);
  EXPECT_EQ(info.Pages, 4);
  EXPECT_NEAR(info.PageSizePoints.width(), 841.9, 0.5);
  EXPECT_NEAR(info.PageSizePoints.height(), 595.3, 0.5);
  const std::string text = testing::PdfText(pdf);
  for (const char* label : {"Page[1,1]", "Page[2,1]", "Page[3,1]", "Page[4,1]"})
    EXPECT_NE(text.find(label), std::string::npos) << label << " in:\n" << text;

  // The frame's top and bottom edge on every sheet, 1 mm inside the
  // printable area and 200 mm apart; its left edge on the first sheet
  // and its right edge on the last, where 1000 mm end.
  const std::vector<QImage> sheets = testing::RenderPdf(pdf, kDpi);
  ASSERT_EQ(sheets.size(), 4u);
  const QPointF corner = PrintableCorner();
  const double pageMm = printer_.PageWidth() * kMmPerInch / printer_.PixelsPerInchX();
  const int top = Pixels(corner.y() + 1), bottom = Pixels(corner.y() + 201);
  const int left = Pixels(corner.x() + 1);
  const int inside = Pixels(corner.x() + 20);
  for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
    const QImage& page = sheets[sheet];
    EXPECT_TRUE(HasInk(page, inside - 2, top - 2, inside + 2, top + 2)) << "top edge on sheet " << sheet + 1;
    EXPECT_TRUE(HasInk(page, inside - 2, bottom - 2, inside + 2, bottom + 2)) << "bottom edge on sheet " << sheet + 1;
    EXPECT_FALSE(HasInk(page, inside - 2, top + 10, inside + 2, bottom - 10)) << "inside the frame on " << sheet + 1;
    EXPECT_EQ(HasInk(page, left - 2, top + 10, left + 2, bottom - 10), sheet == 0) << "left edge on " << sheet + 1;
  }
  const int right = Pixels(corner.x() + 1 + 1000 - 3 * pageMm);
  EXPECT_TRUE(HasInk(sheets[3], right - 2, top + 10, right + 2, bottom - 10));
  EXPECT_FALSE(HasInk(sheets[3], right + 5, top - 5, sheets[3].width(), bottom + 5));
}

TEST_F(QtPrinterTest, PaperWiderThan327MmShowsThePlotToItsFarEdge) {
  struct TCase {
    QPageSize::PageSizeId paper;
    int widthMm, heightMm;  // 1 mm narrower and lower than the printable area, rounded down
  };
  for (const TCase c : {TCase{QPageSize::A3, 412, 289}, TCase{QPageSize::A1, 833, 586}}) {
    SCOPED_TRACE(c.widthMm);
    printer_.QtPrinter().setPageSize(QPageSize(c.paper));
    const std::string plot = Plot(c.widthMm, c.heightMm);
    const std::optional<TPrintPageCount> count = CountPrintPages(plot, 1);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->Pages, 1);
    EXPECT_EQ(printer_.Orientation(), TPrinterOrientation::poLandscape);
    const std::string pdf = dir_.Path() + "wide.pdf";
    printer_.SetOutputFile(pdf);
    ASSERT_EQ(PrintPlotFile("wide", ToScale(plot)), TPrintResult::Printed);
    const std::vector<QImage> sheets = testing::RenderPdf(pdf, kDpi);
    ASSERT_EQ(sheets.size(), 1u);
    const QImage& sheet = sheets[0];
    const QPointF corner = PrintableCorner();
    const int left = Pixels(corner.x() + 1), right = Pixels(corner.x() + 1 + c.widthMm);
    const int top = Pixels(corner.y() + 1), bottom = Pixels(corner.y() + 1 + c.heightMm);
    // The frame's right and lower edges where the plot's size puts them,
    // and nothing held back at 327.67 mm or beyond the frame.
    EXPECT_TRUE(HasInk(sheet, right - 2, top + 10, right + 2, bottom - 10));
    EXPECT_TRUE(HasInk(sheet, left + 10, bottom - 2, right - 10, bottom + 2));
    EXPECT_TRUE(HasInk(sheet, right - 20, top - 2, right - 10, top + 2));
    const int squashed = Pixels(corner.x() + 327.67);
    EXPECT_FALSE(HasInk(sheet, squashed - 2, top + 10, squashed + 2, bottom - 10));
    EXPECT_FALSE(HasInk(sheet, right + 5, 0, sheet.width() - 1, sheet.height() - 1));
    EXPECT_FALSE(HasInk(sheet, 0, bottom + 5, right, sheet.height() - 1));
  }
}

TEST_F(QtPrinterTest, AHardcopyIsExactlyOneSheet) {
  const std::string pdf = dir_.Path() + "window.pdf";
  printer_.SetOutputFile(pdf);
  TNyPlot view;
  view.SetFileName(Plot(1000, 200));
  ASSERT_EQ(view.Hardcopy(), TPrintResult::Printed);
  EXPECT_EQ(testing::ReadPdfInfo(pdf).Pages, 1);
  const std::vector<QImage> sheets = testing::RenderPdf(pdf, kDpi);
  ASSERT_EQ(sheets.size(), 1u);
  // The frame fills the printable width.
  const QPointF corner = PrintableCorner();
  const int middle = sheets[0].height() / 2;
  EXPECT_TRUE(HasInk(sheets[0], Pixels(corner.x()) - 2, 0, Pixels(corner.x()) + 3, sheets[0].height()));
  EXPECT_FALSE(HasInk(sheets[0], Pixels(corner.x()) + 10, middle - 2, sheets[0].width() - Pixels(corner.x()) - 10,
                      middle + 2));
}

// The box around the ink of a page, in pixels.
QRect InkBox(const QImage& page) {
  QRect box;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

// A plot of another shape than the page leaves room on two sides, as
// much on each.
TEST_F(QtPrinterTest, AHardcopyCentresThePlotOnThePage) {
  struct TCase {
    int widthMm, heightMm;
  };
  for (const TCase c : {TCase{100, 250}, TCase{250, 100}}) {
    SCOPED_TRACE(std::to_string(c.widthMm) + " x " + std::to_string(c.heightMm));
    const std::string pdf = dir_.Path() + "centred.pdf";
    printer_.SetOutputFile(pdf);
    printer_.SetOrientation(TPrinterOrientation::poPortrait);
    TNyPlot view;
    view.SetFileName(Plot(c.widthMm, c.heightMm));
    ASSERT_EQ(view.Hardcopy(), TPrintResult::Printed);
    const std::vector<QImage> sheets = testing::RenderPdf(pdf, kDpi);
    ASSERT_EQ(sheets.size(), 1u);
    const QRect ink = InkBox(sheets[0]);
    ASSERT_FALSE(ink.isEmpty());
    const int left = ink.left(), right = sheets[0].width() - 1 - ink.right();
    const int top = ink.top(), bottom = sheets[0].height() - 1 - ink.bottom();
    // Within the paper's unequal printable margins, 2 mm at 100 dpi.
    EXPECT_NEAR(left, right, 8) << "ink from " << ink.left() << " to " << ink.right();
    EXPECT_NEAR(top, bottom, 8) << "ink from " << ink.top() << " to " << ink.bottom();
  }
}

TEST_F(QtPrinterTest, ThePdfPrinterNamesTheFileItCannotWrite) {
  printer_.SetOutputFile("");
  EXPECT_TRUE(printer_.PrintsToFile());
  try {
    printer_.BeginDoc();
    FAIL() << "a job began without a file";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message(), "No file was given for the PDF printer to write");
  }
  const std::string nowhere = dir_.Path() + "missing/plan.pdf";
  printer_.SetOutputFile(nowhere);
  try {
    printer_.BeginDoc();
    FAIL() << "a job began on " << nowhere;
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message(), "Cannot write the PDF file " + nowhere + ": No such file or directory");
  }
  // A named pipe without a reader is refused at once, not waited on.
  const std::string pipe = dir_.Path() + "pipe.pdf";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  printer_.SetOutputFile(pipe);
  try {
    printer_.BeginDoc();
    FAIL() << "a job began on " << pipe;
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message(), "Cannot write the PDF file " + pipe + ": it is not a plain file");
  }
  EXPECT_FALSE(printer_.Printing());
}

TEST_F(QtPrinterTest, ACancelledPrintLeavesNoFile) {
  const std::string pdf = dir_.Path() + "plan.pdf";
  printer_.SetOutputFile(pdf);
  TPrintSpec spec = ToScale(Plot(1000, 200));
  spec.Progress = [](const TPrintProgress& progress) { return progress.Page < 3; };
  EXPECT_EQ(PrintPlotFile("plan", spec), TPrintResult::Cancelled);
  EXPECT_FALSE(FileExists(pdf));
  EXPECT_FALSE(printer_.Printing());
  // The printer goes on printing afterwards.
  EXPECT_EQ(PrintPlotFile("plan", ToScale(Plot(100, 100))), TPrintResult::Printed);
  EXPECT_EQ(testing::ReadPdfInfo(pdf).Pages, 1);
}

}  // namespace
}  // namespace nyplot
