// Test double of a display: a form or paint box of a set size that paints
// on a recording canvas when asked to repaint.
#ifndef NYPLOT_PLATFORM_TESTING_FAKE_DISPLAY_H
#define NYPLOT_PLATFORM_TESTING_FAKE_DISPLAY_H

#include "platform/display.h"
#include "platform/testing/recording_canvas.h"

namespace nyplot {

class TFakeDisplay : public TDisplay {
 public:
  explicit TFakeDisplay(TDisplayKind kind, int width = 0, int height = 0)
      : TDisplay(kind), canvas_(TRect{0, 0, width, height}) {}

  void SetClientSize(int width, int height) { canvas_.SetClipRect({0, 0, width, height}); }
  TRect ClientRect() const override { return canvas_.ClipRect(); }
  TRecordingCanvas& Canvas() override { return canvas_; }
  void Repaint() override {
    ++Repaints;
    if (OnPaint()) OnPaint()();
  }

  int Repaints = 0;

 private:
  TRecordingCanvas canvas_;
};

}  // namespace nyplot

#endif
