// Small plots drawn by the view onto a Qt bitmap, saved as PNG and checked
// pixel by pixel: the view's drawing and the canvas's semantics together.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstring>
#include <string>
#include <vector>

#include "nyplot/object_file.h"
#include "object_file_builder.h"
#include "platform/display.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_paint_box.h"
#include "platform/qt/qt_picture_rendering.h"
#include "scratch_files.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

class TImageDisplay final : public TDisplay {
 public:
  TImageDisplay(TDisplayKind kind, int width, int height) : TDisplay(kind), client_{0, 0, width, height} {}
  TRect ClientRect() const override { return client_; }
  TCanvas& Canvas() override { return bitmap_.Canvas(); }
  void Repaint() override {}

 private:
  TRect client_;
  TQtBitmap bitmap_;
};

RecordPrefix Prefix(uint8_t pen, uint8_t lineType, uint8_t fill) {
  return RecordPrefix{pen, lineType, fill, 0, 25, {}};
}

// A plot of 4000 x 3000 units on a 408 x 308 paint box: x = 4 + x / 10,
// y = 304 - y / 10 in pixels.
class PlotRenderingTest : public ::testing::Test {
 protected:
  TScopedQtGraphics graphics;
  testing::TTempDir dir;
  testing::TObjectFileBuilder plot;
  QImage picture;

  void SetUp() override { plot.Extents(0, 0, 4000, 3000); }

  std::string WritePlot() {
    const std::string path = dir.File("plot.dat");
    plot.Write(path);
    return path;
  }

  void Render() {
    const std::string file = WritePlot();
    TImageDisplay form(TDisplayKind::dkForm, 640, 480);
    TImageDisplay paintBox(TDisplayKind::dkPaintBox, 408, 308);
    TNyPlot view;
    view.SetKeepPensVisible(false);  // pen 2 is yellow on white here
    view.SetDisplay(&paintBox);
    view.SetFileName(file);
    view.RenderToBitmap();
    ASSERT_TRUE(view.PlotOpen());
    view.MemoryBitmap().SaveToFile(dir.File("plot.png"));
    picture = QImage(QString::fromStdString(dir.File("plot.png")));
    ASSERT_EQ(picture.size(), QSize(408, 308));
  }

  QColor Pixel(int x, int y) const { return picture.pixelColor(x, y); }
  int Count(QColor color, QRect area) const {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += picture.pixelColor(x, y) == color;
    return n;
  }
};

TEST_F(PlotRenderingTest, FilledSquareDashedLineAndWedgeQuarter) {
  plot.rects.push_back({Prefix(2, 0, 1), 200, 200, 1000, 1000});
  plot.wedges.push_back({Prefix(3, 0, 1), 3000, 800, 500, 0, 90});
  plot.lines.push_back({Prefix(1, 1, 0), 0, 1500, 4000, 1500});
  Render();
  // The square, device (24, 284)-(104, 204), filled in pen 2's yellow.
  EXPECT_EQ(Pixel(64, 244), QColor(255, 255, 0));
  EXPECT_EQ(Count(QColor(255, 255, 0), QRect(30, 210, 70, 70)), 70 * 70);
  EXPECT_EQ(Pixel(110, 244), QColor(Qt::white));
  // The dashed line on row 154: dashes and gaps.
  const int ink = Count(QColor(255, 0, 0), QRect(4, 154, 400, 1));
  EXPECT_GT(ink, 250);
  EXPECT_LT(ink, 350);
  // The wedge: centre (304, 224), radius 50, the upper right quarter.
  EXPECT_EQ(Pixel(329, 199), QColor(0, 255, 0));
  EXPECT_EQ(Pixel(279, 199), QColor(Qt::white));
  EXPECT_EQ(Pixel(329, 249), QColor(Qt::white));
  EXPECT_EQ(Pixel(279, 249), QColor(Qt::white));
}

TEST_F(PlotRenderingTest, PatternFillAtFiftyPercent) {
  const RecordPrefix run = Prefix(5, 128, 50);
  plot.lines = {{run, 1500, 2000, 2500, 2000},
                {run, 2500, 2000, 2500, 2800},
                {run, 2500, 2800, 1500, 2800},
                {Prefix(5, 0, 50), 1500, 2800, 0, 0}};
  Render();
  const QRect inside(164, 34, 80, 60);
  const int blue = Count(QColor(0, 0, 255), inside);
  EXPECT_EQ(blue, 80 * 60 / 2);
  EXPECT_EQ(blue + Count(QColor(Qt::white), inside), 80 * 60);
}

TEST_F(PlotRenderingTest, RotatedLabelStandsUpFromItsPoint) {
  LabelRecord label{};
  label.prefix = Prefix(1, 0, 0);
  label.origin = 3;  // the point is the top left corner of the text
  label.direction = 900;
  label.x = 3500;
  label.y = 1200;
  label.charWidth = 150;
  label.charHeight = 250;
  std::strcpy(label.text, "HHHH");
  plot.labels.push_back(label);
  Render();
  QRect ink;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelColor(x, y) != QColor(Qt::white)) ink |= QRect(x, y, 1, 1);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GT(ink.height(), ink.width());
  EXPECT_LE(ink.bottom(), 184);  // the point is the text's top left corner, turned
  EXPECT_GE(ink.left(), 354);
}

