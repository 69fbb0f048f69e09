#include "app/plot_overlay.h"

#include <QPainter>
#include <QPolygonF>
#include <utility>

namespace nyplot {
namespace {

// Marks that show on any drawing: dark lines with a light edge.
const QColor kMarkColor(200, 0, 120);
const QColor kHitColor(255, 140, 0);

void DrawEdged(QPainter& painter, const std::function<void()>& draw, const QColor& color, double width) {
  painter.setPen(QPen(QColor(255, 255, 255, 200), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  draw();
  painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  draw();
}

}  // namespace

TPlotOverlay::TPlotOverlay(QWidget* paintBox, TPixelOf pixelOf) : QWidget(paintBox), pixelOf_(std::move(pixelOf)) {
  setObjectName("PlotOverlay");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(paintBox->rect());
}

void TPlotOverlay::SetMeasureLine(std::optional<TPlotPoint> from, std::optional<TPlotPoint> to) {
  from_ = from;
  to_ = from ? to : std::nullopt;
  update();
}

void TPlotOverlay::SetSnapMark(std::optional<TSnapPoint> mark) {
  snap_ = mark;
  update();
}

void TPlotOverlay::SetHits(std::vector<TPlotBox> boxes, int current) {
  hits_ = std::move(boxes);
  current_ = current;
  update();
}

bool TPlotOverlay::Empty() const { return !from_ && !snap_ && hits_.empty(); }

std::optional<QPointF> TPlotOverlay::Pixel(TPlotPoint point) const {
  const std::optional<std::array<double, 2>> pixel = pixelOf_(point);
  if (!pixel) return std::nullopt;
  return QPointF((*pixel)[0], (*pixel)[1]);
}

void TPlotOverlay::paintEvent(QPaintEvent*) {
  if (Empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < hits_.size(); ++i) {
    QPolygonF outline;
    for (const TPlotPoint& corner : hits_[i].Corners)
      if (const auto pixel = Pixel(corner)) outline << *pixel;
    if (outline.size() != 4) continue;
    // A little room around the text, so that the frame does not hide it.
    const QPointF centre = (outline[0] + outline[2]) / 2;
    for (QPointF& corner : outline) corner += (corner - centre) / std::max(1.0, QLineF(centre, corner).length()) * 3;
    const bool current = static_cast<int>(i) == current_;
    DrawEdged(
        painter, [&] { painter.drawPolygon(outline); }, current ? kMarkColor : kHitColor, current ? 2.5 : 1.5);
  }
  const std::optional<QPointF> from = from_ ? Pixel(*from_) : std::nullopt;
  const std::optional<QPointF> to = to_ ? Pixel(*to_) : std::nullopt;
  if (from && to)
    DrawEdged(
        painter, [&] { painter.drawLine(*from, *to); }, kMarkColor, 1.5);
  for (const std::optional<QPointF>& end : {from, to})
    if (end)
      DrawEdged(
          painter, [&] { painter.drawEllipse(*end, 3, 3); }, kMarkColor, 1.5);
  if (const std::optional<QPointF> snap = snap_ ? Pixel(snap_->Point) : std::nullopt) {
    // A square at a corner or a line's end, a circle at a centre.
    const QRectF mark(*snap - QPointF(5, 5), QSizeF(10, 10));
    DrawEdged(
        painter, [&] { snap_->Kind == TSnapKind::Centre ? painter.drawEllipse(mark) : painter.drawRect(mark); },
        kMarkColor, 1.5);
  }
}

}  // namespace nyplot
