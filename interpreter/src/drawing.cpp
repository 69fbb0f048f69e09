#include "drawing.h"

#include "clipper.h"

namespace nyplot {
namespace {

LineNode& new_line(InterpreterState& state, PointD from, PointD to, int32_t status) {
  LineNode& line = state.lines.empty();
  line.prefix = pen_prefix(state, state.fillLevel);
  line.x1 = truncated(from.x);
  line.y1 = truncated(from.y);
  line.x2 = truncated(to.x);
  line.y2 = truncated(to.y);
  line.status = status;
  line.outsideWindow = false;
  return line;
}

void enter(Extents& extents, PointD p) { extents.enter(static_cast<float>(p.x), static_cast<float>(p.y)); }

}  // namespace

void draw_turned_or_clipped_line(Interpreter& run, float toX, float toY) {
  InterpreterState& state = run.state;
  PointD from = on_page(state, state.x, state.y);
  PointD to = on_page(state, toX, toY);
  const int32_t status = state.polygon.mode;
  if (!state.clip.on || status == kOutsidePolygonMode) {
    if (state.clip.on && !clip_segment(state.clip.page, from, to)) return;
    new_line(state, from, to, status);
    state.lastLine = &state.lines.add(run.pool);
    enter(state.extents, from);
    enter(state.extents, to);
    return;
  }
  // An edge in polygon mode keeps the outline closed: its pieces outside
  // are pressed onto the window's border, so that the fill is cut right.
  clamp_edge(state.clip.page, from, to, [&](PointD a, PointD b, bool outside) {
    new_line(state, a, b, status).outsideWindow = outside;
    state.lastLine = &state.lines.add(run.pool);
    enter(state.extents, a);
    enter(state.extents, b);
  });
}

void draw_chords(Interpreter& run, const std::vector<PointD>& points) {
  InterpreterState& state = run.state;
  for (std::size_t i = 1; i < points.size(); ++i) {
    PointD a = points[i - 1], b = points[i];
    if (state.clip.on && !clip_segment(state.clip.page, a, b)) continue;
    new_line(state, a, b, kOutsidePolygonMode);
    state.lines.add(run.pool);
    enter(state.extents, a);
    enter(state.extents, b);
  }
}

void fill_outline(Interpreter& run, const std::vector<PointD>& points) {
  InterpreterState& state = run.state;
  std::vector<LineNode*> nodes;
  const auto add = [&](PointD a, PointD b, bool outside) {
    LineNode& node = new_line(state, a, b, 0);
    node.outsideWindow = outside;
    nodes.push_back(&state.lines.add(run.pool));
    enter(state.extents, a);
    enter(state.extents, b);
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (state.clip.on)
      clamp_edge(state.clip.page, points[i - 1], points[i], add);
    else
      add(points[i - 1], points[i], false);
  }
  if (!nodes.empty()) nodes.back()->status = kEndMark | kFillMark | kEdgeMark;
}

ShapeClip shape_clip(const InterpreterState& state, const ClipRect& bounds) {
  if (!state.clip.on || state.clip.page.contains(bounds)) return ShapeClip::Whole;
  if (!state.clip.page.overlaps(bounds)) return ShapeClip::Dropped;
  return ShapeClip::Cut;
}

bool label_in_window(const InterpreterState& state, PointD at) {
  return !state.clip.on || state.clip.page.contains(at.x, at.y);
}

}  // namespace nyplot