// The pictures saved as PNG, SVG and PDF and copied as PNG: a picture of
// the drawing as the view shows it, at its scale, not of the window
// around it. An isotropic view keeps the plot's shape; an anisotropic one
// stretches it as it does on the display.
class PictureExportTest : public ::testing::Test {
 protected:
  TScopedQtGraphics graphics;
  testing::TTempDir dir;
  // 900 x 840 mm with a circle as large as it fits, in a wide window.
  testing::TObjectFileBuilder plot;
  TImageDisplay paintBox{TDisplayKind::dkPaintBox, 1400, 930};
  TNyPlot view;

  void SetUp() override {
    plot.Extents(0, 0, 36000, 33600);
    plot.circles.push_back({Prefix(1, 0, 100), 18000, 16800, 16800});
    plot.Write(dir.File("plot.dat"));
    view.SetKeepPensVisible(false);
    view.SetDisplay(&paintBox);
    view.SetFileName(dir.File("plot.dat"));
    view.OpenPlot();
    ASSERT_TRUE(view.PlotOpen());
  }

  const TMetafile& Picture() {
    view.SetEnhancedMetafile(true);
    return view.RenderPicture();
  }

  static QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != QColor(Qt::white)) box |= QRect(x, y, 1, 1);
    return box;
  }

  // The size a picture file gives its page, from its text.
  static QSizeF PdfPage(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const int at = bytes.indexOf("/MediaBox [");
    EXPECT_GE(at, 0);
    const QList<QByteArray> box = bytes.mid(at + 11, 60).split(']').first().simplified().split(' ');
    return box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()) : QSizeF();
  }
  static QSizeF SvgSize(const QByteArray& svg) {
    const int at = svg.indexOf("viewBox=\"");
    EXPECT_GE(at, 0);
    const QList<QByteArray> box = svg.mid(at + 9, 60).split('"').first().simplified().split(' ');
    return box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()) : QSizeF();
  }
};

TEST_F(PictureExportTest, AnIsotropicViewsPicturesKeepThePlotsShape) {
  // At the view's scale the plot is 922 pixels high in the window's 922
  // inside its margins, and 988 wide; the margins go round it.
  const double shape = 36000.0 / 33600.0;
  const TMetafile& picture = Picture();
  const QImage image = RenderPictureImage(picture);
  EXPECT_NEAR(static_cast<double>(image.width() - 8) / (image.height() - 8), shape, 0.01)
      << image.width() << " x " << image.height();
  EXPECT_EQ(image.height(), 930);
  // The circle is round and fills the picture inside its margins.
  const QRect ink = InkBox(image);
  EXPECT_NEAR(ink.width(), ink.height(), 2);
  EXPECT_NEAR(ink.left(), image.width() - 1 - ink.right(), 3);

  const QSizeF svg = SvgSize(RenderPictureSvg(picture));
  EXPECT_NEAR(svg.width() / svg.height(), static_cast<double>(image.width()) / image.height(), 0.005);
  const std::string pdf = dir.File("picture.pdf");
  SavePicturePdf(picture, pdf);
  const QSizeF page = PdfPage(pdf);
  EXPECT_NEAR(page.width() / page.height(), static_cast<double>(image.width()) / image.height(), 0.005);
  // At the display's 96 pixels to the inch.
  EXPECT_NEAR(page.height(), 930 * 72.0 / 96, 1);
}

TEST_F(PictureExportTest, AnAnisotropicViewsPicturesStretchAsTheViewDoes) {
  // A diagonal across the plot, stretched over the window's area.
  plot.circles.clear();
  plot.lines.push_back({Prefix(1, 0, 100), 0, 0, 36000, 33600});
  plot.Write(dir.File("diagonal.dat"));
  view.SetMapMode(mmAnisotropic);
  view.SetFileName(dir.File("diagonal.dat"));
  view.OpenPlot();
  const QImage image = RenderPictureImage(Picture());
  EXPECT_EQ(image.size(), QSize(1400, 930));
  const QRect ink = InkBox(image);
  EXPECT_NEAR(ink.width(), 1392, 2);
  EXPECT_NEAR(ink.height(), 922, 2);
}

TEST_F(PlotRenderingTest, ActiveViewDrawsInThePaintBoxWidget) {
  plot.rects.push_back({Prefix(2, 0, 1), 200, 200, 1000, 1000});
  const std::string file = WritePlot();
  TImageDisplay form(TDisplayKind::dkForm, 640, 480);
  TQtPaintBox paintBox(nullptr);
  paintBox.Widget()->resize(408, 308);
  paintBox.Canvas().Brush.Color = clWhite;
  TNyPlot view;
  view.SetKeepPensVisible(false);  // pen 2 is yellow on white here
  view.SetDisplay(&paintBox);
  view.SetFileName(file);
  view.SetActive(true);
  ASSERT_TRUE(view.DisplayHooked());
  picture = paintBox.Widget()->grab().toImage();
  EXPECT_TRUE(view.PlotOpen());
  EXPECT_EQ(Pixel(64, 244), QColor(255, 255, 0));
  EXPECT_EQ(Pixel(200, 100), QColor(Qt::white));
}

}  // namespace
}  // namespace nyplot
