// Pictures as a pen plotter draws them, measured in pixels: the stroke
// font's cells and sizes, pens as wide as the plot says, line ends, pen
// colours that keep their hue, in the PNG and as the SVG, PDF and WMF
// readers draw those files; and with each setting off, the picture the
// viewer drew before it had them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "convert_options.h"
#include "platform/metafile/emf_reader.h"
#include "platform/metafile/emf_records.h"
#include "platform/metafile/gdi_calls.h"
#include "plot_converter.h"
#include "scratch_files.h"
#include "view/strokes/pen_colour_contrast.h"

namespace nyplot {
namespace {

// A frame of 100 x 50 mm (4000 x 2000 units) in a picture of 808 x 408
// pixels: 800 x 400 inside the margins of 4, 8 pixels to the millimetre,
// 0.2 to the plot unit. Device x = 4 + x / 5, y = 404 - y / 5.
constexpr int kWidth = 808, kHeight = 408;
constexpr double kPixelsPerMm = 8;
// The formats whose pictures are measured, as their readers draw them.
const char* const kFormats[] = {"png", "svg", "pdf", "wmf"};
constexpr char kFrame[] = "IN;SP1;PW0.1;PU0,0;PD4000,0,4000,2000,0,2000,0,0;";

int DeviceX(int x) { return 4 + x / 5; }
int DeviceY(int y) { return 404 - y / 5; }

struct TBox {
  int Left = INT32_MAX, Top = INT32_MAX, Right = INT32_MIN, Bottom = INT32_MIN;
  bool Empty() const { return Right < Left; }
  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
};

// Drawn, however a reader smooths a thin line between two pixels.
bool Dark(QRgb pixel) { return qGray(pixel) < 200; }

// The dark pixels inside `area` (inside the frame: its lines stay out).
TBox InkIn(const QImage& image, QRect area, const std::function<bool(QRgb)>& ink = Dark) {
  TBox box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (ink(image.pixel(x, y))) {
        box.Left = std::min(box.Left, x), box.Right = std::max(box.Right, x);
        box.Top = std::min(box.Top, y), box.Bottom = std::max(box.Bottom, y);
      }
  return box;
}

// Where the frame landed: readers may draw the picture at a scale of their
// own (wmf2svg does), so places and lengths are taken from the frame.
struct TFrame {
  double Left = 4, Top = 4, Scale = 1;  // pixels per pixel of ours
  explicit TFrame(const QImage& image) {
    const TBox frame = InkIn(image, image.rect());
    if (frame.Empty()) return;
    Left = frame.Left, Top = frame.Top, Scale = (frame.Right - frame.Left) / 800.0;
  }
  double X(int plotX) const { return Left + plotX / 5.0 * Scale; }
  double Y(int plotY) const { return Top + (2000 - plotY) / 5.0 * Scale; }
  double Length(double ourPixels) const { return ourPixels * Scale; }
  // A band of rows across the frame's inside, around ours from `top` to
  // `bottom`.
  QRect Band(double top, double bottom) const {
    const int inset = static_cast<int>(std::ceil(4 * Scale));
    return QRect(QPoint(static_cast<int>(Left) + inset, static_cast<int>(top)),
                 QPoint(static_cast<int>(Left + 800 * Scale) - inset, static_cast<int>(bottom)));
  }
};

std::string Tool(const char* name) { return QStandardPaths::findExecutable(name).toStdString(); }

bool RunTool(const std::string& program, const QStringList& arguments) {
  QProcess process;
  process.start(QString::fromStdString(program), arguments);
  return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QImage Rendered(QSvgRenderer& renderer) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

class PlotterPicturesTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return dir_.File(name); }

  void Convert(const std::string& plot, const std::string& out, std::vector<std::string> extra = {}) {
    testing::WriteFile(File("plot.plt"), plot);
    std::vector<std::string> args = {File("plot.plt"), File(out), "--size",
                                     std::to_string(kWidth) + "x" + std::to_string(kHeight)};
    args.insert(args.end(), extra.begin(), extra.end());
    const TParsedOptions parsed = ParseConvertOptions(args);
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    ConvertPlot(*parsed.Options);
  }

