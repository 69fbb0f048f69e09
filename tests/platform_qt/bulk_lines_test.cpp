// Long stretches of plot lines that the renderer maps on the canvas's
// workers and hands to its picture in slices paint the picture that the
// same lines drawn one call at a time paint, byte for byte, whatever cuts
// the stretches: pen changes, dots, polygon runs, hidden pens, lines far
// beyond the picture, pens the painter draws.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <random>

#include "object_file_builder.h"
#include "platform/qt/qt_bitmap.h"
#include "view/palettes.h"
#include "view/plot_document.h"
#include "view/renderer.h"

namespace nyplot {
namespace {

// Polylines of short random steps, as a plot's drawing has them, in runs
// of one pen whose widths range from thin to wider than the picture takes
// straight; among them dots, jumps, dashed lines, lines to points far
// beyond any picture, points that map halfway between two pixels, and a
// filled polygon now and then.
testing::TObjectFileBuilder Plot(int records, unsigned seed) {
  testing::TObjectFileBuilder plot;
  plot.Extents(0, 0, 40000, 30000);
  std::mt19937 random(seed);
  const auto below = [&random](int limit) { return static_cast<int32_t>(random() % static_cast<unsigned>(limit)); };
  const uint8_t widths[] = {13, 25, 25, 35, 50, 120};
  RecordPrefix prefix{1, 0, 0, 0, 25, {}};
  int32_t x = 20000, y = 15000;
  for (int i = 0; i < records; ++i) {
    if (below(1500) == 0) {
      prefix.pen = static_cast<uint8_t>(1 + below(7));
      prefix.width = widths[below(6)];
      prefix.lineType = below(8) == 0 ? 2 : 0;  // now and then dashed
      prefix.transparency = static_cast<uint8_t>(below(2));
    }
    if (below(40000) == 0) {
      // A filled, edged square.
      RecordPrefix marker = prefix;
      marker.lineType = kPolygonMarkerMin | kPolygonEdged | kPolygonFilled;
      marker.fill = 1;
      const int32_t corners[][2] = {{x, y}, {x + 900, y}, {x + 900, y + 900}, {x, y + 900}, {x, y}};
      for (int c = 0; c < 4; ++c) {
        RecordPrefix edge = c == 3 ? prefix : marker;
        if (c == 3) edge.lineType = 0;
        plot.lines.push_back({edge, corners[c][0], corners[c][1], corners[c + 1][0], corners[c + 1][1]});
      }
      continue;
    }
    int32_t x2 = x + below(121) - 60, y2 = y + below(121) - 60;
    const int kind = below(400);
    if (kind == 0) {
      x2 = x, y2 = y;  // a dot
    } else if (kind == 1) {
      x2 = below(2) ? 1 << 30 : -(1 << 30);  // far beyond the picture
    } else if (kind == 2) {
      x = below(40000), y = below(30000);  // a jump: a new polyline
      x2 = x + 7, y2 = y;
    }
    plot.lines.push_back({prefix, x, y, x2, y2});
    // Lines that went far out come back where they left.
    if (kind != 1) x = std::clamp(x2, 0, 40000), y = std::clamp(y2, 0, 30000);
  }
  return plot;
}

struct TDrawingCase {
  const char* name;
  int32_t width, height;
  double zoom;       // 1: the whole plot
  double rotation;   // degrees
  bool trueWidths;
  bool transparencyPasses;
};

QImage Drawn(const TPlotDocument& document, const TDrawingCase& c, bool bulk) {
  TRenderOptions options;
  options.Pens = FixedPalettes();
  options.TrueWidths = c.trueWidths;
  options.TransparencyPasses = c.transparencyPasses;
  options.HiddenPens.set(6);
  TViewTransform transform;
  const TFitTarget target{TFitTarget::TKind::Display, {0, 0, c.width, c.height}};
  if (c.rotation != 0) transform.SetRotation(c.rotation, document.Header(), target);
  transform.SetZoom(c.zoom, document.Header(), target);
  TQtBitmap bitmap;
  bitmap.SetSize(c.width, c.height, clWhite);
  bitmap.Canvas().OfferDirectLines(bulk);
  TRenderer(document, transform).Render(bitmap.Canvas(), options);
  return bitmap.Image().copy();
}

TEST(BulkLines, SlicesPaintWhatLinesOneByOnePaint) {
  const TPlotDocument document = TPlotDocument::FromBytes(Plot(150'000, 3).Bytes());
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

}  // namespace
}  // namespace nyplot
