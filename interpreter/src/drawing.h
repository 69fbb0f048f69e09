// Where the objects of a run are made: in page plotter units, after the
// soft-clip window has cut them, with the extents taking what is drawn.
// The command routines hand over positions in the pen's plotter units and
// leave the rotation and the window to this one place.
#ifndef NYPLOT_DRAWING_H
#define NYPLOT_DRAWING_H

#include <vector>

#include "interpreter.h"

namespace nyplot {

// The page position of a point in the pen's plotter units.
inline PointD on_page(const InterpreterState& state, double x, double y) { return state.coords.to_page(x, y); }

// A pen-down move from the current point to (x, y), both in the pen's
// plotter units, through the rotation and the window: one line node (or, in
// polygon mode, the pieces the window leaves of the edge; or, in a line
// type cut into dashes here, its dashes).
void draw_turned_or_clipped_line(Interpreter& run, float toX, float toY);

// The same; a page without rotation and window takes the short road.
inline void draw_line(Interpreter& run, float toX, float toY) {
  InterpreterState& state = run.state;
  if (state.clip.on || state.coords.rotation() != 0 || state.linePattern.emitted)
    return draw_turned_or_clipped_line(run, toX, toY);
  LineNode& line = state.lines.next_to_fill();
  line.prefix = pen_prefix(state, state.fillLevel);
  line.x1 = truncated(state.x);
  line.y1 = truncated(state.y);
  line.x2 = truncated(toX);
  line.y2 = truncated(toY);
  line.status = static_cast<uint8_t>(state.polygon.mode);
  line.outsideWindow = false;
  state.lastLine = &state.lines.add(run.pool);
  state.extents.enter(state.x, state.y);
  state.extents.enter(toX, toY);
}

// A line the interpreter makes itself (page units): the outline of a shape,
// a hatch line, an edge of a polygon. An ordinary line in the pen's state,
// cut into dashes where the line type asks for it and cut to the window;
// whatever the polygon mode.
void draw_stroke(Interpreter& run, PointD from, PointD to);

// Strokes through `points` (page units).
void draw_chords(Interpreter& run, const std::vector<PointD>& points);

// A polygon vertex run through `points` (page units) in the pen's state;
// its closing node gets `marks`. `cutToWindow` presses what lies outside
// the window onto its border.
void add_vertex_run(Interpreter& run, const std::vector<PointD>& points, int32_t marks, bool cutToWindow);

// A closed outline (page units) filled, and edged with the pen, as a
// polygon vertex run cut to the window.
inline void fill_outline(Interpreter& run, const std::vector<PointD>& points) {
  add_vertex_run(run, points, kEndMark | kFillMark | kEdgeMark, true);
}

// While it lives, area fills are drawn at `level` (the level of now, after
// MC) instead of the level lines in polygon mode take.
class AreaFillLevel {
 public:
  AreaFillLevel(InterpreterState& state, int32_t level) : state_(state), saved_(state.fillLevel) {
    state.fillLevel = level;
  }
  ~AreaFillLevel() { state_.fillLevel = saved_; }
  AreaFillLevel(const AreaFillLevel&) = delete;
  AreaFillLevel& operator=(const AreaFillLevel&) = delete;

 private:
  InterpreterState& state_;
  int32_t saved_;
};

// Whether the window (if any) keeps a shape of these page bounds whole,
// drops it, or cuts it.
enum class ShapeClip { Whole, Dropped, Cut };
ShapeClip shape_clip(const InterpreterState& state, const ClipRect& bounds);

// Whether a label at this page point is drawn.
bool label_in_window(const InterpreterState& state, PointD at);

}  // namespace nyplot

#endif
