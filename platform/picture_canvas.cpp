#include "platform/picture_canvas.h"

#include <utility>

#include "platform/exceptions.h"
#include "platform/picture.h"

namespace nyplot {

TPictureCanvas::TPictureCanvas(TPicturePainterMaker makePainter) : makePainter_(std::move(makePainter)) {}

TPictureCanvas::~TPictureCanvas() = default;

void TPictureCanvas::Bind(const TPixelTarget& pixels) {
  Unbind();
  pixels_ = pixels;
  bound_ = true;
}

void TPictureCanvas::Bind(TCanvas& canvas) {
  Unbind();
  pixels_ = {};
  bound_ = true;
  target_ = &canvas;
  HandOver(canvas);
}

void TPictureCanvas::Unbind() {
  EndLine();
  DrawBatchedLines();
  target_ = nullptr;
  painter_.reset();
  bound_ = false;
}

bool TPictureCanvas::DrawsItself(const TPen& pen) const {
  if (MapMode() == MM_HIMETRIC) return false;
  return pen.Style == TPenStyle::psClear || DrawnIntoPixels(pen);
}

bool TPictureCanvas::DirectPicture() const { return bound_ && !target_ && MapMode() != MM_HIMETRIC; }

TDirectLines* TPictureCanvas::DirectLines() {
  // Once a painter draws, lines must follow what it holds back: they go
  // its road.
  if (target_) return target_->DirectLines();
  return DirectPicture() ? this : nullptr;
}

std::optional<TLinePen> TPictureCanvas::LinePen(const TPen& pen) const {
  if (!DirectPicture() || !DrawnIntoPixels(pen)) return std::nullopt;
  return TLinePen{PicturePixel(pen.Color), WideLineOf(pen)};
}

TThinLineBatch& TPictureCanvas::ThinLines() {
  if (!thinLines_) thinLines_ = std::make_unique<TThinLineBatch>();
  return *thinLines_;
}

TThreadPool& TPictureCanvas::Workers() { return ThinLines().Workers(); }

std::optional<TDirectLines::TOpenLine> TPictureCanvas::OpenLine() const {
  if (!lineBatched_) return std::nullopt;
  return TOpenLine{batchedEnd_, linePen_};
}

void TPictureCanvas::DrawSlices(std::vector<TLineSlice> slices, bool goesOn, const TOpenLine& last) {
  // A line that does not go on from the open one starts elsewhere, as a
  // move there does.
  const bool joined = goesOn && lineBatched_;
  if (!joined) EndLine();
  ThinLines().HandOver(std::move(slices), joined, pixels_);
  // The last line stays open in its pen, as LineTo leaves it.
  lineBatched_ = true;
  batchedEnd_ = last.End;
  linePen_ = last.Pen;
}

void TPictureCanvas::EndLine() {
  if (!lineBatched_) return;
  position_ = batchedEnd_;
  positionMode_ = MapMode();
  lineBatched_ = false;
}

void TPictureCanvas::DrawBatchedLines() {
  if (thinLines_ && !thinLines_->Idle()) thinLines_->Finish(pixels_);
}

TCanvas& TPictureCanvas::Target() {
  if (!bound_) throw EInOutError("Canvas does not allow drawing");
  if (!target_) {
    // What the painter draws comes after the lines collected so far.
    EndLine();
    DrawBatchedLines();
    painter_ = makePainter_(pixels_);
    target_ = &painter_->Canvas();
    HandOver(*target_);
  }
  return *target_;
}

void TPictureCanvas::HandOver(TCanvas& canvas) {
  canvas.SetWindowExtent(WindowExtent());
  // The pen stands where it was put, in the mode it was put in.
  canvas.SetMapMode(positionMode_);
  canvas.MoveTo(position_.X, position_.Y);
  canvas.SetMapMode(MapMode());
}

TCanvas& TPictureCanvas::TargetWithPen() {
  TCanvas& canvas = Target();
  canvas.Pen = Pen;
  return canvas;
}

TCanvas& TPictureCanvas::TargetWithBrush() {
  TCanvas& canvas = TargetWithPen();
  canvas.Brush = Brush;
  return canvas;
}

void TPictureCanvas::SetMapMode(int32_t mode) {
  EndLine();
  DrawBatchedLines();
  TCanvas::SetMapMode(mode);
  if (target_) target_->SetMapMode(mode);
}

void TPictureCanvas::SetWindowExtent(TPoint extent) {
  TCanvas::SetWindowExtent(extent);
  if (target_) target_->SetWindowExtent(extent);
}

void TPictureCanvas::MoveTo(int32_t x, int32_t y) {
  if (target_) return TargetWithPen().MoveTo(x, y);
  // A move to where the pen already is keeps the line going, unless its
  // lines are not to be joined.
  const bool joined = !Pen.Shape || Pen.Shape->Join != TLineJoin::ljNone;
  if (joined && lineBatched_ && x == batchedEnd_.X && y == batchedEnd_.Y) return;
  EndLine();
  position_ = {x, y};
  positionMode_ = MapMode();
}

void TPictureCanvas::LineTo(int32_t x, int32_t y) {
  if (!bound_) throw EInOutError("Canvas does not allow drawing");
  if (target_) return TargetWithPen().LineTo(x, y);
  // The next point of the polyline under way: nearly every call of a
  // large plot.
  if (lineBatched_ && linePen_ == Pen) {
    thinLines_->Add(x, y);
    batchedEnd_ = {x, y};
    if (thinLines_->Full()) thinLines_->HandOver(pixels_);
    return;
  }
  if (!DrawsItself(Pen)) return TargetWithPen().LineTo(x, y);
  EndLine();  // the pen changed
  // A position left over from another mapping mode may lie between pixels.
  if (positionMode_ == MM_HIMETRIC) return TargetWithPen().LineTo(x, y);
  if (Pen.Style == TPenStyle::psClear) {
    position_ = {x, y};
    positionMode_ = MapMode();
    return;
  }
  ThinLines().Start(position_.X, position_.Y, PicturePixel(Pen.Color), WideLineOf(Pen));
  lineBatched_ = true;
  linePen_ = Pen;
  thinLines_->Add(x, y);
  batchedEnd_ = {x, y};
  if (thinLines_->Full()) thinLines_->HandOver(pixels_);
}

void TPictureCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  TargetWithBrush().Rectangle(x1, y1, x2, y2);
}

void TPictureCanvas::FillRect(const TRect& rect) { TargetWithBrush().FillRect(rect); }

void TPictureCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                         int32_t y4) {
  TargetWithPen().Arc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void TPictureCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                         int32_t y4) {
  TargetWithBrush().Pie(x1, y1, x2, y2, x3, y3, x4, y4);
}

void TPictureCanvas::Polygon(std::span<const TPoint> points) { TargetWithBrush().Polygon(points); }

void TPictureCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  TCanvas& canvas = TargetWithBrush();
  canvas.Font = Font;
  canvas.TextOut(x, y, text);
}

void TPictureCanvas::FramedCharacter(unsigned char code, TPoint origin, TPoint across, TPoint up) {
  TCanvas& canvas = TargetWithBrush();
  canvas.Font = Font;
  canvas.FramedCharacter(code, origin, across, up);
}

}  // namespace nyplot
