// nyconvert: its command line, and plots converted through the real
// interpreter into every format.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "convert_options.h"
#include "corpus.h"
#include "nyplot/object_file.h"
#include "platform/metafile/emf_reader.h"
#include "platform/metafile/wmf_reader.h"
#include "plot_converter.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

namespace fs = std::filesystem;

const std::string kHouse = std::string(NYPLOT_SOURCE_DIR) + "/samples/house.plt";

class ConvertTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return dir_.File(name); }

  TConvertOptions Options(const std::string& plot, const std::string& out, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {plot, File(out)};
    args.insert(args.end(), extra.begin(), extra.end());
    const TParsedOptions parsed = ParseConvertOptions(args);
    EXPECT_TRUE(parsed.Options) << parsed.Error;
    return parsed.Options.value_or(TConvertOptions{});
  }

  static int InkPixels(const QImage& image, QRgb background = qRgb(255, 255, 255)) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != background;
    return ink;
  }

 private:
  testing::TTempDir dir_;
};

TEST(ConvertOptionsTest, ReadsTheCommandLine) {
  const TParsedOptions parsed = ParseConvertOptions(
      {"a.plt", "b.SVG", "--size", "300x200", "--aniso", "--rotate", "270", "--background", "#102030"});
  ASSERT_TRUE(parsed.Options) << parsed.Error;
  EXPECT_EQ(parsed.Options->Format, TOutputFormat::Svg);
  EXPECT_EQ(parsed.Options->Width, 300);
  EXPECT_EQ(parsed.Options->Height, 200);
  EXPECT_TRUE(parsed.Options->Anisotropic);
  EXPECT_EQ(parsed.Options->Rotation, 270);
  EXPECT_EQ(parsed.Options->Background, RGB(0x10, 0x20, 0x30));
  EXPECT_FALSE(parsed.Options->ExactColors);
  EXPECT_TRUE(ParseConvertOptions({"a.plt", "b.png", "--exact-colors"}).Options->ExactColors);
  EXPECT_FALSE(parsed.Options->OutlineFont);
  EXPECT_FALSE(parsed.Options->Hairlines);
  const TParsedOptions plain = ParseConvertOptions({"a.plt", "b.png", "--outline-font", "--hairlines"});
  ASSERT_TRUE(plain.Options) << plain.Error;
  EXPECT_TRUE(plain.Options->OutlineFont);
  EXPECT_TRUE(plain.Options->Hairlines);

  const TParsedOptions defaults = ParseConvertOptions({"a.plt", "b.png"});
  ASSERT_TRUE(defaults.Options);
  EXPECT_EQ(defaults.Options->Width, 1024);
  EXPECT_EQ(defaults.Options->Height, 768);
  EXPECT_FALSE(defaults.Options->Anisotropic);
  EXPECT_EQ(defaults.Options->Background, clWhite);
  EXPECT_TRUE(ParseConvertOptions({"--help"}).Options->Help);
}

TEST(ConvertOptionsTest, RefusesWhatItCannotDo) {
  const std::vector<std::vector<std::string>> wrong = {
      {"a.plt"},
      {"a.plt", "b.png", "c.png"},
      {"a.plt", "b.gif"},
      {"a.plt", "b"},
      {"a.plt", "b.png", "--size", "0x10"},
      {"a.plt", "b.png", "--size", "100"},
      {"a.plt", "b.png", "--size"},
      {"a.plt", "b.png", "--rotate", "45"},
      {"a.plt", "b.png", "--background", "nocolour"},
      {"a.plt", "b.png", "--frobnicate"},
  };
  for (const auto& args : wrong) {
    const TParsedOptions parsed = ParseConvertOptions(args);
    EXPECT_FALSE(parsed.Options) << args.back();
    EXPECT_FALSE(parsed.Error.empty()) << args.back();
  }
}

