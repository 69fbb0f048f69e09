// Polygon mode and fill. Lines drawn in polygon mode are ordinary line nodes
// carrying the mode in their status word; PM, EP and FP mark particular
// nodes, and the object file writer turns the marked runs into polygons.
#include "commands.h"
#include "number_reader.h"

namespace nyplot {

void polygon_mode(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  PolygonState& polygon = state.polygon;
  const char* cursor = params;
  const int32_t mode = read_integer(cursor);
  polygon.mode = mode;
  if (mode == 0) {
    polygon.list[0] = state.lastLine;
    polygon.count = 1;
  } else if (mode == 1) {
    polygon.skipNextMove = true;
    // The first PM1 of a run takes over the entry of the opening PM0.
    if (!polygon.firstPm1Seen) {
      polygon.firstPm1Seen = true;
      if (polygon.count > 0) --polygon.count;
    }
    // Entries beyond the list are not kept.
    if (polygon.count < kPolygonListSize) polygon.list[polygon.count++] = state.lastLine;
  } else if (mode == 2) {
    polygon.mode = kOutsidePolygonMode;
    state.lastLine->status |= kEndMark;
    if (polygon.count < kPolygonListSize) polygon.list[polygon.count] = state.lastLine;
  }
}

void fill_polygon(Interpreter& run) {
  InterpreterState& state = run.state;
  PolygonState& polygon = state.polygon;
  state.lastLine->status |= kFillMark;
  if (polygon.count <= 1) return;
  const int last = polygon.count < kPolygonListSize ? polygon.count : kPolygonListSize - 1;
  for (int i = 1; i <= last; ++i) {
    LineNode* node = polygon.list[i];
    if (node == nullptr) continue;
    node->status |= kFillMark;
    if (polygon.firstFill)
      polygon.firstFill = false;
    else
      node->status |= kEndMark;
  }
}

void edge_polygon(Interpreter& run) {
  InterpreterState& state = run.state;
  PolygonState& polygon = state.polygon;
  state.lastLine->status |= kEdgeMark;
  for (int i = 0; i < polygon.count; ++i) {
    if (polygon.list[i] != nullptr) polygon.list[i]->status |= kEdgeMark | kEndMark;
  }
}

void fill_type(Interpreter& run, const char* params) {
  const char* cursor = params;
  const int32_t type = read_integer(cursor);
  run.state.fillLevel = type == 10 ? read_integer(cursor) : 100;
}

}  // namespace nyplot
