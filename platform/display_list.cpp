#include "platform/display_list.h"

#include <utility>

namespace nyplot {
namespace {

TPoint Shifted(TPoint point, TPoint offset) { return {SaturatedAdd(point.X, offset.X), SaturatedAdd(point.Y, offset.Y)}; }

}  // namespace

void TDisplayListCanvas::Clear() {
  commands_.clear();
  states_.clear();
  points_.clear();
  texts_.clear();
}

const std::string& TDisplayListCanvas::Text(const TDrawCommand& command) const {
  static const std::string none;
  return command.Text < 0 ? none : texts_[static_cast<std::size_t>(command.Text)];
}

void TDisplayListCanvas::AddState() {
  TDrawState state{Pen, Brush, Font, MapMode(), WindowExtent()};
  if (states_.empty() || !(states_.back() == state)) states_.push_back(std::move(state));
}

void TDisplayListCanvas::Add(TDrawOp op, std::initializer_list<TPoint> points) {
  AddState();
  commands_.push_back({op, static_cast<uint32_t>(states_.size() - 1), static_cast<uint32_t>(points_.size()),
                       static_cast<uint32_t>(points.size()), -1});
  points_.insert(points_.end(), points);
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
  Add(TDrawOp::Polygon, {});
  commands_.back().PointCount = static_cast<uint32_t>(points.size());
  points_.insert(points_.end(), points.begin(), points.end());
}

void TDisplayListCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  Add(TDrawOp::TextOut, {{x, y}});
  commands_.back().Text = static_cast<int32_t>(texts_.size());
  texts_.push_back(text);
}

void TDisplayListCanvas::FramedCharacter(unsigned char code, TPoint origin, TPoint across, TPoint up) {
  Add(TDrawOp::FramedCharacter, {origin, across, up});
  commands_.back().Text = static_cast<int32_t>(texts_.size());
  texts_.push_back(std::string(1, static_cast<char>(code)));
}

void TDisplayListCanvas::Draw(int32_t x, int32_t y, const TGraphic& graphic) {
  // Whatever the graphic draws lands here as ordinary calls.
  graphic.DrawOn(*this, {x, y});
}

void TDisplayListCanvas::PlayOn(TCanvas& target, TPoint offset) const {
  std::vector<TPoint> p;
  uint32_t applied = UINT32_MAX;
  for (const TDrawCommand& command : commands_) {
    if (command.State != applied) {
      const TDrawState& state = states_[command.State];
      if (target.MapMode() != state.MapMode) target.SetMapMode(state.MapMode);
      if (target.WindowExtent() != state.WindowExtent) target.SetWindowExtent(state.WindowExtent);
      target.Pen = state.Pen;
      target.Brush = state.Brush;
      target.Font = state.Font;
      applied = command.State;
    }
    p.clear();
    const std::span<const TPoint> points = Points(command);
    for (std::size_t i = 0; i < points.size(); ++i)
      // A frame's two vectors are no places.
      p.push_back(command.Op == TDrawOp::FramedCharacter && i > 0 ? points[i] : Shifted(points[i], offset));
    switch (command.Op) {
      case TDrawOp::MoveTo: target.MoveTo(p[0].X, p[0].Y); break;
      case TDrawOp::LineTo: target.LineTo(p[0].X, p[0].Y); break;
      case TDrawOp::Rectangle: target.Rectangle(p[0].X, p[0].Y, p[1].X, p[1].Y); break;
      case TDrawOp::FillRect: target.FillRect({p[0].X, p[0].Y, p[1].X, p[1].Y}); break;
      case TDrawOp::Arc: target.Arc(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y); break;
      case TDrawOp::Pie: target.Pie(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y); break;
      case TDrawOp::Polygon: target.Polygon(p); break;
      case TDrawOp::TextOut: target.TextOut(p[0].X, p[0].Y, Text(command)); break;
      case TDrawOp::FramedCharacter:
        target.FramedCharacter(static_cast<unsigned char>(Text(command)[0]), p[0], p[1], p[2]);
        break;
    }
  }
}

}  // namespace nyplot
