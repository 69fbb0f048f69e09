#include "app/toolbar_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>
#include <functional>
#include <map>

namespace nyplot {
namespace {

constexpr int kGlyphSize = 18;
using TPainterFn = std::function<void(QPainter&)>;

QPixmap Draw(const TPainterFn& paint, int size = kGlyphSize) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 18.0, size / 18.0);
  paint(painter);
  return pixmap;
}

QPen Line(const QColor& color, double width = 1.4) {
  return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Folder(QPainter& p) {
  p.setPen(Line(QColor(120, 90, 0)));
  p.setBrush(QColor(240, 200, 80));
  p.drawPolygon(QPolygonF({{1, 5}, {6, 5}, {8, 3}, {16, 3}, {16, 15}, {1, 15}}));
}

void Page(QPainter& p) {
  p.setPen(Line(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4, 1.5, 10, 12));
}

void PrinterBody(QPainter& p) {
  Page(p);
  p.setBrush(QColor(150, 150, 150));
  p.drawRoundedRect(QRectF(1.5, 8, 15, 7), 1.5, 1.5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5, 12.5, 8, 4));
}

void Magnifier(QPainter& p, const QString& inside) {
  p.setPen(Line(Qt::black, 1.8));
  p.setBrush(QColor(220, 240, 255));
  p.drawEllipse(QRectF(1.5, 1.5, 10.5, 10.5));
  p.drawLine(QPointF(11, 11), QPointF(16.5, 16.5));
  p.setPen(Line(Qt::black, 1.6));
  if (inside == "+" || inside == "-") p.drawLine(QPointF(4, 6.75), QPointF(9.5, 6.75));
  if (inside == "+") p.drawLine(QPointF(6.75, 4), QPointF(6.75, 9.5));
  if (inside == "all") {
    p.setPen(Line(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 4, 5.5, 5.5));
  }
}

void Plotter(QPainter& p) {
  p.setPen(Line(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 8.5, 15, 7));
  p.setPen(Line(QColor(0, 0, 200), 1.4));
  p.drawLine(QPointF(3, 14), QPointF(7, 10.5));
  p.drawLine(QPointF(7, 10.5), QPointF(11, 13.5));
  p.setPen(Line(QColor(200, 0, 0), 1.8));
  p.drawLine(QPointF(11, 13.5), QPointF(15, 2));
}

void Envelope(QPainter& p) {
  p.setPen(Line(Qt::black, 1));
  p.setBrush(QColor(255, 250, 220));
  p.drawRect(QRectF(1.5, 4, 15, 10));
  p.drawPolyline(QPolygonF({{1.5, 4}, {9, 10}, {16.5, 4}}));
}

void Disk(QPainter& p) {
  p.setPen(Line(Qt::black, 1));
  p.setBrush(QColor(60, 90, 170));
  p.drawRect(QRectF(2, 2, 14, 14));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5, 2, 8, 5));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(4.5, 10, 9, 6));
}

void Info(QPainter& p) {
  p.setPen(Line(QColor(0, 0, 120), 1));
  p.setBrush(QColor(60, 110, 220));
  p.drawEllipse(QRectF(1.5, 1.5, 15, 15));
  p.setPen(Line(Qt::white, 2));
  p.drawLine(QPointF(9, 8), QPointF(9, 13));
  p.drawPoint(QPointF(9, 5));
}

void Door(QPainter& p) {
  p.setPen(Line(Qt::black, 1));
  p.setBrush(QColor(150, 90, 40));
  p.drawRect(QRectF(4, 1.5, 10, 15));
  p.setPen(Line(QColor(250, 220, 0), 2));
  p.drawPoint(QPointF(11.5, 9));
}

void Eye(QPainter& p) {
  p.setPen(Line(Qt::black, 1.2));
  p.setBrush(Qt::white);
  QPainterPath path;
  path.moveTo(1, 9);
  path.quadTo(9, 1, 17, 9);
  path.quadTo(9, 17, 1, 9);
  p.drawPath(path);
  p.setBrush(QColor(30, 120, 30));
  p.drawEllipse(QRectF(6, 6, 6, 6));
}

