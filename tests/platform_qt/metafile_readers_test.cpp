// Our metafiles as independent readers see them: libwmf's wmf2svg for the
// old format, LibreOffice for the enhanced one. Each converted picture must
// show the drawing the PNG export shows: ink in the same place, of about
// the same amount. A reader that is not installed skips its test.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <filesystem>
#include <string>

#include "convert_options.h"
#include "platform/metafile/emf_reader.h"
#include "platform/metafile/wmf_reader.h"
#include "plot_converter.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

namespace fs = std::filesystem;

// Every kind of object: filled and outlined rectangles and wedges, a
// circle, a dashed line, a wide pen, a shaded polygon and labels.
constexpr char kEveryKind[] =
    "IN;SP1;PW0.35;PU1000,1000;PD5000,1000,5000,4000,1000,4000,1000,1000;"
    "SP2;PU1500,1500;RA2500,2500;PU3000,1500;EA4000,2500;"
    "SP3;PU6500,2500;WG1000,0,120;EW800,180,90;PU8500,2500;CI700;"
    "SP5;LT2;PU1000,5000;PD9000,5000;LT;PW1;PU1000,5500;PD9000,5500;PW0.35;"
    "PC4,200,30,30;SP4;FT10,50;PU6000,3500;PM0;PD6000,4500,7000,4500,7000,3500,6000,3500;PM2;FP;"
    "SP1;PU1000,300;SI0.4,0.6;LBEvery kind\x03;DI0,1;PU9500,1000;LBup\x03;";
// The same without wedges and with a solid polygon: libwmf's SVG output
// puts the end points of pies and arcs at the wrong place (relative to the
// corner, not the centre) and paints pattern brushes solid black, which
// LibreOffice, reading the same records, does not. With the shaded polygon
// the difference in ink depended on how the fonts of the machine fell.
constexpr char kEveryKindButWedges[] =
    "IN;SP1;PW0.35;PU1000,1000;PD5000,1000,5000,4000,1000,4000,1000,1000;"
    "SP2;PU1500,1500;RA2500,2500;PU3000,1500;EA4000,2500;"
    "SP3;PU8500,2500;CI700;"
    "SP5;LT2;PU1000,5000;PD9000,5000;LT;PW1;PU1000,5500;PD9000,5500;PW0.35;"
    "PC4,0,0,0;SP4;FT1;PU6000,3500;PM0;PD6000,4500,7000,4500,7000,3500,6000,3500;PM2;FP;"
    "SP1;PU1000,300;SI0.4,0.6;LBEvery kind\x03;DI0,1;PU9500,1000;LBup\x03;";

constexpr int kWidth = 504;
constexpr int kHeight = 267;

struct TInk {
  int Pixels = 0;
  QRect Box;
};

// Dark enough to be drawing, whatever a reader's smoothing adds around it.
TInk InkOf(const QImage& image) {
  TInk ink;
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 200) {
        ++ink.Pixels;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right >= 0) ink.Box = QRect(QPoint(left, top), QPoint(right, bottom));
  return ink;
}

std::string Tool(const char* name) { return QStandardPaths::findExecutable(name).toStdString(); }

