#include "piece_state.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "exact_equality.h"

namespace nyplot {
namespace {

// A field added to one of these structures must be added to its comparison
// below: the sizes make the compiler say so.
static_assert(sizeof(CharacterState) == 40);
static_assert(sizeof(SoftClip) == 72);
static_assert(sizeof(LabelLayout) == 20);
static_assert(sizeof(LabelRun) == 20);
static_assert(sizeof(CharacterSets) == 12);
static_assert(sizeof(DashPattern) == 168);
static_assert(sizeof(LinePatternState) == 1600);
static_assert(sizeof(FillSettings) == 64);
static_assert(sizeof(PolygonState) == 112);  // two flags fit where one was
static_assert(sizeof(TextAndCurveState) == 88);
static_assert(sizeof(RasterPatterns) == 104);
static_assert(sizeof(StrokeLooks) == 780);
static_assert(sizeof(InterpreterState) == 24896);

bool same(const PointD& a, const PointD& b) { return same_values(a.x, b.x, a.y, b.y); }

bool same(const std::vector<PointD>& a, const std::vector<PointD>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const PointD& p, const PointD& q) {
           return same(p, q);
         });
}

bool same(const ClipRect& a, const ClipRect& b) { return same_values(a.x0, b.x0, a.y0, b.y0, a.x1, b.x1, a.y1, b.y1); }

bool same(const SoftClip& a, const SoftClip& b) {
  return same_values(a.on, b.on, a.given, b.given) && same(a.rotated, b.rotated) && same(a.page, b.page);
}

bool same(const CharacterState& a, const CharacterState& b) {
  return same_values(a.width, b.width, a.height, b.height, a.direction, b.direction, a.origin, b.origin, a.relative,
                     b.relative, a.relativeWidth, b.relativeWidth, a.relativeHeight, b.relativeHeight,
                     a.directionRelative, b.directionRelative, a.relativeRun, b.relativeRun, a.relativeRise,
                     b.relativeRise);
}

bool same(const TextAndCurveState& a, const TextAndCurveState& b) {
  const LabelLayout& l = a.layout;
  const LabelLayout& m = b.layout;
  return same_values(a.curves.chordIsDeviation, b.curves.chordIsDeviation, a.symbol, b.symbol) &&
         same_values(a.sets.standard, b.sets.standard, a.sets.alternate, b.sets.alternate, a.sets.alternateSelected,
                     b.sets.alternateSelected) &&
         same_values(l.slant, m.slant, l.extraSpaceWidth, m.extraSpaceWidth, l.extraSpaceHeight, m.extraSpaceHeight,
                     l.path, m.path, l.reverseLineFeed, m.reverseLineFeed, l.printTerminator, m.printTerminator,
                     l.transparentData, m.transparentData) &&
         same_values(a.run.active, b.run.active, a.run.crX, b.run.crX, a.run.crY, b.run.crY, a.run.penX, b.run.penX,
                     a.run.penY, b.run.penY) &&
         a.bufferedLabel == b.bufferedLabel;
}

bool same(const LinePatternState::Residue& a, const LinePatternState::Residue& b) {
  return same_values(a.element, b.element, a.offset, b.offset);
}

bool same(const LinePatternState& a, const LinePatternState& b) {
  for (int type = 0; type <= kLinePatternTypes; ++type)
    if (!same_values(a.patterns[type].share, b.patterns[type].share, a.patterns[type].count, b.patterns[type].count))
      return false;
  return same_values(a.userDefined, b.userDefined, a.adaptive, b.adaptive, a.length, b.length, a.inMillimetres,
                     b.inMillimetres, a.lengthGiven, b.lengthGiven, a.emitted, b.emitted) &&
         same(a.residue, b.residue) &&
         same_values(a.saved.lineType, b.saved.lineType, a.saved.adaptive, b.saved.adaptive) &&
         same(a.saved.residue, b.saved.residue) &&
         same_values(a.savedBySolid, b.savedBySolid, a.curvePatternLength, b.curvePatternLength);
}