  QImage Png(const std::string& plot, std::vector<std::string> extra = {}) {
    Convert(plot, "out.png", std::move(extra));
    return QImage(QString::fromStdString(File("out.png"))).convertToFormat(QImage::Format_RGB32);
  }

  // The plot as the reader of a format draws it; nothing, said so, when
  // the reader is not installed.
  std::optional<QImage> ReadBack(const std::string& plot, const std::string& format) {
    std::string missing;
    QImage image = AsReadBack(plot, format, missing);
    if (missing.empty()) return image;
    std::cout << "[ SKIPPED  ] " << format << ": " << missing << " is not installed\n";
    return std::nullopt;
  }

  QImage AsReadBack(const std::string& plot, const std::string& format, std::string& missing) {
    const std::string out = "out." + format;
    Convert(plot, out);
    if (format == "png") return QImage(QString::fromStdString(File(out))).convertToFormat(QImage::Format_RGB32);
    if (format == "svg") {
      QSvgRenderer renderer(QString::fromStdString(File(out)));
      return Rendered(renderer);
    }
    if (format == "pdf") {
      const std::string pdftoppm = Tool("pdftoppm");
      if (pdftoppm.empty()) return missing = "pdftoppm (Debian package poppler-utils)", QImage();
      if (!RunTool(pdftoppm, {"-r", "96", "-png", "-singlefile", QString::fromStdString(File(out)),
                              QString::fromStdString(File("pdf"))}))
        return QImage();
      return QImage(QString::fromStdString(File("pdf.png"))).convertToFormat(QImage::Format_RGB32);
    }
    const std::string wmf2svg = Tool("wmf2svg");
    if (wmf2svg.empty()) return missing = "wmf2svg (Debian package libwmf-bin)", QImage();
    if (!RunTool(wmf2svg, {"-o", QString::fromStdString(File("wmf.svg")), QString::fromStdString(File(out))}))
      return QImage();
    QSvgRenderer renderer(QString::fromStdString(File("wmf.svg")));
    return Rendered(renderer);
  }

