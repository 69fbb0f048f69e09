#include "platform/qt/qt_canvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <QVector>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/exceptions.h"
#include "platform/thin_lines.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/windows1252.h"
#include "platform/units.h"

namespace nyplot {
namespace {

constexpr int32_t kDefaultFontPixels = 12;

// Beyond these a text is no longer legible; the font engine is spared
// the numbers.
constexpr int32_t kMaxSlant = 89;  // degrees
constexpr double kMaxStretch = 10000;
// Qt draws text from glyph images that the font engine renders at the
// painter's whole transform while they stay small. A transform far from
// an upright one (a label hundreds of times as wide as it is high, a
// steep slant on a stretched one) overflows FreeType's rasterizer, and Qt
// then copies a glyph image that was never made. Such text is filled as
// outlines instead, which take any transform; the ratio of the longest to
// the shortest axis of the transform is kept an order of magnitude below
// where images began to fail.
constexpr double kMaxGlyphImageDistortion = 16;
constexpr int kOutlinePixels = 100;

// Whether the glyph images of a text stretched along its line and slanted
// by `shear` are safe to make: the ratio of the singular values of
// [[stretch, stretch * shear], [0, 1]].
bool GlyphImagesHold(double stretch, double shear) {
  const double squares = stretch * stretch * (1 + shear * shear) + 1;
  const double determinant = stretch;
  const double root = std::sqrt(std::max(0.0, squares * squares - 4 * determinant * determinant));
  const double smallest = squares - root;
  return smallest > 0 && (squares + root) / smallest <= kMaxGlyphImageDistortion * kMaxGlyphImageDistortion;
}

// Dash lengths of the platform's thin styled pens, in pixels.
QVector<qreal> DashPattern(TPenStyle style) {
  switch (style) {
    case TPenStyle::psDash: return {18, 6};
    case TPenStyle::psDot: return {3, 3};
    case TPenStyle::psDashDot: return {9, 6, 3, 6};
    case TPenStyle::psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

QRectF NormalizedRect(QPointF a, QPointF b) {
  return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Degrees counter-clockwise as seen on the device (y down) of the ray from
// the centre towards a point.
double RayAngle(QPointF centre, QPointF point) {
  return std::atan2(centre.y() - point.y(), point.x() - centre.x()) * 180.0 / std::numbers::pi;
}

// One-pixel lines from point to point, each without its end point (the
// next one starts there), clipped to the image.
void DrawThinPolyline(const TPixelTarget& target, const QPolygonF& line, QRgb color) {
  for (qsizetype i = 1; i < line.size(); ++i)
    DrawThinSegment(target, 0, target.Height, line[i - 1].x(), line[i - 1].y(), line[i].x(), line[i].y(), color);
}

// Qt's ends and joins for a plot's; triangles are drawn over flat ends and
// beveled joins (DrawTriangles). Qt measures a mitered join that it cuts
// off from the join point, in line widths, where the plot measures the
// miter from the inner to the outer corner: half as far.
void ApplyLineShape(QPen& pen, const TLineShape& shape) {
  switch (shape.End) {
    case TLineEnd::leButt:
    case TLineEnd::leTriangular: pen.setCapStyle(Qt::FlatCap); break;
    case TLineEnd::leSquare: pen.setCapStyle(Qt::SquareCap); break;
    case TLineEnd::leRound: pen.setCapStyle(Qt::RoundCap); break;
  }
  switch (shape.Join) {
    case TLineJoin::ljMitered:
      pen.setJoinStyle(Qt::MiterJoin);
      pen.setMiterLimit(shape.MiterLimit / 2);
      break;
    case TLineJoin::ljMiteredBeveled:
      pen.setJoinStyle(Qt::SvgMiterJoin);
      pen.setMiterLimit(shape.MiterLimit);
      break;
    case TLineJoin::ljRound: pen.setJoinStyle(Qt::RoundJoin); break;
    case TLineJoin::ljTriangular:
    case TLineJoin::ljBeveled:
    case TLineJoin::ljNone: pen.setJoinStyle(Qt::BevelJoin); break;
  }
}

QPointF Unit(QPointF v) {
  const double length = std::hypot(v.x(), v.y());
  return length > 0 ? v / length : QPointF();
}

// Whether a pixel position is a whole pixel that a batch of thin lines can hold.
bool WholePixel(QPointF point) {
  return point.x() == static_cast<int32_t>(point.x()) && point.y() == static_cast<int32_t>(point.y());
}

}  // namespace

TQtCanvas::TQtCanvas() = default;

// Lines still being drawn into the image are waited for.
TQtCanvas::~TQtCanvas() = default;

void TQtCanvas::BindImage(QPainter* painter, QImage* image) {
  BindImage(painter, image, image->logicalDpiX(), image->logicalDpiY());
}

void TQtCanvas::BindImage(QPainter* painter, QImage* image, double dpiX, double dpiY) {
  Bind(painter, {0, 0, image->width(), image->height()}, dpiX, dpiY);
  const bool direct =
      image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
  image_ = direct ? image : nullptr;
}

// The pens thin_lines.h walks are drawn into the image, the others by the
// painter.
bool TQtCanvas::DirectPen(const TPen& pen) const { return DrawnIntoPixels(pen) && DirectPicture(); }

bool TQtCanvas::DirectPicture() const {
  return image_ && MapMode() != MM_HIMETRIC && !painter_->hasClipping() && painter_->worldTransform().isIdentity();
}

std::optional<TLinePen> TQtCanvas::LinePen(const TPen& pen) const {
  if (!DirectPen(pen)) return std::nullopt;
  return TLinePen{ToQRgb(pen.Color), WideLineOf(pen)};
}

TDirectLines* TQtCanvas::DirectLines() {
  if (!offerDirectLines_ || !painter_ || !DirectPicture()) return nullptr;
  return this;
}

TThinLineBatch& TQtCanvas::ThinLines() {
  if (!thinLines_) thinLines_ = std::make_unique<TThinLineBatch>();
  return *thinLines_;
}

TThreadPool& TQtCanvas::Workers() { return ThinLines().Workers(); }

std::optional<TDirectLines::TOpenLine> TQtCanvas::OpenLine() const {
  if (!lineBatched_ || !appliedPen_) return std::nullopt;
  return TOpenLine{batchedEnd_, *appliedPen_};
}

void TQtCanvas::DrawSlices(std::vector<TLineSlice> slices, bool goesOn, const TOpenLine& last) {
  Ready();
  // A line that does not go on from the open one starts elsewhere, as a
  // move there does; what the painter still holds comes first.
  if (!goesOn || !lineBatched_) EndLine();
  ThinLines().HandOver(std::move(slices), goesOn && lineBatched_, ImagePixels());
  // The last line stays open in its pen, as LineTo leaves it.
  const TPen kept = Pen;
  Pen = last.Pen;
  ApplyPen();
  Pen = kept;
  lineBatched_ = true;
  batchedEnd_ = last.End;
}

void TQtCanvas::Bind(QPainter* painter, TRect deviceRect, double dpiX, double dpiY) {
  Flush();
  painter_ = painter;
  image_ = nullptr;
  deviceRect_ = deviceRect;
  dpiX_ = dpiX > 0 ? dpiX : 96;
  dpiY_ = dpiY > 0 ? dpiY : 96;
  appliedPen_.reset();
  appliedBrush_.reset();
  SetMapMode(MapMode());
}

void TQtCanvas::Unbind() {
  Flush();
  painter_ = nullptr;
  image_ = nullptr;
}

void TQtCanvas::SetMapMode(int32_t mode) {
  Flush();
  TCanvas::SetMapMode(mode);
  if (mode == MM_HIMETRIC) {
    scaleX_ = dpiX_ / kHiMetricPerInch;
    scaleY_ = -dpiY_ / kHiMetricPerInch;
  } else {
    scaleX_ = 1;
    scaleY_ = 1;
  }
}

QPainter& TQtCanvas::Ready() {
  if (!painter_) throw EInOutError("Canvas does not allow drawing");
  return *painter_;
}

void TQtCanvas::ApplyPen() {
  if (appliedPen_ && *appliedPen_ == Pen) return;
  QPen pen;
  if (Pen.Style == TPenStyle::psClear) {
    pen = QPen(Qt::NoPen);
  } else {
    pen = QPen(ToQColor(Pen.Color));
    const int32_t width = std::max<int32_t>(Pen.Width, 1);
    pen.setWidth(width);
    if (Pen.Shape && width > 1) {
      ApplyLineShape(pen, *Pen.Shape);
    } else {
      // Thin pens end where the line ends, wide ones are rounded like a
      // plotter's pen tip.
      pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
      pen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    }
    if (Pen.Style != TPenStyle::psSolid) {
      QVector<qreal> dashes = DashPattern(Pen.Style);
      for (qreal& dash : dashes) dash = std::max<qreal>(1, dash / width);
      pen.setDashPattern(dashes);
    }
  }
  painter_->setPen(pen);
  appliedPen_ = Pen;
}

void TQtCanvas::ApplyBrush() {
  if (appliedBrush_ && *appliedBrush_ == Brush) return;
  if (Brush.Pattern) {
    // A pattern paints its own colours whatever the style says.
    painter_->setBrush(PatternBrush(*Brush.Pattern));
  } else if (Brush.Style == TBrushStyle::bsClear) {
    painter_->setBrush(Qt::NoBrush);
  } else {
    painter_->setBrush(ToQColor(Brush.Color));
  }
  appliedBrush_ = Brush;
}

QBrush TQtCanvas::PatternBrush(const TBrushPattern& pattern) const {
  if (pattern.Uniform()) return QBrush(ToQColor(pattern.Pixels[0]));
  // SVG has no pixel patterns: there the pattern's mean colour stands in.
  if (painter_->paintEngine() && painter_->paintEngine()->type() == QPaintEngine::SVG)
    return QBrush(ToQColor(pattern.MeanColor()));
  QImage tile(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tile.setPixelColor(x, y, ToQColor(pattern.Pixel(x, y)));
  return QBrush(tile);
}

TPixelTarget TQtCanvas::ImagePixels() const {
  return {image_->bits(), image_->width(), image_->height(), image_->bytesPerLine()};
}

void TQtCanvas::DrawBatchedLines() {
  if (!thinLines_ || thinLines_->Idle()) return;
  thinLines_->Finish(ImagePixels());
}

void TQtCanvas::EndLine() {
  if (lineBatched_) position_ = QPointF(batchedEnd_.X, batchedEnd_.Y);
  lineBatched_ = false;
  if (!painter_ || pendingLine_.size() < 2) {
    pendingLine_.clear();
    return;
  }
  // What the painter draws comes after the batched lines.
  DrawBatchedLines();
  // The collected line is in the pen it was collected with.
  const TPen& pen = appliedPen_ ? *appliedPen_ : Pen;
  if (DirectPen(pen) && pen.Width <= 1) {
    DrawThinPolyline(ImagePixels(), pendingLine_, ToQRgb(pen.Color));
  } else {
    painter_->drawPolyline(pendingLine_);
    if (pen.Shape && pen.Width > 1) DrawTriangles(pendingLine_, pen);
  }
  pendingLine_.clear();
}

void TQtCanvas::DrawTriangles(const QPolygonF& line, const TPen& pen) {
  const bool ends = pen.Shape->End == TLineEnd::leTriangular;
  const bool joins = pen.Shape->Join == TLineJoin::ljTriangular;
  if (!ends && !joins) return;
  // The line's corners, repeated points left out.
  QPolygonF corners;
  for (const QPointF& p : line)
    if (corners.isEmpty() || p != corners.back()) corners.append(p);
  if (corners.size() < 2) return;
  const double half = pen.Width / 2.0;
  QPainterPath triangles;
  const auto add = [&triangles](QPointF a, QPointF b, QPointF c) { triangles.addPolygon(QPolygonF{a, b, c, a}); };
  if (ends) {
    // Each end comes to a point half a width past it.
    const QPointF start = Unit(corners[0] - corners[1]), end = Unit(corners.back() - corners[corners.size() - 2]);
    for (const auto& [at, out] : {std::pair{corners[0], start}, std::pair{corners.back(), end}}) {
      const QPointF side(-out.y() * half, out.x() * half);
      add(at + side, at + out * half, at - side);
    }
  }
  if (joins) {
    // The bevel on the outer side of each corner comes to a point half a
    // width from the corner.
    for (qsizetype i = 1; i + 1 < corners.size(); ++i) {
      const QPointF in = Unit(corners[i] - corners[i - 1]), out = Unit(corners[i + 1] - corners[i]);
      const double turn = in.x() * out.y() - in.y() * out.x();
      if (std::fabs(turn) < 1e-9) continue;
      const double outer = turn > 0 ? -1 : 1;
      const QPointF a = corners[i] + QPointF(-in.y(), in.x()) * outer * half;
      const QPointF b = corners[i] + QPointF(-out.y(), out.x()) * outer * half;
      add(a, corners[i] + Unit(a + b - 2 * corners[i]) * half, b);
    }
  }
  painter_->save();
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(ToQColor(pen.Color));
  painter_->drawPath(triangles);
  painter_->restore();
}

void TQtCanvas::Flush() {
  EndLine();
  DrawBatchedLines();
}

void TQtCanvas::MoveTo(int32_t x, int32_t y) {
  // A move to where the pen already is keeps the line going, unless its
  // lines are not to be joined.
  if (Pen.Shape && Pen.Shape->Join == TLineJoin::ljNone) {
    EndLine();
    position_ = ToPixels(x, y);
    return;
  }
  if (lineBatched_) {
    if (x == batchedEnd_.X && y == batchedEnd_.Y) return;
  } else if (!pendingLine_.isEmpty()) {
    // Points are whole logical units scaled, so they are equal exactly or
    // not at all (QPointF's own comparison is a slower fuzzy one).
    const QPointF to = ToPixels(x, y);
    if (to.x() == position_.x() && to.y() == position_.y()) return;
  }
  EndLine();
  position_ = ToPixels(x, y);
}

void TQtCanvas::LineTo(int32_t x, int32_t y) {
  Ready();
  // The next point of a batched polyline in the same pen: nearly every
  // call of a large plot. Batched lines are drawn at scale 1, so the point
  // is (x, y) itself; the pen's position is kept as that whole point until
  // the polyline ends.
  if (lineBatched_ && *appliedPen_ == Pen) return AddBatchedPoint(x, y);
  const QPointF to = ToPixels(x, y);
  if (!appliedPen_ || *appliedPen_ != Pen) {
    EndLine();
    ApplyPen();
  }
  if (Pen.Style == TPenStyle::psClear) {
    position_ = to;
    return;
  }
  if (pendingLine_.isEmpty()) StartLine();
  if (lineBatched_) return AddBatchedPoint(x, y);
  pendingLine_.append(to);
  position_ = to;
}

void TQtCanvas::AddBatchedPoint(int32_t x, int32_t y) {
  thinLines_->Add(x, y);
  batchedEnd_ = {x, y};
  if (thinLines_->Full()) thinLines_->HandOver(ImagePixels());
}

void TQtCanvas::StartLine() {
  // Thin lines straight into the image are collected across polylines and
  // drawn together, in bands on a few threads when there are many. A
  // polyline from a point between pixels (a position left over from
  // another mapping mode) is drawn on its own.
  const std::optional<TLinePen> line = LinePen(Pen);
  if (line && WholePixel(position_)) {
    batchedEnd_ = {static_cast<int32_t>(position_.x()), static_cast<int32_t>(position_.y())};
    ThinLines().Start(batchedEnd_.X, batchedEnd_.Y, line->Color, line->Wide);
    lineBatched_ = true;
  } else {
    pendingLine_.append(position_);
  }
}

void TQtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  QPainter& painter = Ready();
  Flush();
  ApplyPen();
  ApplyBrush();
  const QRectF box = NormalizedRect(ToPixels(x1, y1), ToPixels(x2, y2));
  if (box.width() < 1 || box.height() < 1) return;
  // The outline lies on the box's first and last rows and columns inside
  // it, as a thin pen draws it on the platform.
  painter.drawRect(QRectF(box.left(), box.top(), box.width() - 1, box.height() - 1));
}

void TQtCanvas::FillRect(const TRect& rect) {
  QPainter& painter = Ready();
  Flush();
  ApplyBrush();
  const QRectF box = NormalizedRect(ToPixels(rect.Left, rect.Top), ToPixels(rect.Right, rect.Bottom));
  painter.fillRect(box, painter.brush().style() == Qt::NoBrush ? QBrush(ToQColor(Brush.Color)) : painter.brush());
}

void TQtCanvas::DrawArcShape(bool pie, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                             int32_t x4, int32_t y4) {
  QPainter& painter = Ready();
  Flush();
  ApplyPen();
  if (pie) ApplyBrush();
  const QRectF box = NormalizedRect(ToPixels(x1, y1), ToPixels(x2, y2));
  if (box.width() <= 0 || box.height() <= 0) return;
  const QPointF centre = box.center();
  const double start = RayAngle(centre, ToPixels(x3, y3));
  double sweep = RayAngle(centre, ToPixels(x4, y4)) - start;
  while (sweep <= 0) sweep += 360;  // equal rays: the whole ellipse
  while (sweep > 360) sweep -= 360;
  const QRectF outline(box.left(), box.top(), box.width() - 1, box.height() - 1);
  const int startSixteenths = static_cast<int>(std::lround(start * 16));
  const int sweepSixteenths = static_cast<int>(std::lround(sweep * 16));
  if (pie)
    painter.drawPie(outline, startSixteenths, sweepSixteenths);
  else if (sweepSixteenths >= 360 * 16)
    painter.drawArc(outline, 0, 360 * 16);
  else
    painter.drawArc(outline, startSixteenths, sweepSixteenths);
}

void TQtCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
  DrawArcShape(false, x1, y1, x2, y2, x3, y3, x4, y4);
}

void TQtCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
  DrawArcShape(true, x1, y1, x2, y2, x3, y3, x4, y4);
}

void TQtCanvas::Polygon(std::span<const TPoint> points) {
  QPainter& painter = Ready();
  Flush();
  if (points.size() < 2) return;
  ApplyPen();
  ApplyBrush();
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint& point : points) polygon.append(ToPixels(point.X, point.Y));
  painter.drawPolygon(polygon, Qt::OddEvenFill);
}

double TQtCanvas::FontPixels(int32_t logicalHeight) const { return std::abs(logicalHeight * scaleY_); }

QFont TQtCanvas::QtFont() const {
  QFont font(QString::fromStdString(Font.Name));
  font.setBold(Font.Style & static_cast<uint8_t>(TFontStyle::fsBold));
  font.setItalic(Font.Style & static_cast<uint8_t>(TFontStyle::fsItalic));
  font.setUnderline(Font.Style & static_cast<uint8_t>(TFontStyle::fsUnderline));
  font.setStrikeOut(Font.Style & static_cast<uint8_t>(TFontStyle::fsStrikeOut));
  double pixels = Font.Height == 0 ? kDefaultFontPixels : FontPixels(Font.Height);
  if (Font.Height > 0) {
    // A positive height is the whole cell, leading included: find the
    // character size whose ascent and descent add up to it.
    QFont probe = font;
    probe.setPixelSize(100);
    const QFontMetricsF metrics(probe);
    const double cellPerPixel = (metrics.ascent() + metrics.descent()) / 100.0;
    if (cellPerPixel > 0) pixels /= cellPerPixel;
  }
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(pixels, 30000.0)))));
  return font;
}

void TQtCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  QPainter& painter = Ready();
  Flush();
  const QFont font = QtFont();
  const QString unicode = FromWindows1252(text);
  const double slant = std::clamp(Font.Slant, -kMaxSlant, kMaxSlant) * std::numbers::pi / 180;
  const double shear = Font.Slant != 0 ? -std::tan(slant) : 0;
  const QFontMetricsF metrics(font);
  const double stretch = TextStretch(metrics.averageCharWidth());
  if (GlyphImagesHold(stretch, shear)) {
    WriteText(painter, x, y, unicode, font, 1.0, stretch, shear);
    return;
  }
  // The outlines are taken at a size the face draws well, however small
  // the text; scaled down to the text's size they keep their shape.
  QFont outlineFont = font;
  outlineFont.setPixelSize(kOutlinePixels);
  const double scale = static_cast<double>(font.pixelSize()) / kOutlinePixels;
  const double outlineStretch = TextStretch(QFontMetricsF(outlineFont).averageCharWidth() * scale);
  WriteText(painter, x, y, unicode, outlineFont, scale, outlineStretch, shear, true);
}

double TQtCanvas::TextStretch(double averageCharWidth) const {
  if (Font.Width == 0 || !(averageCharWidth > 0)) return 1.0;
  const double stretch = std::abs(Font.Width * scaleX_) / averageCharWidth;
  return std::isfinite(stretch) ? std::clamp(stretch, 1 / kMaxStretch, kMaxStretch) : 1.0;
}

