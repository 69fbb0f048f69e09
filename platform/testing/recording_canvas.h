// Test double of a canvas: an ordered list of the calls made on it, each
// with the pen, brush and font in force, comparable in tests.
#ifndef NYPLOT_PLATFORM_TESTING_RECORDING_CANVAS_H
#define NYPLOT_PLATFORM_TESTING_RECORDING_CANVAS_H

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace nyplot {

struct TCanvasCall {
  std::string Name;
  std::vector<int32_t> Args;
  std::string Text;
  TPen Pen;
  TBrush Brush;
  TFont Font;
  friend bool operator==(const TCanvasCall&, const TCanvasCall&) = default;
};

class TRecordingCanvas : public TCanvas {
 public:
  explicit TRecordingCanvas(TRect clipRect = {}) : clipRect_(clipRect) {}

  std::vector<TCanvasCall> Calls;

  void SetMapMode(int32_t mode) override {
    TCanvas::SetMapMode(mode);
    Record("SetMapMode", {mode});
  }
  void SetWindowExtent(TPoint extent) override {
    TCanvas::SetWindowExtent(extent);
    Record("SetWindowExtent", {extent.X, extent.Y});
  }

  TRect ClipRect() const override { return clipRect_; }
  void SetClipRect(TRect clipRect) { clipRect_ = clipRect; }

  // The names of the calls in order, for short comparisons.
  std::vector<std::string> CallNames() const;

 protected:
  void Record(std::string name, std::vector<int32_t> args, std::string text = {});

 private:
  TRect clipRect_;
};

}  // namespace nyplot

#endif