 private:
  testing::TTempDir dir_;
};

// SI0.5,0.8: characters 5 mm wide and 8 mm high, a cell every 7.5 mm.
TEST_F(PlotterPicturesTest, EveryCharacterTakesItsCellWhatever) {
  const std::string plot = std::string(kFrame) + "SI0.5,0.8;PU400,1200;LBIIIIIIIIII\x03;PU400,300;LBWWWWWWWWWW\x03;" +
                           "PU400,1600;LBHH\x03;";
  for (const std::string format : kFormats) {
    SCOPED_TRACE(format);
    const std::optional<QImage> read = ReadBack(plot, format);
    if (!read) continue;
    const QImage& image = *read;
    const TFrame frame(image);
    const TBox narrow = InkIn(image, frame.Band(frame.Y(1200) - frame.Length(70), frame.Y(1200) + frame.Length(6)));
    const TBox wide = InkIn(image, frame.Band(frame.Y(300) - frame.Length(70), frame.Y(300) + frame.Length(6)));
    ASSERT_FALSE(narrow.Empty());
    ASSERT_FALSE(wide.Empty());
    // Ten I and ten W span the same cells: the same middle, and the W's
    // ink reaches half a character (2.5 mm) further on either side.
    EXPECT_NEAR(narrow.Left + narrow.Right, wide.Left + wide.Right, 3);
    EXPECT_NEAR(wide.Width() - narrow.Width(), frame.Length(5 * kPixelsPerMm), 3);
    // From the first I to the last, nine cells.
    EXPECT_NEAR(narrow.Width(), frame.Length(9 * 7.5 * kPixelsPerMm), 2);
  }
  const QImage image = Png(plot);
  // The capitals are the character height high and stand on the point.
  const TBox hh = InkIn(image, QRect(8, 8, 790, DeviceY(1600) - 8 + 4));
  EXPECT_NEAR(hh.Height(), 8 * kPixelsPerMm, 2);
  EXPECT_NEAR(hh.Bottom, DeviceY(1600), 1);
  // The second H's left stem is a cell to the right of the first's.
  std::vector<int> stems;
  for (int x = hh.Left; x <= hh.Right; ++x)
    if (Dark(image.pixel(x, hh.Top + hh.Height() / 4)) && !Dark(image.pixel(x - 1, hh.Top + hh.Height() / 4)))
      stems.push_back(x);
  ASSERT_EQ(stems.size(), 4u);
  EXPECT_NEAR(stems[2] - stems[0], 7.5 * kPixelsPerMm, 1);
  EXPECT_NEAR(stems[1] - stems[0], stems[3] - stems[2], 1);
}

// A 2 mm pen is 16 pixels thick at 8 pixels to the millimetre, and round
// ends reach half a width past butt ends: in the picture and as every
// reader of the other formats draws them.
TEST_F(PlotterPicturesTest, PensAreAsWideAsThePlotSaysInEveryFormat) {
  const std::string plot = std::string(kFrame) + "PW2;PU1000,1500;PD3000,1500;LA1,4;PU1000,500;PD3000,500;";
  for (const std::string format : kFormats) {
    SCOPED_TRACE(format);
    const std::optional<QImage> read = ReadBack(plot, format);
    if (!read) continue;
    const QImage& image = *read;
    ASSERT_FALSE(image.isNull());
    const TFrame frame(image);
    const TBox butt = InkIn(image, frame.Band(frame.Y(1500) - frame.Length(30), frame.Y(1500) + frame.Length(30)));
    const TBox round = InkIn(image, frame.Band(frame.Y(500) - frame.Length(30), frame.Y(500) + frame.Length(30)));
    // Readers place an edge within a pixel or two of ours.
    EXPECT_NEAR(butt.Height(), frame.Length(16), 1.5);
    EXPECT_NEAR(butt.Left, frame.X(1000), 2);
    EXPECT_NEAR(butt.Right, frame.X(3000), 2);
    EXPECT_NEAR(round.Height(), frame.Length(16), 1.5);
    EXPECT_NEAR(butt.Left - round.Left, frame.Length(8), 2);
    EXPECT_NEAR(round.Right - butt.Right, frame.Length(8), 2);
  }
}

// The runs of dark pixels along a row (or a column), as [first, last].
std::vector<std::pair<int, int>> DarkRuns(const QImage& image, int index, bool column) {
  std::vector<std::pair<int, int>> runs;
  const int length = column ? image.height() : image.width();
  for (int i = 0; i < length; ++i) {
    if (!Dark(column ? image.pixel(index, i) : image.pixel(i, index))) continue;
    if (runs.empty() || runs.back().second != i - 1)
      runs.emplace_back(i, i);
    else
      runs.back().second = i;
  }
  return runs;
}

// A 2 mm pen on the plot's edges puts 1 mm of ink beyond them: the picture
// holds it, each edge as thick as a line of the same pen in the middle,
// with paper all round; also where the plot is stretched to a picture of
// another shape and one axis drawn smaller than the pen is wide.
TEST_F(PlotterPicturesTest, WidePensOnThePlotsEdgesAreDrawnWhole) {
  const std::string plot = "IN;SP1;PW2;PU0,0;PD4000,0,4000,2000,0,2000,0,0;PU2000,0;PD2000,2000;PU0,1000;PD4000,1000;";
  const struct {
    const char* across;
    std::vector<std::string> options;
    bool column;
  } cases[] = {
      {"a row", {}, false},
      {"a column", {}, true},
      {"a column, stretched across", {"--aniso", "--size", "1608x108"}, true},
      {"a row, stretched upwards", {"--aniso", "--size", "208x808"}, false},
      {"a row, stretched and turned", {"--aniso", "--size", "208x1608", "--rotate", "90"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.across);
    const QImage image = Png(plot, c.options);
    ASSERT_FALSE(image.isNull());
    const int length = c.column ? image.height() : image.width();
    const auto runs = DarkRuns(image, (c.column ? image.width() : image.height()) / 4, c.column);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_GT(runs.front().first, 0);
    EXPECT_LT(runs.back().second, length - 1);
    const int middle = runs[1].second - runs[1].first + 1;
    if (c.options.empty()) {
      EXPECT_NEAR(middle, 16, 2);
    }
    EXPECT_NEAR(runs.front().second - runs.front().first + 1, middle, 1);
    EXPECT_NEAR(runs.back().second - runs.back().first + 1, middle, 1);
  }
}

// Enhanced metafiles have no reader here: theirs are the pens they make.
TEST_F(PlotterPicturesTest, EnhancedMetafilesMakeThePensThePlotShapes) {
  Convert(std::string(kFrame) + "PW2;PU1000,1500;PD3000,1500;LA1,4,2,5;PU1000,500;PD3000,500,3000,1000;", "out.emf");
  const TEmfSummary emf = ReadEmf(testing::ReadFile(File("out.emf")));
  ASSERT_TRUE(emf.Sound()) << emf.Error;
  const std::vector<TEmfSummary::TPenMade> wide = {{gdi::PS_GEOMETRIC | gdi::PS_ENDCAP_FLAT | gdi::PS_JOIN_MITER, 16},
                                                   {gdi::PS_GEOMETRIC | gdi::PS_ENDCAP_ROUND | gdi::PS_JOIN_BEVEL, 16}};
  std::vector<TEmfSummary::TPenMade> made;
  for (const TEmfSummary::TPenMade& pen : emf.Pens)
    if (pen.Style & gdi::PS_GEOMETRIC) made.push_back(pen);
  EXPECT_EQ(made, wide);
}

// Yellow and lime pens stay yellow and green: on white a darker shade that
// shows, on a dark desktop's background their own colour.
TEST_F(PlotterPicturesTest, PensKeepTheirHue) {
  const std::string plot =
      std::string(kFrame) + "PC2,255,255,0;PC3,0,255,0;PW2;SP2;PU500,1500;PD3500,1500;SP3;PU500,500;PD3500,500;";
  const QRgb dark = qRgb(30, 30, 30);
  const struct {
    const char* background;
    QRgb paper;
  } cases[] = {{"white", qRgb(255, 255, 255)}, {"#1e1e1e", dark}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.background);
    const QImage image = Png(plot, {"--background", c.background});
    const QRgb yellow = image.pixel(DeviceX(2000), DeviceY(1500));
    const QRgb lime = image.pixel(DeviceX(2000), DeviceY(500));
    const TColor paper = RGB(qRed(c.paper), qGreen(c.paper), qBlue(c.paper));
    for (const QRgb pen : {yellow, lime})
      EXPECT_GE(ContrastRatio(RGB(qRed(pen), qGreen(pen), qBlue(pen)), paper), kMinPenContrast);
    EXPECT_GT(qRed(yellow), 2 * qBlue(yellow) + 40);
    EXPECT_GT(qGreen(yellow), 2 * qBlue(yellow) + 40);
    EXPECT_GT(qGreen(lime), 2 * std::max(qRed(lime), qBlue(lime)) + 40);
    if (c.paper == dark) {
      EXPECT_EQ(yellow, qRgb(255, 255, 0));
      EXPECT_EQ(lime, qRgb(0, 255, 0));
    }
  }
}

// Pictures the viewer drew before it drew as a plotter (kept in
// tests/data/pictures): each setting turned off gives them again.
TEST_F(PlotterPicturesTest, EachSettingOffDrawsAsBefore) {
  const std::string folder = std::string(NYPLOT_SOURCE_DIR) + "/tests/data/pictures/";
  // Its thin pens' ink widened the fit of the labels' picture only a
  // little, but it did.
  const struct {
    const char* plot;
    std::vector<std::string> options;
  } cases[] = {{"outline_labels", {"--outline-font", "--hairlines"}}, {"wide_pens", {"--hairlines"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plot);
    const QImage before =
        QImage(QString::fromStdString(folder + c.plot + ".png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(before.isNull());
    const std::string plot = testing::ReadFile(folder + c.plot + ".plt");
    EXPECT_EQ(Png(plot, c.options), before);
    EXPECT_NE(Png(plot), before) << "drawn as a plotter draws it, the picture is another";
  }
}

}  // namespace
}  // namespace nyplot