bool RunTool(const std::string& program, const QStringList& arguments) {
  QProcess process;
  process.start(QString::fromStdString(program), arguments);
  return process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

class MetafileReadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteFile(File("every.plt"), kEveryKind);
    testing::WriteFile(File("nowedges.plt"), kEveryKindButWedges);
  }
  std::string File(const std::string& name) const { return dir_.File(name); }

  // A plot through nyconvert into `name`, at the window's size.
  void Convert(const std::string& plot, const std::string& name) {
    const TParsedOptions parsed =
        ParseConvertOptions({File(plot), File(name), "--size", std::to_string(kWidth) + "x" + std::to_string(kHeight)});
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    ConvertPlot(*parsed.Options);
  }

  TInk Reference(const std::string& plot) {
    Convert(plot, plot + ".png");
    return InkOf(QImage(QString::fromStdString(File(plot + ".png"))));
  }

  std::string Bytes(const std::string& name) const { return testing::ReadFile(File(name)); }

  static void Keep(const QImage& image, const char* name) {
    if (const char* folder = getenv("NYPLOT_KEEP_PICTURES")) image.save(QString(folder) + "/" + name);
  }

  static void ExpectSameDrawing(const TInk& reference, const TInk& converted) {
    ASSERT_GT(reference.Pixels, 500);
    // Readers smooth lines and place text by fonts of their own: the
    // amount of ink agrees within a third, its extent within a text's
    // height.
    EXPECT_NEAR(converted.Pixels, reference.Pixels, reference.Pixels / 3);
    EXPECT_NEAR(converted.Box.width(), reference.Box.width(), 16);
    EXPECT_NEAR(converted.Box.height(), reference.Box.height(), 16);
  }

  testing::TTempDir dir_;
};

TEST_F(MetafileReadersTest, LibwmfDrawsTheOldFormatAsWeDo) {
  const std::string wmf2svg = Tool("wmf2svg");
  if (wmf2svg.empty()) GTEST_SKIP() << "wmf2svg (Debian package libwmf-bin) is not installed";
  const TInk reference = Reference("nowedges.plt");
  Convert("nowedges.plt", "nowedges.wmf");
  const TWmfSummary summary = ReadPlaceableWmf(Bytes("nowedges.wmf"));
  ASSERT_TRUE(summary.Sound()) << summary.Error;
  ASSERT_TRUE(RunTool(wmf2svg, {"-o", QString::fromStdString(File("nowedges.svg")),
                                QString::fromStdString(File("nowedges.wmf"))}));
  QSvgRenderer renderer(QString::fromStdString(File("nowedges.svg")));
  ASSERT_TRUE(renderer.isValid());
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  Keep(image, "wmf2svg.png");
  const TInk converted = InkOf(image);
  ExpectSameDrawing(reference, converted);
  EXPECT_NEAR(converted.Box.left(), reference.Box.left(), 4);
  EXPECT_NEAR(converted.Box.top(), reference.Box.top(), 4);
}

TEST_F(MetafileReadersTest, LibreOfficeDrawsBothFormatsAsWeDo) {
  const std::string soffice = Tool("soffice");
  if (soffice.empty()) GTEST_SKIP() << "LibreOffice (Debian package libreoffice-draw-nogui) is not installed";
  const TInk reference = Reference("every.plt");
  for (const std::string name : {"every.emf", "every.wmf"}) {
    SCOPED_TRACE(name);
    Convert("every.plt", name);
    if (name.ends_with(".emf")) {
      const TEmfSummary summary = ReadEmf(Bytes(name));
      ASSERT_TRUE(summary.Sound()) << summary.Error;
    } else {
      const TWmfSummary summary = ReadPlaceableWmf(Bytes(name));
      ASSERT_TRUE(summary.Sound()) << summary.Error;
    }
    // A profile of its own: a LibreOffice the user runs is not disturbed.
    const QString profile = QString::fromStdString("-env:UserInstallation=file://" + File("profile"));
    const std::string folder = File(name + ".lo");
    ASSERT_TRUE(RunTool(soffice, {profile, "--headless", "--convert-to", "png", "--outdir",
                                  QString::fromStdString(folder), QString::fromStdString(File(name))}));
    const QImage page(QString::fromStdString(folder + "/every.png"));
    ASSERT_FALSE(page.isNull());
    Keep(page, name.ends_with(".emf") ? "libreoffice-emf.png" : "libreoffice-wmf.png");
    // LibreOffice puts the picture on a page at its size in millimetres.
    ExpectSameDrawing(reference, InkOf(page));
  }
}

}  // namespace
}  // namespace nyplot