bool same(const FillSettings& a, const FillSettings& b) {
  return same_values(a.type, b.type, a.pattern, b.pattern, a.spacing, b.spacing, a.angle, b.angle, a.anchorGiven,
                     b.anchorGiven) &&
         same(a.anchor, b.anchor);
}

bool same(const RasterPatterns& a, const RasterPatterns& b) {
  if (!same_values(a.share, b.share, a.defined, b.defined, a.pclId, b.pclId) || a.pcl.size() != b.pcl.size())
    return false;
  return std::equal(a.pcl.begin(), a.pcl.end(), b.pcl.begin(),
                    [](const auto& p, const auto& q) { return same_values(p.first, q.first, p.second, q.second); });
}

// What the commands read of the polygon; its nodes are the objects' and
// are not compared.
bool same(const PolygonState& a, const PolygonState& b) {
  return same_values(a.mode, b.mode, a.skipNextMove, b.skipNextMove, a.defined, b.defined, a.open, b.open) &&
         same(a.shapeOutline, b.shapeOutline);
}

// The polygon's ties to nodes, which a piece cannot have of the run's.
void forget_polygon_nodes(PolygonState& polygon) {
  polygon.opening = nullptr;
  polygon.lastEdge = nullptr;
  polygon.start = {};
  polygon.firstNode = polygon.endNode = 0;
  // An open polygon keeps a first subpolygon for PM1 to close.
  polygon.subpolygons.assign(polygon.open ? 1 : 0, Subpolygon{0, false});
  polygon.nodesElsewhere = polygon.defined;
  polygon.openingElsewhere = false;
}

Extents merged(const Extents& a, const Extents& b) {
  Extents e;
  e.xMin = std::min(a.xMin, b.xMin);
  e.yMin = std::min(a.yMin, b.yMin);
  e.xMax = std::max(a.xMax, b.xMax);
  e.yMax = std::max(a.yMax, b.yMax);
  return e;
}

}  // namespace

bool same_carried_state(const InterpreterState& a, const InterpreterState& b) {
  return same_values(a.x, b.x, a.y, b.y, a.targetX, b.targetX, a.targetY, b.targetY, a.penDown, b.penDown, a.relative,
                     b.relative, a.pen, b.pen, a.lineType, b.lineType, a.penWidth, b.penWidth, a.transparency,
                     b.transparency, a.fillLevel, b.fillLevel) &&
         same_values(a.tickAbove, b.tickAbove, a.tickBelow, b.tickBelow, a.fractionDivisor, b.fractionDivisor,
                     a.utf8ReencodedPe, b.utf8ReencodedPe, a.plotSizeX, b.plotSizeX, a.plotSizeY, b.plotSizeY,
                     a.pagePosition, b.pagePosition, a.nextPageOffset, b.nextPageOffset) &&
         same_values(a.penWidths, b.penWidths, a.penWideWidths, b.penWideWidths, a.penRed, b.penRed, a.penGreen,
                     b.penGreen, a.penBlue, b.penBlue) &&
         a.looks == b.looks && same_values(a.penZeroSelected, b.penZeroSelected, a.penZeroColour, b.penZeroColour) &&
         same_values(a.labelTerminator, b.labelTerminator, a.relativeWidths, b.relativeWidths, a.fillSweepWorkLeft,
                     b.fillSweepWorkLeft, a.rasterOperation, b.rasterOperation) &&
         a.coords.same_as(b.coords) && same(a.clip, b.clip) && same(a.polygon, b.polygon) &&
         same(a.characters, b.characters) && same(a.text, b.text) && same(a.linePattern, b.linePattern) &&
         same(a.fill, b.fill) && same(a.rasterPatterns, b.rasterPatterns);
}

