// The graphics state of the plotter that a run interprets against, and the
// objects it has drawn so far. Everything here starts anew with each run.
#ifndef NYPLOT_INTERPRETER_STATE_H
#define NYPLOT_INTERPRETER_STATE_H

#include <cstdint>

#include "clipper.h"
#include "command_reader.h"
#include "coordinate_system.h"
#include "fill_types.h"
#include "line_patterns.h"
#include "object_lists.h"
#include "text_and_curve_state.h"
#include "polygon_buffer.h"
#include "run_budget.h"
#include "stroke_looks.h"

namespace nyplot {

// Running bounding box of the points that enter it.
struct Extents {
  static constexpr float kUntouched = 3.4e38f;
  // A run whose extents never moved from their start drew nothing usable.
  static constexpr float kTouchedLimit = 3.2e38f;

  float xMin = kUntouched, yMin = kUntouched;
  float xMax = -kUntouched, yMax = -kUntouched;

  void enter(float x, float y) {
    // Written as comparisons so that a NaN never enters.
    if (x > xMax) xMax = x;
    if (x < xMin) xMin = x;
    if (y > yMax) yMax = y;
    if (y < yMin) yMin = y;
  }
  // A point worked out in doubles enters as the float it is kept as.
  void enter(PointD p) { enter(static_cast<float>(p.x), static_cast<float>(p.y)); }
  bool touched() const { return xMin <= kTouchedLimit && xMax >= -kTouchedLimit; }
};

// The soft-clip window of IW, in plotter units of the system it was given
// in (it turns with RO), and as it lies on the page. Without an IW of its
// own it is the page that PS named, whichever way the system turns.
struct SoftClip {
  bool on = false;
  bool given = false;  // by IW with parameters
  ClipRect rotated{};
  ClipRect page{};
};

struct CharacterState {
  float width = 0.285f;   // centimetres
  float height = 0.375f;
  int32_t direction = 0;  // tenths of a degree
  int32_t origin = 1;
  // After SR the size follows P1 and P2: its per cent of P2 - P1.
  bool relative = false;
  float relativeWidth = 0, relativeHeight = 0;
  // After DR the direction follows P1 and P2: run and rise in per cent of
  // P2 - P1.
  bool directionRelative = false;
  float relativeRun = 0, relativeRise = 0;
};

// A piece of the plot interpreted apart from the run, from a state that is
// only a guess of the run's (see interpretation_pieces.h): whether its
// objects count yet, and whether it has since looked at what the state of
// the run before it holds and its own does not (the line drawn before a
// polygon, the nodes of a polygon defined before it).
struct PieceWatch {
  bool counting = false;
  bool readOutside = false;
  // Stands for the run's last line before the piece until the piece draws
  // a line with the pen: the state's last line points here.
  LineNode lineBefore{};
  // A polygon begun before the piece drew such a line: the line before it
  // is the run's last line, which must be a line. EP marks it only once
  // the piece is the run's.
  bool openedBeforeFirstLine = false;
  uint8_t marksOnLineBefore = 0;

  bool is_line_before(const LineNode* line) const { return line == &lineBefore; }
};

// Edge visits that cutting fills into pieces may take in one run, however
// many polygons ask for it.
constexpr int64_t kFillSweepRunWork = 32'000'000;

struct InterpreterState {
  float x = 0, y = 0;              // current point, plotter units of the (rotated) system
  float targetX = 0, targetY = 0;  // the pair being executed, in current units
  bool penDown = false;
  bool relative = false;
  int32_t pen = 1;
  int32_t lineType = 0;
  int32_t penWidth = 25;  // 1/100 mm
  int32_t transparency = 0;
  int32_t fillLevel = 100;
  // TL: the parts of a tick above and below the pen, in per cent of P2 - P1.
  float tickAbove = 0.5f, tickBelow = 0.5f;
  float fractionDivisor = 1;  // Polyline Encoded, kept across PE commands
  // The plot's 8-bit Polyline Encoded bytes went through UTF-8 on the way.
  bool utf8ReencodedPe = false;

  Extents extents;
  CoordinateSystem coords;
  SoftClip clip;
  float plotSizeX = 0, plotSizeY = 0;

  int64_t pagePosition = 0;
  int64_t nextPageOffset = 0;

  uint8_t pensUsed[256] = {};
  uint8_t penWidths[256] = {};
  // Pens wider than their byte in penWidths holds: tenths of a millimetre.
  uint8_t penWideWidths[256] = {};
  uint8_t penRed[256] = {};
  uint8_t penGreen[256] = {};
  uint8_t penBlue[256] = {};
  // Pen 0 is written as pen 1. Once PC gave it a colour, the objects it
  // draws say so in their look, and the header carries the colour.
  bool penZeroSelected = false;
  int32_t penZeroColour = 0;  // as ObjectHeader::penZeroColour
  bool transparencyFlag = false;

  PolygonState polygon;
  CharacterState characters;
  char labelTerminator = kDefaultLabelTerminator;
  // Curves, symbols, character sets and the layout of labels.
  TextAndCurveState text;

  // --- Line and fill attributes: dash patterns, width units, fill types.
  LinePatternState linePattern;
  bool relativeWidths = false;  // WU1: PW in per cent of the P1-P2 diagonal
  FillSettings fill;
  // LA's ends and joins and the width of wide pens, as objects take them.
  StrokeLooks looks;
  // What is left of the lines the run may draw of its own accord.
  RunBudget budget;
  // What is left of the run's work on cutting fills into pieces.
  int64_t fillSweepWorkLeft = kFillSweepRunWork;

  ObjectList<LineNode> lines;
  ObjectList<LabelNode> labels;
  ObjectList<CircleNode> circles;
  ObjectList<RectNode> rects;
  ObjectList<WedgeNode> wedges;
  // The line most recently drawn; before the first line, the empty first
  // node of the line list, which that line then fills.
  LineNode* lastLine = nullptr;

  // Raster fill patterns and MC's raster operation, which only fills read.
  RasterPatterns rasterPatterns;
  int32_t rasterOperation = kDefaultRasterOperation;

  PieceWatch piece;

  char commandBuffer[kCommandBufferSize] = {};

  // Pen widths start at 0.25 mm; the object lists get their first nodes.
  void start(MemoryPool& pool);
};

// Byte fields of the object file keep the low 8 bits of larger values.
inline uint8_t low_byte(int32_t value) { return static_cast<uint8_t>(value & 0xFF); }

// The pen state an object is made with; `fill` goes into the fill byte.
inline NodePrefix pen_prefix(const InterpreterState& state, int32_t fill) {
  return NodePrefix{low_byte(state.pen),          low_byte(state.lineType),  low_byte(fill),
                    low_byte(state.transparency), low_byte(state.penWidth), state.looks.current()};
}

// Saturating conversion toward zero: coordinates far beyond any plotter
// still give a defined integer, and NaN gives 0.
inline int32_t truncated(double value) {
  if (value >= -2147483648.0 && value < 2147483648.0) return static_cast<int32_t>(value);
  if (value >= 2147483648.0) return INT32_MAX;
  if (value < -2147483648.0) return INT32_MIN;
  return 0;
}

}  // namespace nyplot

#endif