void Hardcopy(QPainter& p) {
  p.setPen(Line(Qt::black, 1));
  p.setBrush(QColor(230, 230, 230));
  p.drawRect(QRectF(1.5, 2, 15, 10));
  p.setBrush(QColor(120, 160, 230));
  p.drawRect(QRectF(3, 3.5, 12, 7));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5, 12, 8, 4.5));
}

// A ruler with its marks.
void Ruler(QPainter& p) {
  p.translate(9, 9);
  p.rotate(-35);
  p.setPen(Line(QColor(110, 80, 0), 1));
  p.setBrush(QColor(250, 215, 90));
  p.drawRect(QRectF(-8.5, -3, 17, 6));
  for (int mark = -6; mark <= 6; mark += 2) p.drawLine(QPointF(mark, -3), QPointF(mark, mark % 4 == 0 ? 0.5 : -1));
}

void Setup(QPainter& p) {
  PrinterBody(p);
  p.setPen(Line(QColor(200, 0, 0), 1.8));
  p.drawLine(QPointF(12, 1.5), QPointF(16.5, 6));
  p.drawLine(QPointF(16.5, 1.5), QPointF(12, 6));
}

void Shape(QPainter& p, bool stretched) {
  p.setPen(Line(QColor(0, 0, 160), 1.4));
  p.setBrush(Qt::NoBrush);
  if (stretched)
    p.drawEllipse(QRectF(1.5, 5, 15, 8));
  else
    p.drawEllipse(QRectF(4, 4, 10, 10));
}

// The mapping mode button shows what clicking it gives: a circle while
// the drawing is isotropic (up) and a stretched one while it is down.
QIcon MappingGlyph() {
  QIcon icon;
  icon.addPixmap(Draw([](QPainter& p) { Shape(p, false); }), QIcon::Normal, QIcon::Off);
  icon.addPixmap(Draw([](QPainter& p) { Shape(p, true); }), QIcon::Normal, QIcon::On);
  return icon;
}

}  // namespace

QIcon ToolbarGlyph(const QString& buttonName) {
  static const std::map<QString, TPainterFn> painters = {
      {"open", Folder},
      {"Paint", Eye},
      {"print", PrinterBody},
      {"Plot", Plotter},
      {"hardcopy", Hardcopy},
      {"Mail", Envelope},
      {"PSetup", Setup},
      {"ZoomIn", [](QPainter& p) { Magnifier(p, "+"); }},
      {"ZoomOut", [](QPainter& p) { Magnifier(p, "-"); }},
      {"ZoomAll", [](QPainter& p) { Magnifier(p, "all"); }},
      {"Plotinfo", Info},
      {"SaveAS", Disk},
      {"Quit", Door},
      {"Measure", Ruler},
  };
  if (buttonName == "IsoAniso") return MappingGlyph();
  const auto found = painters.find(buttonName);
  return found == painters.end() ? QIcon() : QIcon(Draw(found->second));
}

QIcon PanGlyph(int degrees, bool centre) {
  return QIcon(Draw([degrees, centre](QPainter& p) {
    p.setPen(Line(Qt::black, 1));
    p.setBrush(QColor(40, 40, 40));
    if (centre) {
      p.setBrush(Qt::NoBrush);
      p.setPen(Line(Qt::black, 1.6));
      p.drawEllipse(QRectF(4.5, 4.5, 9, 9));
      return;
    }
    p.translate(9, 9);
    p.rotate(-degrees);
    p.drawPolygon(QPolygonF({{7, 0}, {0, -6}, {0, -2.5}, {-7, -2.5}, {-7, 2.5}, {0, 2.5}, {0, 6}}));
  }));
}

QIcon ApplicationIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    icon.addPixmap(Draw(
        [](QPainter& p) {
          p.setPen(Line(QColor(40, 40, 40), 0.8));
          p.setBrush(Qt::white);
          p.drawRect(QRectF(1, 1, 16, 16));
          p.setPen(Line(QColor(200, 0, 0), 1.2));
          p.setBrush(Qt::NoBrush);
          p.drawPolyline(QPolygonF({{3, 14}, {3, 8}, {9, 3.5}, {15, 8}, {15, 14}, {3, 14}}));
          p.setPen(Line(QColor(0, 0, 200), 1.2));
          p.drawEllipse(QRectF(7, 8.5, 4, 4));
        },
        size));
  }
  return icon;
}

}  // namespace nyplot