TEST_F(ConvertTest, SampleBecomesEveryFormat) {
  ConvertPlot(Options(kHouse, "house.png"));
  const QImage png(QString::fromStdString(File("house.png")));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), QSize(1024, 768));
  EXPECT_GT(InkPixels(png), 2000);

  ConvertPlot(Options(kHouse, "house.bmp", {"--size", "300x200", "--background", "#000080"}));
  const QImage bmp(QString::fromStdString(File("house.bmp")));
  ASSERT_EQ(bmp.size(), QSize(300, 200));
  EXPECT_EQ(bmp.pixel(0, 0), qRgb(0, 0, 128));
  EXPECT_GT(InkPixels(bmp, qRgb(0, 0, 128)), 500);

  ConvertPlot(Options(kHouse, "house.svg"));
  QFile svg(QString::fromStdString(File("house.svg")));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));

  ConvertPlot(Options(kHouse, "house.pdf"));
  QFile pdf(QString::fromStdString(File("house.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.read(5), QByteArray("%PDF-"));
}

TEST_F(ConvertTest, MetafilesObjectFileAndLabels) {
  ConvertPlot(Options(kHouse, "house.emf", {"--size", "300x200"}));
  const TEmfSummary emf = ReadEmf(testing::ReadFile(File("house.emf")));
  ASSERT_TRUE(emf.Sound()) << emf.Error;
  EXPECT_EQ(emf.Bounds, (TRect{0, 0, 299, 199}));
  EXPECT_EQ(emf.Description, "house.plt");

  ConvertPlot(Options(kHouse, "house.wmf", {"--size", "300x200"}));
  const TWmfSummary wmf = ReadPlaceableWmf(testing::ReadFile(File("house.wmf")));
  ASSERT_TRUE(wmf.Sound()) << wmf.Error;
  EXPECT_EQ(wmf.BoundingBox, (TRect{0, 0, 300, 200}));

  ConvertPlot(Options(kHouse, "house.dat"));
  const std::string object = testing::ReadFile(File("house.dat"));
  ASSERT_GE(object.size(), sizeof(ObjectHeader));
  ObjectHeader header{};
  std::memcpy(&header, object.data(), sizeof header);
  EXPECT_EQ(object.size(), sizeof header + header.rectCount * sizeof(RectRecord) +
                               header.wedgeCount * sizeof(WedgeRecord) + header.circleCount * sizeof(CircleRecord) +
                               header.lineCount * sizeof(LineRecord) + header.labelCount * sizeof(LabelRecord));
  // An object file converts like the plot it came from.
  ConvertPlot(Options(File("house.dat"), "again.emf", {"--size", "300x200"}));
  EXPECT_TRUE(ReadEmf(testing::ReadFile(File("again.emf"))).Sound());

  ConvertPlot(Options(kHouse, "house.txt"));
  EXPECT_EQ(testing::ReadFile(File("house.txt")), "NyPlot sample house\r\n");
  // Labels come from plot files only.
  EXPECT_THROW(ConvertPlot(Options(File("house.dat"), "labels.txt")), EInOutError);
  EXPECT_FALSE(fs::exists(File("labels.txt")));
}

TEST_F(ConvertTest, RotationAndStretchChangeTheDrawing) {
  ConvertPlot(Options(kHouse, "upright.png", {"--size", "400x200"}));
  ConvertPlot(Options(kHouse, "turned.png", {"--size", "400x200", "--rotate", "90"}));
  ConvertPlot(Options(kHouse, "stretched.png", {"--size", "400x200", "--aniso"}));
  const QImage upright(QString::fromStdString(File("upright.png")));
  const QImage turned(QString::fromStdString(File("turned.png")));
  const QImage stretched(QString::fromStdString(File("stretched.png")));
  auto inkWidth = [](const QImage& image) {
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) left = std::min(left, x), right = std::max(right, x);
    return right - left;
  };
  EXPECT_GT(inkWidth(stretched), 350);
  EXPECT_LT(inkWidth(upright), 250);
  EXPECT_NE(upright, turned);
}

// A plot made for a black CAD screen draws in white: it shows black on the
// white picture unless the plot's own colours are asked for.
TEST_F(ConvertTest, WhitePensShowUnlessExactColoursAreAskedFor) {
  testing::WriteFile(File("white.plt"), "IN;PC1,255,255,255;SP1;PU0,0;PD4000,0,4000,4000,0,4000,0,0;");
  ConvertPlot(Options(File("white.plt"), "shown.png", {"--size", "200x200"}));
  ConvertPlot(Options(File("white.plt"), "exact.png", {"--size", "200x200", "--exact-colors"}));
  EXPECT_GT(InkPixels(QImage(QString::fromStdString(File("shown.png")))), 400);
  EXPECT_EQ(InkPixels(QImage(QString::fromStdString(File("exact.png")))), 0);
}

TEST_F(ConvertTest, MissingAndUnreadablePlotsFail) {
  EXPECT_THROW(ConvertPlot(Options(File("absent.plt"), "out.png")), EInOutError);
  testing::WriteFile(File("garbage.plt"), "this is no plot at all");
  EXPECT_THROW(ConvertPlot(Options(File("garbage.plt"), "out.png")), ENoDrawing);
  EXPECT_FALSE(fs::exists(File("out.png")));
  EXPECT_THROW(ConvertPlot(Options(kHouse, "no/such/folder/out.png")), EInOutError);
}

TEST_F(ConvertTest, EveryCorpusPlotConvertsToPngAndSvg) {
  const fs::path corpus = testing::CorpusFolder();
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no sample plots at " << corpus;
  int converted = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    try {
      ConvertPlot(Options(entry.path().string(), name + ".png"));
    } catch (const ENoDrawing& error) {
      // The interpreter's answer, not the converter's: said, not hidden.
      std::cout << "[ NOTE     ] " << error.what() << "\n";
      continue;
    }
    ConvertPlot(Options(entry.path().string(), name + ".svg"));
    EXPECT_FALSE(QImage(QString::fromStdString(File(name + ".png"))).isNull());
    EXPECT_GT(fs::file_size(File(name + ".svg")), 100u);
    ++converted;
  }
  EXPECT_GT(converted, 0);
}

}  // namespace
}  // namespace nyplot
