// The polygon that polygon mode defines. Its edges are the ordinary line
// nodes drawn between PM0 and PM2, which carry the polygon mode in their
// status word; this is what is known of them besides: where they start in
// the line list, where each subpolygon starts, and whether the pen was down
// when PM1 or PM2 closed a subpolygon.
//
// A polygon of one closed chain of edges goes into the object file as the
// marks on its nodes make it, one vertex run. One with subpolygons, pen-up
// moves inside it, hatching or a dash pattern is read back from its nodes
// by read_polygon and drawn anew by FP and EP.
#ifndef NYPLOT_POLYGON_BUFFER_H
#define NYPLOT_POLYGON_BUFFER_H

#include <cstdint>
#include <vector>

#include "coordinate_system.h"
#include "object_lists.h"

namespace nyplot {

struct InterpreterState;

struct Subpolygon {
  int32_t firstNode;  // ordinal in the line list of its first node
  bool closureDrawn;  // the pen was down when it was closed
};

struct PolygonState {
  int32_t mode = kOutsidePolygonMode;
  bool skipNextMove = false;
  // The line before PM0, which EP edges as well.
  LineNode* opening = nullptr;

  bool defined = false;  // since the first PM0 of the run
  bool open = false;     // between PM0 and PM2
  ObjectList<LineNode>::Iterator start;  // the first node of the polygon
  int32_t firstNode = 0;                 // its ordinal
  int32_t endNode = 0;                   // the ordinal after the last, once closed
  LineNode* lastEdge = nullptr;          // null while it has no edge
  std::vector<Subpolygon> subpolygons;
  // A rectangle or wedge command leaves its outline (page units, closed) in
  // the buffer in place of the polygon, for an FP or EP that follows; empty
  // while the buffer holds the polygon.
  std::vector<PointD> shapeOutline;
  // In a piece of the plot interpreted on its own: the polygon was defined
  // before the piece, whose state does not hold its nodes; or it was begun
  // before the piece drew a line, so that the line before it is the last
  // one before the piece.
  bool nodesElsewhere = false;
  bool openingElsewhere = false;
};

struct PolygonEdge {
  PointD a, b;
};

// The polygon as FP and EP see it, in page plotter units.
struct PolygonOutline {
  // Each subpolygon closed on itself; pen-up moves inside it are part of
  // its outline.
  std::vector<std::vector<PointD>> loops;
  // What EP draws: the edges drawn with the pen down inside the soft-clip
  // window, and the closing edge of each subpolygon closed with the pen
  // down whose last edges do not end where they began.
  std::vector<PolygonEdge> edges;
  bool penUpMoves = false;     // a subpolygon with a gap between two edges
  bool closureAdded = false;  // a subpolygon that did not end where it began
};

PolygonOutline read_polygon(const InterpreterState& state);

}  // namespace nyplot

#endif
