// Polygon mode and fill. Lines drawn in polygon mode are ordinary line nodes
// carrying the mode in their status word. A polygon of one closed chain is
// filled and edged by marks on its nodes, which the object file writer turns
// into a vertex run. Subpolygons, pen-up moves inside the outline, hatching
// and dash patterns need more than the marks carry: FP and EP then read the
// polygon back from its nodes and draw it anew.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "commands.h"
#include "drawing.h"
#include "fill_pieces.h"
#include "hatching.h"
#include "number_reader.h"
#include "object_file_writer.h"
#include "polygon_buffer.h"

namespace nyplot {
namespace {

bool has_edges(const InterpreterState& state) { return state.polygon.lastEdge != nullptr; }

// The open polygon's last node, if it has one, ends its run: nothing that
// follows is taken for a part of it.
void end_run(InterpreterState& state) {
  if (!state.polygon.open || state.lines.count() <= state.polygon.firstNode) return;
  // A piece of the plot whose objects since PM0 are no pen lines would
  // end the run's line before it. On its way in it ends nothing.
  if (state.piece.is_line_before(state.lastLine)) {
    if (state.piece.counting) state.piece.readOutside = true;
    return;
  }
  if (state.lastLine->status != kOutsidePolygonMode) {
    state.polygon.lastEdge = state.lastLine;
    state.lastLine->status |= kEndMark;
  }
}

void open_polygon(InterpreterState& state) {
  PolygonState& polygon = state.polygon;
  end_run(state);
  polygon.opening = state.lastLine;
  polygon.openingElsewhere = state.piece.counting && state.piece.is_line_before(state.lastLine);
  if (polygon.openingElsewhere) state.piece.openedBeforeFirstLine = true;
  polygon.defined = true;
  polygon.open = true;
  polygon.start = state.lines.end();
  polygon.firstNode = state.lines.count();
  polygon.lastEdge = nullptr;
  polygon.subpolygons.assign(1, Subpolygon{polygon.firstNode, false});
  polygon.shapeOutline.clear();
  polygon.nodesElsewhere = false;
}

// FP and EP of a polygon whose nodes a piece of the plot does not hold.
bool nodes_elsewhere(InterpreterState& state) {
  if (!state.polygon.nodesElsewhere || !state.polygon.defined || state.polygon.open) return false;
  state.piece.readOutside = true;
  return true;
}

void close_subpolygon(InterpreterState& state) {
  state.polygon.subpolygons.back().closureDrawn = state.penDown;
}

void close_polygon(InterpreterState& state) {
  PolygonState& polygon = state.polygon;
  close_subpolygon(state);
  end_run(state);
  polygon.open = false;
  polygon.endNode = state.lines.count();
  // A subpolygon that PM1 or CI announced and that never came is no
  // reason to lose the first move after the polygon.
  polygon.skipNextMove = false;
}

// One vertex run through every loop: the first loop, then each further one
// and back to the first loop's start. The way to a loop and back cancel
// out, so that holes stay open and nothing is added between the loops.
std::vector<PointD> joined_loops(const std::vector<std::vector<PointD>>& loops) {
  std::vector<PointD> points;
  for (const std::vector<PointD>& loop : loops) {
    if (loop.size() < 2) continue;
    const bool first = points.empty();
    points.insert(points.end(), loop.begin(), loop.end());
    if (!first) points.push_back(points.front());
  }
  return points;
}

FillRule fill_rule(const char* params) {
  const char* cursor = params;
  return read_integer(cursor) == 1 ? FillRule::NonZeroWinding : FillRule::EvenOdd;
}

// The points of the vertex run that the marks make of a polygon of one
// loop: its nodes' start points and the last one's end.
std::size_t marked_run_points(const PolygonOutline& outline) {
  return outline.loops.front().size() - (outline.closureAdded ? 1 : 0);
}

// The viewer fills a vertex run even-odd, and a run longer than the object
// file's limit in several runs, each closed on itself: such a fill, and one
// where the non-zero rule covers more than even-odd, goes out as pieces
// that each fill right alone. False where the one run does, or where the
// polygon is too wild to cut into pieces in reasonable time.
bool fill_in_pieces(Interpreter& run, const std::vector<Loop>& loops, std::size_t runPoints, FillRule rule) {
  int64_t& runWork = run.state.fillSweepWorkLeft;
  int64_t workLeft = std::min(runWork, kFillSweepWork);
  const int64_t workGiven = workLeft;
  const auto cut = [&]() -> std::optional<std::vector<Loop>> {
    if (runPoints <= static_cast<std::size_t>(kMaxRunPoints)) {
      if (rule == FillRule::EvenOdd) return std::nullopt;
      const std::optional<bool> deeper = winds_more_than_once(loops, workLeft);
      if (!deeper || !*deeper) return std::nullopt;
    }
    return fill_pieces(loops, rule, {.maxPoints = static_cast<std::size_t>(kMaxRunPoints)}, workLeft);
  };
  const std::optional<std::vector<Loop>> pieces = cut();
  runWork -= workGiven - std::max<int64_t>(workLeft, 0);
  if (!pieces) return false;
  for (const Loop& piece : *pieces) add_vertex_run(run, piece, kEndMark | kFillMark, false);
  return true;
}

}  // namespace

void polygon_mode(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  PolygonState& polygon = state.polygon;
  const char* cursor = params;
  const int32_t mode = read_integer(cursor);
  // Other numbers the plotter refuses; the lines after them stay lines.
  if (mode < 0 || mode > 2) return;
  polygon.mode = mode;
  if (mode == 0) {
    open_polygon(state);
  } else if (mode == 1) {
    // PM1 without PM0 opens the polygon.
    if (!polygon.open) {
      open_polygon(state);
    } else {
      close_subpolygon(state);
      polygon.subpolygons.push_back({state.lines.count(), false});
    }
    // The move that follows positions the next subpolygon.
    polygon.skipNextMove = true;
  } else if (mode == 2) {
    polygon.mode = kOutsidePolygonMode;
    if (polygon.open) close_polygon(state);
  }
}

void leave_polygon_mode(InterpreterState& state) {
  PolygonState& polygon = state.polygon;
  end_run(state);
  polygon.mode = kOutsidePolygonMode;
  polygon.open = false;
  polygon.defined = false;
  polygon.skipNextMove = false;
  polygon.shapeOutline.clear();
  polygon.nodesElsewhere = false;
}

void keep_shape_outline(InterpreterState& state, std::vector<PointD> outline) {
  state.polygon.shapeOutline = std::move(outline);
}

// CI in polygon mode: the circle is a subpolygon of its own, and the move
// after it starts the next one. `points` are in the pen's plotter units.
void add_circle_subpolygon(Interpreter& run, const std::vector<PointD>& points) {
  InterpreterState& state = run.state;
  PolygonState& polygon = state.polygon;
  if (points.size() < 2) return;
  close_subpolygon(state);
  polygon.subpolygons.push_back({state.lines.count(), true});
  const float penX = state.x, penY = state.y;
  state.x = static_cast<float>(points[0].x);
  state.y = static_cast<float>(points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) {
    draw_line(run, static_cast<float>(points[i].x), static_cast<float>(points[i].y));
    state.x = static_cast<float>(points[i].x);
    state.y = static_cast<float>(points[i].y);
  }
  state.x = penX;
  state.y = penY;
  polygon.subpolygons.push_back({state.lines.count(), false});
  polygon.skipNextMove = true;
}

// FP [rule]: 0 even-odd, 1 non-zero winding. Only a closed polygon fills.
void fill_polygon(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  PolygonState& polygon = state.polygon;
  const bool hatched = fill_is_hatched(state);
  // The fill type and raster operation of now: a fill that leaves what
  // lies under it alone draws nothing.
  const std::optional<int32_t> level = area_fill_level(state);
  if (!hatched && !level) return;
  const AreaFillLevel fillLevel(state, level.value_or(state.fillLevel));
  if (!polygon.shapeOutline.empty()) {
    // The last rectangle or wedge.
    FreshPattern fresh(state.linePattern);
    if (hatched)
      hatch_fill(run, {polygon.shapeOutline}, fill_rule(params));
    else
      add_vertex_run(run, polygon.shapeOutline, kEndMark | kFillMark, true);
    return;
  }
  if (nodes_elsewhere(state) || !polygon.defined || polygon.open || !has_edges(state)) return;
  const PolygonOutline outline = read_polygon(state);
  const FillRule rule = fill_rule(params);
  if (!hatched && outline.loops.size() == 1 && !outline.penUpMoves) {
    if (!fill_in_pieces(run, outline.loops, marked_run_points(outline), rule)) {
      polygon.lastEdge->status |= kFillMark;
      polygon.lastEdge->prefix.fill = low_byte(state.fillLevel);
    }
    return;
  }
  FreshPattern fresh(state.linePattern);
  if (hatched) {
    hatch_fill(run, outline.loops, rule);
    return;
  }
  std::vector<PointD> joined = joined_loops(outline.loops);
  if (!fill_in_pieces(run, outline.loops, joined.size(), rule))
    add_vertex_run(run, joined, kEndMark | kFillMark, false);
}

// EP: the edges drawn with the pen down, in the pen and line type of now.
void edge_polygon(Interpreter& run) {
  InterpreterState& state = run.state;
  PolygonState& polygon = state.polygon;
  if (!polygon.shapeOutline.empty()) {
    FreshPattern fresh(state.linePattern);
    draw_chords(run, polygon.shapeOutline);
    return;
  }
  if (nodes_elsewhere(state) || !polygon.defined || polygon.open || !has_edges(state)) return;
  const PolygonOutline outline = read_polygon(state);
  // A run longer than the object file's limit would be closed piece by
  // piece, with edges the polygon does not have.
  if (outline.loops.size() == 1 && !outline.penUpMoves && !outline.closureAdded && !state.linePattern.emitted &&
      marked_run_points(outline) <= static_cast<std::size_t>(kMaxRunPoints)) {
    polygon.lastEdge->status |= kEdgeMark;
    // A piece of the plot leaves the line it does not hold to the run.
    if (polygon.openingElsewhere)
      state.piece.marksOnLineBefore |= kEdgeMark | kEndMark;
    else if (polygon.opening != nullptr)
      polygon.opening->status |= kEdgeMark | kEndMark;
    return;
  }
  FreshPattern fresh(state.linePattern);
  for (const PolygonEdge& edge : outline.edges) draw_stroke(run, edge.a, edge.b);
}

}  // namespace nyplot
