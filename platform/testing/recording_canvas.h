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

  void MoveTo(int32_t x, int32_t y) override { Record("MoveTo", {x, y}); }
  void LineTo(int32_t x, int32_t y) override { Record("LineTo", {x, y}); }
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { Record("Rectangle", {x1, y1, x2, y2}); }
  void FillRect(const TRect& rect) override { Record("FillRect", {rect.Left, rect.Top, rect.Right, rect.Bottom}); }
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) override {
    Record("Arc", {x1, y1, x2, y2, x3, y3, x4, y4});
  }
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) override {
    Record("Pie", {x1, y1, x2, y2, x3, y3, x4, y4});
  }
  // Args hold x0, y0, x1, y1, ...
  void Polygon(std::span<const TPoint> points) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override { Record("TextOut", {x, y}, text); }
  // Args hold the origin, across and up; Text the character.
  void FramedCharacter(unsigned char code, TPoint origin, TPoint across, TPoint up) override {
    Record("FramedCharacter", {origin.X, origin.Y, across.X, across.Y, up.X, up.Y}, std::string(1, static_cast<char>(code)));
  }
  // Args hold x, y, width, height of the graphic.
  void Draw(int32_t x, int32_t y, const TGraphic& graphic) override {
    Record("Draw", {x, y, graphic.Width(), graphic.Height()});
  }
  // Fails the next call that draws, to show how drawing errors end.
  int32_t FailAfter = -1;

  TRect ClipRect() const override { return clipRect_; }
  void SetClipRect(TRect clipRect) { clipRect_ = clipRect; }

  // The names of the calls in order, for short comparisons.
  std::vector<std::string> CallNames() const;
  // The calls of one name, in order.
  std::vector<TCanvasCall> CallsNamed(const std::string& name) const;

 protected:
  void Record(std::string name, std::vector<int32_t> args, std::string text = {});

 private:
  TRect clipRect_;
};

}  // namespace nyplot

#endif
