// Rectangles, wedges and circles: objects of their own in the object file,
// drawn by the viewer. None of them moves the current point. Their numbers
// are in current units; a shape that the soft-clip window cuts is drawn as
// the lines (or the filled outline) of the part inside it. A hatched fill
// and an outline in a dash pattern of the interpreter's are drawn as lines
// too. In polygon mode only the circle has a meaning: it adds a subpolygon.
#include <algorithm>
#include <cmath>
#include <vector>

#include "angles.h"
#include "arc_chain.h"
#include "commands.h"
#include "drawing.h"
#include "hatching.h"
#include "line_patterns.h"
#include "number_reader.h"

namespace nyplot {
namespace {

constexpr int kMaxChords = 10000;

PointD on_circle(PointD centre, double radius, double degrees) {
  const double a = degrees * kRadiansPerDegree;
  return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// Points along an arc, no further apart than the arcs of AA and AR, or
// `given` chords; the chords come out of the run's budget.
std::vector<PointD> arc_points(RunBudget& budget, PointD centre, double radius, double start, double sweep,
                               int given = 0) {
  const double r = std::fabs(radius);
  const double span = std::min(std::fabs(sweep), 360.0) * kRadiansPerDegree;
  const double wanted = given > 0 ? given : std::trunc(span * std::max(1.0, std::sqrt(0.2 * r)) + 1);
  const int chords = budget.curve_chords(
      std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 1.0, double{kMaxChords})) : 1, span / kTwoPi);
  std::vector<PointD> points;
  points.reserve(static_cast<std::size_t>(chords) + 1);
  const double step = (sweep < 0 ? -1 : 1) * std::min(std::fabs(sweep), 360.0) / chords;
  for (int i = 0; i <= chords; ++i) points.push_back(on_circle(centre, r, start + i * step));
  return points;
}

// A wedge's bounds: its centre, the ends of its arc and every quarter-turn
// point the arc passes.
ClipRect wedge_bounds(PointD centre, double radius, double start, double sweep) {
  const double r = std::fabs(radius);
  ClipRect box{centre.x, centre.y, centre.x, centre.y};
  const auto take = [&](double degrees) {
    const PointD p = on_circle(centre, r, degrees);
    box.x0 = std::min(box.x0, p.x);
    box.x1 = std::max(box.x1, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.y1 = std::max(box.y1, p.y);
  };
  if (!std::isfinite(start) || !std::isfinite(sweep)) return box;
  // Brought into one turn first: at huge angles a step of 90 degrees would
  // vanish in the rounding.
  double from = std::fmod(sweep >= 0 ? start : start + sweep, 360.0);
  if (from < 0) from += 360;
  const double span = std::min(std::fabs(sweep), 360.0);
  take(from);
  take(from + span);
  for (int quarter = static_cast<int>(std::ceil(from / 90)); quarter * 90 < from + span; ++quarter) take(quarter * 90);
  return box;
}

// A filled rectangle or wedge of a shading level, or of a raster operation
// that draws nothing, goes out as a filled vertex run, which carries the
// level (a rectangle or wedge record fills solid), or not at all. True when
// it was handled so.
bool fills_as_run(Interpreter& run, const std::vector<PointD>& outline) {
  InterpreterState& state = run.state;
  const std::optional<int32_t> level = area_fill_level(state);
  if (!level) return true;
  if (*level == kFullLevel) return false;
  const AreaFillLevel fillLevel(state, *level);
  add_vertex_run(run, outline, kEndMark | kFillMark, true);
  return true;
}

// Whether a shape is drawn as lines of the interpreter's own: a hatched
// fill, or an outline in a dash pattern the viewer cannot draw.
bool drawn_as_lines(const InterpreterState& state, bool filled) {
  return filled ? fill_is_hatched(state) : state.linePattern.emitted;
}

void draw_as_lines(Interpreter& run, const std::vector<PointD>& outline, bool filled) {
  InterpreterState& state = run.state;
  FreshPattern fresh(state.linePattern);
  if (filled)
    hatch_fill(run, {outline}, FillRule::EvenOdd);
  else
    draw_chords(run, outline);
}

// RA, EA, RR, ER with both corners on the page; `normalised` stores them
// as top-left and bottom-right with y up.
void add_rectangle(Interpreter& run, PointD a, PointD b, bool filled, bool normalised) {
  InterpreterState& state = run.state;
  keep_shape_outline(state, {a, {b.x, a.y}, b, {a.x, b.y}, a});
  if (drawn_as_lines(state, filled)) return draw_as_lines(run, {a, {b.x, a.y}, b, {a.x, b.y}, a}, filled);
  if (filled && fills_as_run(run, state.polygon.shapeOutline)) return;
  switch (shape_clip(state, ClipRect::spanning(a, b))) {
    case ShapeClip::Dropped: return;
    case ShapeClip::Cut:
      if (!filled) {
        // An outline keeps only its own edges inside the window.
        draw_chords(run, {a, {b.x, a.y}, b, {a.x, b.y}, a});
        return;
      }
      a = state.clip.page.clamped(a);
      b = state.clip.page.clamped(b);
      break;
    case ShapeClip::Whole: break;
  }
  RectNode& rect = state.rects.next_to_fill();
  rect.prefix = pen_prefix(state, filled ? 1 : 0);
  rect.x1 = truncated(normalised ? std::min(a.x, b.x) : a.x);
  rect.y1 = truncated(normalised ? std::max(a.y, b.y) : a.y);
  rect.x2 = truncated(normalised ? std::max(a.x, b.x) : b.x);
  rect.y2 = truncated(normalised ? std::min(a.y, b.y) : b.y);
  state.rects.add(run.pool);
  state.extents.enter(a);
  state.extents.enter(b);
}

// Angles as they turn out on the page: mirrored user axes mirror them, and
// the rotation of the system turns them.
void angles_on_page(const CoordinateSystem& coords, float& start, float& sweep) {
  if (coords.mirrors_x()) {
    start = 180 - start;
    sweep = -sweep;
  }
  if (coords.mirrors_y()) {
    start = -start;
    sweep = -sweep;
  }
  if (coords.rotation() != 0) start += static_cast<float>(coords.rotation());
}

}  // namespace

// RA, EA: the opposite corner is absolute.
void rectangle_absolute(Interpreter& run, const char* params, bool filled) {
  InterpreterState& state = run.state;
  if (state.polygon.open) return;
  const char* cursor = params;
  const float x = state.coords.x_to_plotter(read_number(cursor));
  const float y = state.coords.y_to_plotter(read_number(cursor));
  add_rectangle(run, on_page(state, state.x, state.y), on_page(state, x, y), filled, true);
}

// RR, ER: width and height from the current point, kept as given.
void rectangle_relative(Interpreter& run, const char* params, bool filled) {
  InterpreterState& state = run.state;
  if (state.polygon.open) return;
  const char* cursor = params;
  const float width = state.coords.dx_to_plotter(read_number(cursor));
  const float height = state.coords.dy_to_plotter(read_number(cursor));
  const float cornerX = state.x + width;
  const float cornerY = state.y + height;
  add_rectangle(run, on_page(state, state.x, state.y), on_page(state, cornerX, cornerY), filled, false);
}

// WG, EW radius, start, sweep (degrees); a chord angle is ignored.
void wedge(Interpreter& run, const char* params, bool filled) {
  InterpreterState& state = run.state;
  if (state.polygon.open) return;
  const char* cursor = params;
  float radius = state.coords.radius_to_plotter(read_number(cursor));
  float start = read_number(cursor);
  float sweep = read_number(cursor);
  // A negative radius starts the wedge half a turn on.
  if (radius < 0) {
    radius = -radius;
    start += 180;
  }
  angles_on_page(state.coords, start, sweep);
  const PointD centre = on_page(state, state.x, state.y);
  const auto outline_of_wedge = [&] {
    std::vector<PointD> outline = arc_points(state.budget, centre, radius, start, sweep);
    outline.insert(outline.begin(), centre);
    outline.push_back(centre);
    return outline;
  };
  keep_shape_outline(state, outline_of_wedge());
  if (drawn_as_lines(state, filled)) return draw_as_lines(run, state.polygon.shapeOutline, filled);
  if (filled && fills_as_run(run, state.polygon.shapeOutline)) return;
  const ClipRect bounds = wedge_bounds(centre, radius, start, sweep);
  switch (shape_clip(state, bounds)) {
    case ShapeClip::Dropped: return;
    case ShapeClip::Cut: {
      const std::vector<PointD>& outline = state.polygon.shapeOutline;
      if (filled)
        fill_outline(run, outline);
      else
        draw_chords(run, outline);
      return;
    }
    case ShapeClip::Whole: break;
  }
  WedgeNode& node = state.wedges.next_to_fill();
  node.prefix = pen_prefix(state, filled ? 1 : 0);
  node.x = truncated(centre.x);
  node.y = truncated(centre.y);
  node.radius = truncated(radius);
  node.startAngle = truncated(start);
  node.endAngle = truncated(start + sweep);
  state.wedges.add(run.pool);
  state.extents.enter({bounds.x0, bounds.y0});
  state.extents.enter({bounds.x1, bounds.y1});
}

// CI radius[,chord]: a shape of its own, drawn round. A chord parameter
// (an angle, or with CT1 a deviation) that asks for coarser chords than
// the fine ones of the arcs makes it those chords, the polygon a plotter
// draws; finer chords than those would look no different from round. With
// user units of different size on the two axes the circle is round in
// user units, the ellipse a plotter draws, and goes out as its chords.
void circle(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  const char* cursor = params;
  const float radius = state.coords.radius_to_plotter(read_number(cursor));
  const CoordinateSystem& coords = state.coords;
  const double xUnit = coords.dx_to_plotter(1);
  const double yRatio = coords.scaling() && xUnit != 0 ? std::fabs(coords.dy_to_plotter(1) / xUnit) : 1;
  const double r = std::fabs(radius);
  const int fineChords = chord_count(ChordRule{}, r * std::max(1.0, yRatio), 2 * kPi);
  // The outline through its chords, in the pen's plotter units or on the page.
  const auto outline = [&](int chords) {
    std::vector<PointD> points =
        arc_points(state.budget, {state.x, state.y}, radius, 0, 360, yRatio != 1 && chords == 0 ? fineChords : chords);
    if (yRatio != 1)
      for (PointD& p : points) p.y = state.y + (p.y - state.y) * yRatio;
    return points;
  };
  const auto on_the_page = [&](std::vector<PointD> points) {
    for (PointD& p : points) p = on_page(state, p.x, p.y);
    return points;
  };
  if (state.polygon.open) return add_circle_subpolygon(run, outline(0));
  const PointD centre = on_page(state, state.x, state.y);
  if (drawn_as_lines(state, false)) return draw_as_lines(run, on_the_page(outline(0)), false);
  if (another_number_follows(cursor)) {
    const int chords = chord_count(chord_rule(state, true, read_number(cursor)), r * std::max(1.0, yRatio), 2 * kPi);
    if (chords < fineChords) return draw_chords(run, on_the_page(outline(chords)));
  }
  if (yRatio != 1) return draw_chords(run, on_the_page(outline(0)));
  const ClipRect bounds{centre.x - r, centre.y - r, centre.x + r, centre.y + r};
  switch (shape_clip(state, bounds)) {
    case ShapeClip::Dropped: return;
    case ShapeClip::Cut: draw_chords(run, on_the_page(outline(0))); return;
    case ShapeClip::Whole: break;
  }
  CircleNode& node = state.circles.next_to_fill();
  node.prefix = pen_prefix(state, state.fillLevel);
  node.x = truncated(centre.x);
  node.y = truncated(centre.y);
  node.radius = truncated(radius);
  state.circles.add(run.pool);
  state.extents.enter({bounds.x0, bounds.y0});
  state.extents.enter({bounds.x1, bounds.y1});
}

}  // namespace nyplot
