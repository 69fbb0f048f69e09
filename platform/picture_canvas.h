// A canvas that draws into a picture of 32-bit pixels in memory by itself:
// thin solid lines (and a plot's pens of a few pixels), which are nearly
// all that most plots draw, go straight into the pixels just as the Qt
// canvas draws them into an image. The first call it cannot draw (a wider
// or dashed pen, a fill, a text, another mapping mode) hands the drawing on to a painter made then over the same
// pixels, which draws that call and all that follow. A program that draws
// thin lines only thus never loads a graphics library. Bound to another
// canvas instead, it hands everything on to that one.
#ifndef NYPLOT_PLATFORM_PICTURE_CANVAS_H
#define NYPLOT_PLATFORM_PICTURE_CANVAS_H

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/canvas.h"
#include "platform/thin_lines.h"

namespace nyplot {

// Draws onto the picture's pixels what the picture canvas does not. What
// it drew is in the pixels once it is gone.
class TPicturePainter {
 public:
  virtual ~TPicturePainter() = default;
  // A canvas in the mapping mode MM_TEXT, drawing at the pixels' size.
  virtual TCanvas& Canvas() = 0;
};

using TPicturePainterMaker = std::function<std::unique_ptr<TPicturePainter>(const TPixelTarget& pixels)>;

class TPictureCanvas final : public TCanvas, private TDirectLines {
 public:
  // `makePainter` is called once, when the first call comes that needs it.
  explicit TPictureCanvas(TPicturePainterMaker makePainter);
  // What is still collected is dropped: Unbind draws it.
  ~TPictureCanvas() override;
  TPictureCanvas(const TPictureCanvas&) = delete;
  TPictureCanvas& operator=(const TPictureCanvas&) = delete;

  // Draws into `pixels` from now on, until Unbind. Drawing while nothing
  // is bound fails with EInOutError, as on a canvas outside its paint.
  void Bind(const TPixelTarget& pixels);
  // Draws everything on `canvas` from now on, until Unbind; `canvas` takes
  // over this canvas's mapping mode and window extent.
  void Bind(TCanvas& canvas);
  // Everything drawn is in the pixels once this returns; the painter, if
  // one was made, is gone.
  void Unbind();
  // A painter was made for the drawing since Bind.
  bool Painted() const { return painter_ != nullptr; }

  TRect ClipRect() const override { return target_ ? target_->ClipRect() : TRect{0, 0, pixels_.Width, pixels_.Height}; }
  double PixelsPerUnit() const override { return target_ ? target_->PixelsPerUnit() : TCanvas::PixelsPerUnit(); }
  void SetMapMode(int32_t mode) override;
  void SetWindowExtent(TPoint extent) override;

  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void FillRect(const TRect& rect) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) override;
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) override;
  void Polygon(std::span<const TPoint> points) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  void FramedCharacter(unsigned char code, TPoint origin, TPoint across, TPoint up) override;
  // Thin and narrow solid lines straight into the bound pixels, or into the
  // canvas that draws for this one once there is one.
  TDirectLines* DirectLines() override;

 private:
  // TDirectLines
  std::optional<TLinePen> LinePen(const TPen& pen) const override;
  TThreadPool& Workers() override;
  std::optional<TOpenLine> OpenLine() const override;
  void DrawSlices(std::vector<TLineSlice> slices, bool goesOn, const TOpenLine& last) override;

  // Lines go into the pixels themselves now, not to another canvas.
  bool DirectPicture() const;
  TThinLineBatch& ThinLines();

  // The pen is one this canvas draws with (see DrawnIntoPixels), or a
  // clear one, in a mapping mode of whole pixels.
  bool DrawsItself(const TPen& pen) const;
  void EndLine();
  void DrawBatchedLines();
  // The canvas that draws what this one does not: the bound one, or the
  // painter, made on first use.
  TCanvas& Target();
  // `canvas` takes over where the pen stands, the mapping mode and the
  // window extent.
  void HandOver(TCanvas& canvas);
  // The target with this canvas's pen (and brush) taken over.
  TCanvas& TargetWithPen();
  TCanvas& TargetWithBrush();

  TPicturePainterMaker makePainter_;
  TPixelTarget pixels_;
  bool bound_ = false;
  std::unique_ptr<TPicturePainter> painter_;
  TCanvas* target_ = nullptr;

  // The pen's position, in logical units of the mode it was set in.
  TPoint position_{};
  int32_t positionMode_ = MM_TEXT;
  // A polyline is being collected in thinLines_, in `linePen_`; the pen
  // stands at its last point meanwhile.
  bool lineBatched_ = false;
  TPoint batchedEnd_{};
  TPen linePen_;
  std::unique_ptr<TThinLineBatch> thinLines_;
};

}  // namespace nyplot

#endif