void TQtCanvas::WriteText(QPainter& painter, int32_t x, int32_t y, const QString& text, const QFont& font,
                          double scale, double stretch, double shear, bool asOutlines) {
  const QFontMetricsF metrics(font);
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.translate(ToPixels(x, y));
  painter.rotate(-Font.Escapement / 10.0);
  painter.scale(stretch * scale, scale);
  // A slant leans the characters about their base line, which stays put.
  painter.translate(0, metrics.ascent());
  if (shear != 0) painter.shear(shear, 0);
  painter.setFont(font);
  if (Brush.Style != TBrushStyle::bsClear)
    painter.fillRect(QRectF(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height()),
                     ToQColor(Brush.Color));
  if (asOutlines) {
    QPainterPath outlines;
    outlines.addText(0, 0, font, text);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(outlines, ToQColor(Font.Color));
  } else {
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(QPointF(0, 0), text);
  }
  painter.restore();
  // save/restore put the painter's pen and brush back; ours still stand.
}

void TQtCanvas::FramedCharacter(unsigned char code, TPoint origin, TPoint across, TPoint up) {
  QPainter& painter = Ready();
  Flush();
  // The outline is taken at a size the face draws well and laid into the
  // frame as a path: the font engine never sees the frame's shape.
  QFont font = QtFont();
  font.setPixelSize(kOutlinePixels);
  const QString character = FromWindows1252(std::string(1, static_cast<char>(code)));
  const QFontMetricsF metrics(font);
  const double advance = metrics.horizontalAdvance(character), capHeight = metrics.capHeight();
  if (!(advance > 0) || !(capHeight > 0)) return;
  QPainterPath outline;
  outline.addText(0, 0, font, character);
  const QPointF at = ToPixels(origin.X, origin.Y), a = ToPixels(across.X, across.Y), u = ToPixels(up.X, up.Y);
  // Glyph x runs along the advance, glyph y down from the base line.
  const QTransform frame(a.x() / advance, a.y() / advance, -u.x() / capHeight, -u.y() / capHeight, at.x(), at.y());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillPath(frame.map(outline), ToQColor(Font.Color));
  painter.restore();
}

void TQtCanvas::Draw(int32_t x, int32_t y, const TGraphic& graphic) {
  if (const auto* bitmap = dynamic_cast<const TQtBitmap*>(&graphic)) {
    QPainter& painter = Ready();
    Flush();
    painter.drawImage(ToPixels(x, y), bitmap->Image());
    return;
  }
  graphic.DrawOn(*this, {x, y});
}

}  // namespace nyplot
