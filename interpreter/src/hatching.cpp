#include "hatching.h"

#include <algorithm>
#include <cmath>

#include "angles.h"
#include "drawing.h"
#include "interpreter.h"

namespace nyplot {
namespace {

// However fine the spacing, a shape gets at most this many lines of one
// family: a finer spacing is widened to it, so that no plot can ask for more
// lines than there is memory for (and at that density the shape looks solid).
constexpr double kMaxLinesPerFamily = 10000;
// Plotter units: the finest spacing the object file can tell apart.
constexpr double kFinestSpacing = 1;
constexpr double kDefaultSpacingShare = 0.01;  // of the P1-P2 diagonal

// An edge seen in the frame of the hatch lines: u along them, v across.
// It crosses the lines with v in [vLow, vHigh), so that a line through a
// vertex counts the edges on either side of it once.
struct Edge {
  double vLow, vHigh;
  double uAtLow, slope;  // u = uAtLow + (v - vLow) * slope
  int winding;           // +1 upward, -1 downward
};

struct Crossing {
  double u;
  int winding;
};

struct Frame {
  // Quarter turns exactly: lines along the axes keep whole coordinates.
  static Frame at(double degrees) {
    const double turn = std::fmod(degrees, 360.0);
    if (turn == 0) return {1, 0};
    if (turn == 90 || turn == -270) return {0, 1};
    if (turn == 180 || turn == -180) return {-1, 0};
    if (turn == 270 || turn == -90) return {0, -1};
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
  }

  double c, s;
  double u(PointD p) const { return p.x * c + p.y * s; }
  double v(PointD p) const { return p.y * c - p.x * s; }
  PointD point(double u, double v) const { return {u * c - v * s, u * s + v * c}; }
};

std::vector<Edge> edges_of(const std::vector<Loop>& loops, const Frame& frame) {
  std::vector<Edge> edges;
  for (const Loop& loop : loops) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      const PointD p = loop[i], q = loop[(i + 1) % loop.size()];
      const double vp = frame.v(p), vq = frame.v(q), up = frame.u(p), uq = frame.u(q);
      if (!std::isfinite(vp) || !std::isfinite(vq) || !std::isfinite(up) || !std::isfinite(uq) || vp == vq) continue;
      if (vp < vq)
        edges.push_back({vp, vq, up, (uq - up) / (vq - vp), 1});
      else
        edges.push_back({vq, vp, uq, (up - uq) / (vp - vq), -1});
    }
  }
  return edges;
}

}  // namespace

void hatch_lines(const std::vector<Loop>& loops, const HatchFamily& family, FillRule rule, RunBudget& budget,
                 const std::function<void(const Segment&)>& line) {
  if (!std::isfinite(family.angle) || !(family.spacing > 0)) return;
  const Frame frame = Frame::at(family.angle);
  std::vector<Edge> edges = edges_of(loops, frame);
  if (edges.empty() || !budget.take_steps(static_cast<int64_t>(edges.size()))) return;
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.vLow < b.vLow; });
  double vMax = edges.front().vHigh;
  for (const Edge& edge : edges) vMax = std::max(vMax, edge.vHigh);
  const double vMin = edges.front().vLow;
  const double spacing = std::max(family.spacing, (vMax - vMin) / kMaxLinesPerFamily);
  const double vAnchor = frame.v(family.anchor);
  const double first = std::ceil((vMin - vAnchor) / spacing), last = std::floor((vMax - vAnchor) / spacing);
  if (!std::isfinite(first) || !std::isfinite(last) || last < first) return;
  // Counted, not stepped: far from the anchor a step may vanish in the rounding.
  const long count = static_cast<long>(std::min(last - first, kMaxLinesPerFamily + 1)) + 1;

  std::vector<const Edge*> active;
  std::vector<Crossing> crossings;
  std::size_t next = 0;
  bool linesLeft = true;
  for (long i = 0; i < count && linesLeft; ++i) {
    const double v = vAnchor + first * spacing + static_cast<double>(i) * spacing;
    while (next < edges.size() && edges[next].vLow <= v) active.push_back(&edges[next++]);
    std::erase_if(active, [v](const Edge* edge) { return edge->vHigh <= v; });
    // A wild outline crosses each line thousands of times: the sweep
    // stops when the run has spent its share.
    if (!budget.take_steps(static_cast<int64_t>(active.size()) + 1)) return;
    crossings.clear();
    for (const Edge* edge : active) crossings.push_back({edge->uAtLow + (v - edge->vLow) * edge->slope, edge->winding});
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.u < b.u; });
    inside_spans(
        crossings, rule, [](const Crossing& c) { return c.winding; },
        [&](const Crossing& from, const Crossing& to) {
          if (!linesLeft || to.u <= from.u) return;
          linesLeft = budget.take_line();
          if (linesLeft) line({frame.point(from.u, v), frame.point(to.u, v)});
        });
  }
}

void hatch_fill(Interpreter& run, const std::vector<Loop>& loops, FillRule rule) {
  InterpreterState& state = run.state;
  const FillSettings& fill = state.fill;
  bool cross = fill.type == kCrossHatching;
  const int family = hatch_family(fill.type);
  const CoordinateSystem& coords = state.coords;
  double spacing = fill.spacing[family];
  if (!(spacing > 0)) spacing = kDefaultSpacingShare * coords.p1_p2_diagonal();
  double angle = fill.angle[family];
  // The printer's own patterns lie on the page at a spacing of their own.
  if (fill.type == kPclCrossHatch) {
    const PclCrossHatch pattern = pcl_cross_hatch(fill.pattern);
    angle = pattern.angle;
    cross = pattern.crossed;
    spacing = kPclCrossHatchSpacing;
  }
  HatchFamily lines{angle + coords.rotation(), std::max(spacing, kFinestSpacing),
                    fill.anchorGiven ? fill.anchor : on_page(state, 0, 0)};
  for (int pass = 0; pass < (cross ? 2 : 1); ++pass) {
    hatch_lines(loops, lines, rule, state.budget, [&](const Segment& line) { draw_stroke(run, line.a, line.b); });
    lines.angle += 90;
  }
}

}  // namespace nyplot
