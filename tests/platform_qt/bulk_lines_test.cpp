// Long stretches of plot lines that the renderer maps on the canvas's
// workers and hands to its picture in slices paint the picture that the
// same lines drawn one call at a time paint, byte for byte, whatever cuts
// the stretches: pen changes, dots, polygon runs, hidden pens, lines far
// beyond the picture, pens the painter draws.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <cstring>

#include "bulk_lines_plot.h"
#include "platform/picture.h"
#include "platform/picture_canvas.h"
#include "platform/qt/qt_bitmap.h"
#include "qt_drawing.h"
#include "view/palettes.h"
#include "view/plot_document.h"
#include "view/renderer.h"

namespace nyplot {
namespace {

struct TDrawingCase {
  const char* name;
  int32_t width, height;
  double zoom;       // 1: the whole plot
  double rotation;   // degrees
  bool trueWidths;
  bool transparencyPasses;
};

TRenderOptions OptionsOf(const TDrawingCase& c) {
  TRenderOptions options;
  options.Pens = FixedPalettes();
  options.TrueWidths = c.trueWidths;
  options.TransparencyPasses = c.transparencyPasses;
  options.HiddenPens.set(6);
  return options;
}

TViewTransform TransformOf(const TPlotDocument& document, const TDrawingCase& c) {
  TViewTransform transform;
  const TFitTarget target{TFitTarget::TKind::Display, {0, 0, c.width, c.height}};
  if (c.rotation != 0) transform.SetRotation(c.rotation, document.Header(), target);
  transform.SetZoom(c.zoom, document.Header(), target);
  return transform;
}

QImage Drawn(const TPlotDocument& document, const TDrawingCase& c, bool bulk) {
  const TRenderOptions options = OptionsOf(c);
  const TViewTransform transform = TransformOf(document, c);
  TQtBitmap bitmap;
  bitmap.SetSize(c.width, c.height, clWhite);
  bitmap.Canvas().OfferDirectLines(bulk);
  TRenderer(document, transform).Render(bitmap.Canvas(), options);
  return bitmap.Image().copy();
}

TEST(BulkLines, SlicesPaintWhatLinesOneByOnePaint) {
  const TPlotDocument document = TPlotDocument::FromBytes(testing::BulkLinesPlot(150'000, 3).Bytes());
  const TDrawingCase cases[] = {
      {"whole plot", 1181, 835, 1, 0, true, false},
      {"large picture, pens of a few pixels", 4000, 2828, 1, 0, true, false},
      {"hairlines", 1181, 835, 1, 0, false, false},
      {"zoomed in: most lines beyond the picture", 800, 600, 9, 0, true, false},
      {"turned", 1181, 835, 1, 30, true, false},
      {"transparent records first", 1181, 835, 1, 0, true, true},
  };
  for (const TDrawingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage oneByOne = Drawn(document, c, false), sliced = Drawn(document, c, true);
    ASSERT_EQ(oneByOne.size(), sliced.size());
    int differing = 0;
    for (int row = 0; row < sliced.height(); ++row) {
      const auto* a = reinterpret_cast<const uint32_t*>(oneByOne.constScanLine(row));
      const auto* b = reinterpret_cast<const uint32_t*>(sliced.constScanLine(row));
      for (int column = 0; column < sliced.width(); ++column) differing += a[column] != b[column];
    }
    EXPECT_EQ(differing, 0);
  }
}

// The converter's own picture canvas takes the slices into its pixels as
// the Qt canvas does, and hands what needs a painter to one.
TEST(BulkLines, TheConvertersPictureTakesTheSlicesAsTheQtPictureTakesLines) {
  const TPlotDocument document = TPlotDocument::FromBytes(testing::BulkLinesPlot(150'000, 3).Bytes());
  const TDrawingCase cases[] = {
      {"whole plot", 1181, 835, 1, 0, true, false},
      {"hairlines", 1181, 835, 1, 0, false, false},
      {"zoomed in", 800, 600, 9, 0, true, false},
      {"turned", 1181, 835, 1, 30, true, false},
  };
  for (const TDrawingCase& c : cases) {
    SCOPED_TRACE(c.name);
    TPicture picture(c.width, c.height);
    picture.Fill(clWhite);
    TPictureCanvas canvas([](const TPixelTarget& pixels) { return QtDrawing().PaintPicture(pixels); });
    canvas.Bind(picture.Pixels());
    TRenderer(document, TransformOf(document, c)).Render(canvas, OptionsOf(c));
    canvas.Unbind();
    const QImage expected = Drawn(document, c, false);
    int differingRows = 0;
    for (int32_t row = 0; row < c.height; ++row)
      differingRows += std::memcmp(picture.Rows().Row(row), expected.constScanLine(row), std::size_t(c.width) * 4) != 0;
    EXPECT_EQ(differingRows, 0);
  }
}

}  // namespace
}  // namespace nyplot
