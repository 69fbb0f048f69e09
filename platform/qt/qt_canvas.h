// A canvas on a QPainter: the widget of a paint box during its paint
// event, an image, an SVG or PDF file. The painter is bound from outside
// for as long as its device can be drawn on; drawing while nothing is bound
// fails with EInOutError, as drawing outside a paint does.
#ifndef NYPLOT_PLATFORM_QT_QT_CANVAS_H
#define NYPLOT_PLATFORM_QT_QT_CANVAS_H

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/canvas.h"
#include "platform/thin_lines.h"

class QImage;
class QPainter;
class QString;

namespace nyplot {

class TQtCanvas : public TCanvas, private TDirectLines {
 public:
  TQtCanvas();
  ~TQtCanvas() override;
  // The painter is not owned. Resolutions are the device's, in dots per
  // inch; they turn 0.01 mm into pixels in MM_HIMETRIC.
  void Bind(QPainter* painter, TRect deviceRect, double dpiX, double dpiY);
  // As above, and thin solid lines go straight into `image`, the painter's
  // device (a 32-bit image), which is many times faster for large plots.
  // The resolution is the image's unless given.
  void BindImage(QPainter* painter, QImage* image);
  void BindImage(QPainter* painter, QImage* image, double dpiX, double dpiY);
  void Unbind();
  bool Bound() const { return painter_ != nullptr; }
  // Draws what is still collected (consecutive lines are drawn together,
  // and thin lines into an image across polylines). Whoever draws on the
  // painter's device other than through this canvas flushes first.
  void Flush();

  TRect ClipRect() const override { return deviceRect_; }
  double PixelsPerUnit() const override { return std::abs(scaleY_); }
  void SetMapMode(int32_t mode) override;

  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void FillRect(const TRect& rect) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) override;
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) override;
  void Polygon(std::span<const TPoint> points) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  void FramedCharacter(unsigned char code, TPoint origin, TPoint across, TPoint up) override;
  void Draw(int32_t x, int32_t y, const TGraphic& graphic) override;
  // Thin and narrow solid lines into a bound image, in device pixels.
  TDirectLines* DirectLines() override;
  // Whether DirectLines() offers its road (on by default): off, the same
  // lines come one call at a time, as they paint the same picture.
  void OfferDirectLines(bool offer) { offerDirectLines_ = offer; }

  QPainter* Painter() const { return painter_; }
  // Logical to device pixels in the current mapping mode.
  QPointF ToPixels(int32_t x, int32_t y) const { return {x * scaleX_, y * scaleY_}; }

 private:
  QPainter& Ready();
  void ApplyPen();
  void ApplyBrush();
  QBrush PatternBrush(const TBrushPattern& pattern) const;
  QFont QtFont() const;
  // How much the text is widened along its line to the font's width, for
  // a face whose average character is `averageCharWidth` pixels wide.
  double TextStretch(double averageCharWidth) const;
  // Writes the text in `font` scaled by `scale`, widened by `stretch` and
  // slanted by `shear`; as filled outlines or through Qt's glyph images.
  void WriteText(QPainter& painter, int32_t x, int32_t y, const QString& text, const QFont& font, double scale,
                 double stretch, double shear, bool asOutlines = false);
  double FontPixels(int32_t logicalHeight) const;
  void DrawArcShape(bool pie, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                    int32_t y4);

  // The triangles of triangular ends and joins, which Qt's pens lack, over
  // a polyline just drawn in `pen`.
  void DrawTriangles(const QPolygonF& line, const TPen& pen);

  // TDirectLines
  std::optional<TLinePen> LinePen(const TPen& pen) const override;
  TThreadPool& Workers() override;
  std::optional<TOpenLine> OpenLine() const override;
  void DrawSlices(std::vector<TLineSlice> slices, bool goesOn, const TOpenLine& last) override;

  // The picture takes lines straight into its pixels now, in `pen`.
  bool DirectPicture() const;
  bool DirectPen(const TPen& pen) const;
  TThinLineBatch& ThinLines();
  TPixelTarget ImagePixels() const;
  // Starts a polyline at the pen's position, in the batch or on its own.
  void StartLine();
  // The batched polyline's next point; full batches go to the workers.
  void AddBatchedPoint(int32_t x, int32_t y);
  // Ends the polyline under way: one of its own is drawn now.
  void EndLine();
  void DrawBatchedLines();

  QPainter* painter_ = nullptr;
  QImage* image_ = nullptr;
  TRect deviceRect_;
  double dpiX_ = 96;
  double dpiY_ = 96;
  double scaleX_ = 1;  // device pixels per logical unit
  double scaleY_ = 1;
  QPointF position_;
  QPolygonF pendingLine_;  // a polyline drawn on its own
  bool lineBatched_ = false;  // the polyline under way is in thinLines_
  TPoint batchedEnd_;         // its last point, the pen's position meanwhile
  // Made with the first thin line into an image; its workers with the
  // first drawing large enough for them.
  std::unique_ptr<TThinLineBatch> thinLines_;
  bool offerDirectLines_ = true;
  std::optional<TPen> appliedPen_;
  std::optional<TBrush> appliedBrush_;
};

}  // namespace nyplot

#endif
