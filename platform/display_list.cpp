#include "platform/display_list.h"

#include <utility>

namespace nyplot {
namespace {

TPoint Shifted(TPoint point, TPoint offset) { return {point.X + offset.X, point.Y + offset.Y}; }

}  // namespace

void TDisplayListCanvas::Add(TDrawOp op, std::vector<TPoint> points, std::string text) {
  commands_.push_back({op, std::move(points), std::move(text), Pen, Brush, Font, MapMode(), WindowExtent()});
}

void TDisplayListCanvas::MoveTo(int32_t x, int32_t y) { Add(TDrawOp::MoveTo, {{x, y}}); }
void TDisplayListCanvas::LineTo(int32_t x, int32_t y) { Add(TDrawOp::LineTo, {{x, y}}); }

void TDisplayListCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Add(TDrawOp::Rectangle, {{x1, y1}, {x2, y2}});
}

void TDisplayListCanvas::FillRect(const TRect& rect) {
  Add(TDrawOp::FillRect, {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}});
}

void TDisplayListCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                             int32_t y4) {
  Add(TDrawOp::Arc, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void TDisplayListCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                             int32_t y4) {
  Add(TDrawOp::Pie, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void TDisplayListCanvas::Polygon(std::span<const TPoint> points) {
  Add(TDrawOp::Polygon, std::vector<TPoint>(points.begin(), points.end()));
}

void TDisplayListCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  Add(TDrawOp::TextOut, {{x, y}}, text);
}

void TDisplayListCanvas::Draw(int32_t x, int32_t y, const TGraphic& graphic) {
  // Whatever the graphic draws lands here as ordinary calls.
  graphic.DrawOn(*this, {x, y});
}

void TDisplayListCanvas::PlayOn(TCanvas& target, TPoint offset) const {
  for (const TDrawCommand& command : commands_) {
    if (target.MapMode() != command.MapMode) target.SetMapMode(command.MapMode);
    if (target.WindowExtent() != command.WindowExtent) target.SetWindowExtent(command.WindowExtent);
    target.Pen = command.Pen;
    target.Brush = command.Brush;
    target.Font = command.Font;
    std::vector<TPoint> p;
    p.reserve(command.Points.size());
    for (const TPoint& point : command.Points) p.push_back(Shifted(point, offset));
    switch (command.Op) {
      case TDrawOp::MoveTo: target.MoveTo(p[0].X, p[0].Y); break;
      case TDrawOp::LineTo: target.LineTo(p[0].X, p[0].Y); break;
      case TDrawOp::Rectangle: target.Rectangle(p[0].X, p[0].Y, p[1].X, p[1].Y); break;
      case TDrawOp::FillRect: target.FillRect({p[0].X, p[0].Y, p[1].X, p[1].Y}); break;
      case TDrawOp::Arc: target.Arc(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y); break;
      case TDrawOp::Pie: target.Pie(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y); break;
      case TDrawOp::Polygon: target.Polygon(p); break;
      case TDrawOp::TextOut: target.TextOut(p[0].X, p[0].Y, command.Text); break;
    }
  }
}

}  // namespace nyplot