void restart_objects(InterpreterState& piece, MemoryPool& pool, const RunBudget& budget) {
  piece.lines.start(pool);
  piece.labels.start(pool);
  piece.circles.start(pool);
  piece.rects.start(pool);
  piece.wedges.start(pool);
  piece.lastLine = &piece.piece.lineBefore;
  forget_polygon_nodes(piece.polygon);
  piece.extents = Extents{};
  std::memset(piece.pensUsed, 0, sizeof piece.pensUsed);
  piece.transparencyFlag = false;
  piece.budget = budget;
}

std::unique_ptr<InterpreterState> piece_state(const InterpreterState& from, MemoryPool& pool, const RunBudget& budget) {
  auto piece = std::make_unique<InterpreterState>(from);
  piece->piece = PieceWatch{};
  restart_objects(*piece, pool, budget);
  return piece;
}

bool piece_stands_alone(const InterpreterState& run, const InterpreterState& piece) {
  // Before the run's first line its last line is the node the next line
  // fills, which the piece's first line would have been.
  const bool lineBefore = !piece.piece.openedBeforeFirstLine || run.lines.count() > 0;
  return !piece.piece.readOutside && lineBefore && run.budget.would_have_given(piece.budget);
}

void take_over_piece(InterpreterState& run, MemoryPool& runPool, InterpreterState& piece, MemoryPool& piecePool) {
  runPool.adopt(std::move(piecePool));
  const int32_t before = run.lines.count();

  if (piece.piece.marksOnLineBefore != 0) run.lastLine->status |= piece.piece.marksOnLineBefore;
  // What only adds up.
  const Extents extents = merged(run.extents, piece.extents);
  for (int pen = 0; pen < 256; ++pen) piece.pensUsed[pen] |= run.pensUsed[pen];
  piece.transparencyFlag = piece.transparencyFlag || run.transparencyFlag;
  RunBudget budget = run.budget;
  budget.spend_as(piece.budget);

  // The objects, and what points at them: the piece's own where it made
  // them, the run's where it left them alone.
  LineNode* lastLine = piece.piece.is_line_before(piece.lastLine) ? run.lastLine : piece.lastLine;
  PolygonState polygon = std::move(piece.polygon);
  if (polygon.nodesElsewhere) {
    polygon.opening = run.polygon.opening;
    polygon.lastEdge = run.polygon.lastEdge;
    polygon.start = run.polygon.start;
    polygon.firstNode = run.polygon.firstNode;
    polygon.endNode = run.polygon.endNode;
    polygon.subpolygons = std::move(run.polygon.subpolygons);
    polygon.nodesElsewhere = false;
  } else {
    if (polygon.openingElsewhere) polygon.opening = run.lastLine;
    polygon.openingElsewhere = false;
    // A piece that drew no line has no chunk of its own in the run's list:
    // its polygon starts where the run's next line goes.
    if (piece.lines.count() == 0) polygon.start = run.lines.end();
    // The piece counted its lines from 0.
    polygon.firstNode += before;
    polygon.endNode += before;
    for (Subpolygon& subpolygon : polygon.subpolygons) subpolygon.firstNode += before;
  }
  run.lines.append(piece.lines);
  run.labels.append(piece.labels);
  run.circles.append(piece.circles);
  run.rects.append(piece.rects);
  run.wedges.append(piece.wedges);
  ObjectList<LineNode> lines = run.lines;
  ObjectList<LabelNode> labels = run.labels;
  ObjectList<CircleNode> circles = run.circles;
  ObjectList<RectNode> rects = run.rects;
  ObjectList<WedgeNode> wedges = run.wedges;

  // Everything else is the piece's.
  run = std::move(piece);
  run.extents = extents;
  run.budget = budget;
  run.lines = lines;
  run.labels = labels;
  run.circles = circles;
  run.rects = rects;
  run.wedges = wedges;
  run.lastLine = lastLine;
  run.polygon = std::move(polygon);
  run.piece = PieceWatch{};
}

}  // namespace nyplot
