// Draws a sheet of the plotter stroke font and of the pen colour rule into
// a PNG file, to look at: every Windows-1252 character in its cell (those
// left to the outline font in red, in their frames), ten I above ten W,
// the label origins around their points, slant and direction, and pens
// too close to their backgrounds beside the colours they are drawn in.
//
//   stroke_sample OUT.png
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/windows1252.h"
#include "view/strokes/pen_colour_contrast.h"
#include "view/strokes/stroke_font.h"

namespace nyplot {
namespace {

constexpr double kPixelsPerUnit = 0.25;  // 10 px to the millimetre
constexpr int kWidth = 2000;
constexpr int kHeight = 3000;

QPointF ToImage(TPlotPoint p) { return {p.X * kPixelsPerUnit, kHeight - p.Y * kPixelsPerUnit}; }

QColor ToQColor(TColor color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

// A character of the outline font filling its frame: its cap height the
// frame's height, its advance centred on the frame's width.
void DrawOutline(QPainter& painter, const TOutlineCharacter& character) {
  QFont font("DejaVu Sans");
  font.setPixelSize(100);
  QPainterPath glyph;
  glyph.addText(0, 0, font, QString(QChar(Windows1252ToUnicode(character.Code))));
  const QRectF box = glyph.boundingRect();
  const double capHeight = 73;  // of DejaVu Sans at 100 pixels
  const double advance = 63;
  // Glyph space (x right, y down from the baseline) to the frame.
  const TCharacterFrame& f = character.Frame;
  const QPointF origin = ToImage(f.Origin), across = ToImage(f.At(1, 0)) - origin, up = ToImage(f.At(0, 1)) - origin;
  const double shift = (advance - box.width()) / 2 - box.left();
  const QTransform toFrame(across.x() / advance, across.y() / advance, -up.x() / capHeight, -up.y() / capHeight,
                           origin.x() + across.x() * shift / advance, origin.y() + across.y() * shift / advance);
  painter.fillPath(toFrame.map(glyph), QColor(200, 0, 0));
}

void DrawLabel(QPainter& painter, const TLabelPlacement& placement, const std::string& text, TColor color = clBlack) {
  const TStrokeLabel label = LayOutStrokeLabel(placement, text);
  painter.setPen(QPen(ToQColor(color), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (std::size_t s = 0; s < label.StrokeCount(); ++s) {
    QPolygonF line;
    for (const TPlotPoint& p : label.Stroke(s)) line << ToImage(p);
    painter.drawPolyline(line);
  }
  for (const TOutlineCharacter& character : label.OutlineCharacters()) DrawOutline(painter, character);
}

TLabelPlacement Placement(double x, double y, double widthMm, double heightMm, int origin = 1, double direction = 0,
                          double slant = 0) {
  TLabelPlacement placement;
  placement.Point = {x, y};
  placement.CharWidth = widthMm * 40;
  placement.CharHeight = heightMm * 40;
  placement.Origin = origin;
  placement.Direction = direction;
  placement.Slant = slant;
  return placement;
}

void DrawCross(QPainter& painter, double x, double y) {
  painter.setPen(QPen(QColor(0, 120, 255), 1));
  const QPointF c = ToImage({x, y});
  painter.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
  painter.drawLine(c - QPointF(0, 8), c + QPointF(0, 8));
}

void DrawCharacterChart(QPainter& painter) {
  // 14 rows of 16: codes 32 to 255, 3 mm wide, 4.5 mm high, cells outlined.
  const double width = 3 * 40, height = 4.5 * 40, cell = 1.5 * width, line = 2.2 * height;
  for (int code = 32; code < 256; ++code) {
    const int row = (code - 32) / 16, column = (code - 32) % 16;
    const double x = 400 + column * cell * 2, y = 11400 - row * line;
    painter.setPen(QPen(QColor(220, 220, 220), 1));
    painter.drawRect(QRectF(ToImage({x, y + height}), ToImage({x + cell, y})));
    DrawLabel(painter, Placement(x, y, 3, 4.5), std::string(1, static_cast<char>(code)));
  }
}

void DrawColours(QPainter& painter) {
  const TColor backgrounds[] = {clWhite, RGB(240, 240, 240), RGB(30, 30, 30), clBlack};
  const TColor pens[] = {clYellow, clLime, clAqua, clWhite, RGB(248, 248, 248), RGB(230, 255, 0),
                         clBlack, clNavy, RGB(16, 16, 16), clRed, clSilver};
  for (std::size_t b = 0; b < std::size(backgrounds); ++b) {
    const QRectF area(40 + b * 490, 2480, 470, 500);
    painter.fillRect(area, ToQColor(backgrounds[b]));
    for (std::size_t p = 0; p < std::size(pens); ++p) {
      const double y = area.top() + 20 + p * 42;
      painter.setPen(QPen(ToQColor(pens[p]), 6));
      painter.drawLine(QPointF(area.left() + 20, y), QPointF(area.left() + 200, y));
      painter.setPen(QPen(ToQColor(VisiblePenColor(pens[p], backgrounds[b])), 6));
      painter.drawLine(QPointF(area.left() + 250, y), QPointF(area.left() + 450, y));
    }
  }
}

}  // namespace
}  // namespace nyplot

int main(int argc, char** argv) {
  using namespace nyplot;
  if (argc != 2) {
    std::fprintf(stderr, "usage: stroke_sample OUT.png\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  DrawCharacterChart(painter);

  // SI0.5,0.8: ten I and ten W take the same ten cells.
  DrawLabel(painter, Placement(400, 5400, 5, 8), "IIIIIIIIII");
  DrawLabel(painter, Placement(400, 4900, 5, 8), "WWWWWWWWWW");
  painter.setPen(QPen(QColor(0, 120, 255), 1));
  for (int i = 0; i <= 10; ++i) painter.drawLine(ToImage({400.0 + i * 300, 4800}), ToImage({400.0 + i * 300, 4760}));

  // The label origins around their points.
  for (int origin : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
    const int index = origin > 10 ? origin - 2 : origin - 1;
    const double x = 4400 + (index % 6) * 600, y = 5600 - (index / 6) * 400;
    DrawCross(painter, x, y);
    DrawLabel(painter, Placement(x, y, 2, 3, origin), "LO" + std::to_string(origin));
  }

  // Slant and direction.
  DrawLabel(painter, Placement(400, 4000, 3, 4.5, 1, 0, 27), "Slant 27 deg, SL0.5");
  DrawLabel(painter, Placement(400, 3600, 3, 4.5, 1, 0, -27), "Slant -27 deg");
  for (int step = 0; step < 8; ++step) {
    DrawCross(painter, 6200, 3400);
    DrawLabel(painter, Placement(6200, 3400, 2, 3, 1, step * 45.0), "  DI " + std::to_string(step * 45));
  }
  DrawLabel(painter, Placement(400, 2700, 2.85, 3.75), "Ma\xDF" "stab 1:50  \xB1" "0,5 mm  45\xB0  \x96" "12,5  \xC4\xD6\xDC \xE4\xF6\xFC \xE9\xE8\xEA \xE7 \xF1 \xA9");
  DrawColours(painter);
  painter.end();
  if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "stroke_sample: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
