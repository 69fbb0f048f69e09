// Records for drawing tests; the renderer, and a view, drawing on a 408 x
// 208 paint box whose plot of 4000 x 2000 units maps at 0.1: device x =
// 4 + x / 10, y = 204 - y / 10.
#ifndef NYPLOT_TESTS_VIEW_DRAWING_TEST_SUPPORT_H
#define NYPLOT_TESTS_VIEW_DRAWING_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "view/ny_plot.h"
#include "view/palettes.h"
#include "view/renderer.h"
#include "view_test_support.h"

namespace nyplot::testing {

inline RecordPrefix Prefix(uint8_t pen, uint8_t lineType, uint8_t fill = 0, uint8_t width = 25,
                           uint8_t transparency = 0) {
  return RecordPrefix{pen, lineType, fill, transparency, width, {}};
}

inline LineRecord Line(RecordPrefix prefix, int x1, int y1, int x2, int y2) { return {prefix, x1, y1, x2, y2}; }
inline RectRecord Rect(RecordPrefix prefix, int x1, int y1, int x2, int y2) { return {prefix, x1, y1, x2, y2}; }
inline CircleRecord Circle(RecordPrefix prefix, int x, int y, int r) { return {prefix, x, y, r}; }
inline WedgeRecord Wedge(RecordPrefix prefix, int x, int y, int r, int a1, int a2) { return {prefix, x, y, r, a1, a2}; }
inline LabelRecord Label(RecordPrefix prefix, int x, int y, const std::string& text, int direction = 0,
                         int charWidth = 100, int charHeight = 150, int origin = 3) {
  LabelRecord label{};
  label.prefix = prefix;
  label.origin = origin;  // 3: the point is the text's top left corner
  label.direction = direction;
  label.x = x;
  label.y = y;
  label.charWidth = charWidth;
  label.charHeight = charHeight;
  std::strncpy(label.text, text.c_str(), sizeof label.text - 1);
  return label;
}

// The renderer on its own: a document made of `plot`, fitted by `transform`
// into `target`, drawn with `options` onto a recording canvas.
class DrawingTest : public ::testing::Test {
 protected:
  TObjectFileBuilder plot;
  TRenderOptions options;
  TViewTransform transform;
  TFitTarget target{TFitTarget::TKind::Display, {0, 0, 408, 208}};
  TRecordingCanvas canvas{TRect{0, 0, 408, 208}};

  void SetUp() override {
    plot.Extents(0, 0, 4000, 2000);
    options.Pens = FixedPalettes();
    // The drawing tests compare drawn colours with the palette, whose pen 2
    // is yellow on the white background; keeping pens visible has tests of
    // its own.
    options.KeepPensVisible = false;
  }

  // Fits the plot into the target and draws it once.
  void Paint() {
    transform.FitWhole(plot.header, target);
    Repaint();
  }
  // Draws it again with the transform as it stands.
  void Repaint() {
    const TPlotDocument document = TPlotDocument::FromBytes(plot.Bytes());
    TRenderer(document, transform).Render(canvas, options);
  }

  TColor PenColor(int pen) const { return options.Pens.Colors[static_cast<std::size_t>(pen)]; }
  TRecordingCanvas& Canvas() { return canvas; }
  std::vector<TCanvasCall> Drawn(const std::string& name) { return canvas.CallsNamed(name); }
};

// A view on a form with a paint box, for what the view adds to the drawing:
// the printer, hardcopies, page frames.
class ViewDrawingTest : public ::testing::Test {
 protected:
  TTempDir tmp;
  TFormWithPaintBox window{408, 208};
  TObjectFileBuilder plot;
  std::unique_ptr<TNyPlot> view;

  void SetUp() override {
    plot.Extents(0, 0, 4000, 2000);
    view = std::make_unique<TNyPlot>();
    view->SetDisplay(window.PaintBox.get());
    view->SetKeepPensVisible(false);
  }

  // Writes the plot, opens it and paints it once on the paint box.
  void Paint() {
    const std::string path = tmp.Path() + "plot.dat";
    plot.Write(path);
    view->SetFileName(path);
    view->PaintPlot();
  }

  TRecordingCanvas& Canvas() { return window.PaintBox->Canvas(); }
  std::vector<TCanvasCall> Drawn(const std::string& name) { return Canvas().CallsNamed(name); }
};

}  // namespace nyplot::testing

#endif
