#include "object_file_writer.h"

#include <stdio.h>

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

#include "block_writer.h"
#include "nyplot/object_file.h"
#include "plotter_units.h"

namespace nyplot {
namespace {

// The node's look number becomes the prefix's last three bytes.
RecordPrefix record_prefix(const NodePrefix& node, const StrokeLooks& looks) {
  RecordPrefix prefix{};
  prefix.pen = node.pen;
  prefix.lineType = node.lineType;
  prefix.fill = node.fill;
  prefix.transparency = node.transparency;
  prefix.width = node.width;
  prefix.style = looks.look(node.look);
  return prefix;
}

uint8_t highest_set_entry(const uint8_t (&table)[256]) {
  for (int n = 255; n >= 1; --n)
    if (table[n] == 1) return static_cast<uint8_t>(n);
  return 0;
}

ObjectHeader build_header(const InterpreterState& state) {
  ObjectHeader header{};
  const Extents& e = state.extents;
  const int32_t w = truncated(e.xMax - e.xMin);
  const int32_t h = truncated(e.yMax - e.yMin);
  header.widthIn = truncated(w * kMmPerUnit * kInchPerMm);
  header.heightIn = truncated(h * kMmPerUnit * kInchPerMm);
  header.widthMm = truncated(w * kMmPerUnit);
  header.heightMm = truncated(h * kMmPerUnit);
  header.xMax = truncated(e.xMax);
  header.yMax = truncated(e.yMax);
  header.xMin = truncated(e.xMin);
  header.yMin = truncated(e.yMin);
  std::memcpy(header.pensUsed, state.pensUsed, 256);
  header.pensUsed[0] = highest_set_entry(state.pensUsed);
  std::memcpy(header.penWidths, state.penWidths, 256);
  header.penWidths[0] = 25;
  std::memcpy(header.penRed, state.penRed, 256);
  std::memcpy(header.penGreen, state.penGreen, 256);
  std::memcpy(header.penBlue, state.penBlue, 256);
  header.rectCount = state.rects.count();
  header.wedgeCount = state.wedges.count();
  header.circleCount = state.circles.count();
  header.labelCount = state.labels.count();
  header.transparencyFlag = state.transparencyFlag ? 1 : 0;
  header.penZeroColour = state.penZeroColour;
  return header;
}

// A record of the buffer, zeroed, for its fields to be set in place.
template <class Record>
Record& emplace(BlockWriter& out) {
  static_assert(std::is_trivially_copyable_v<Record>);
  return *new (out.claim(sizeof(Record))) Record{};
}

// A line record's first eight bytes: the prefix with the given line type
// and its look, in the file's byte order.
uint64_t line_prefix(const NodePrefix& prefix, uint8_t lineType, const StrokeLooks& looks) {
  static_assert(std::endian::native == std::endian::little, "the object file is little-endian, as this host");
  static_assert(offsetof(RecordPrefix, style) == 5 && sizeof(StrokeStyle) == 3);
  const StrokeStyle& look = looks.look(prefix.look);
  return uint64_t{prefix.pen} | uint64_t{lineType} << 8 | uint64_t{prefix.fill} << 16 |
         uint64_t{prefix.transparency} << 24 | uint64_t{prefix.width} << 32 | uint64_t{look.endsAndJoins} << 40 |
         uint64_t{look.miterLimit} << 48 | uint64_t{look.wideWidth} << 56;
}

// Line records are most of a file. Each goes straight into the buffer from
// values held in registers: a record built on the side and copied over
// made the processor wait for its own half-finished stores.
void put_line(BlockWriter& out, uint64_t prefix, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  static_assert(sizeof(LineRecord) == 24 && offsetof(LineRecord, x1) == 8 && offsetof(LineRecord, y2) == 20);
  unsigned char* at = out.claim(sizeof(LineRecord));
  std::memcpy(at, &prefix, 8);
  std::memcpy(at + 8, &x1, 4);
  std::memcpy(at + 12, &y1, 4);
  std::memcpy(at + 16, &x2, 4);
  std::memcpy(at + 20, &y2, 4);
}

struct Point {
  int32_t x, y;
};

// The line group: ordinary segments, and the runs of polygon nodes that a
// fill or edge mark closed, as polygon vertex runs.
class LinePass {
 public:
  LinePass(BlockWriter& out, const StrokeLooks& looks) : out_(out), looks_(looks) { points_.reserve(kMaxRunPoints); }

  using Position = ObjectList<LineNode>::Iterator;

  void run(const ObjectList<LineNode>& lines) {
    std::optional<Position> runStart;
    for (Position node = lines.begin(); node != lines.end(); ++node) {
      if (node->status == kOutsidePolygonMode) {
        write_segment(*node);
        continue;
      }
      if (!runStart) runStart = node;
      if ((node->status & kEndMark) == 0) continue;
      if (node->status & (kFillMark | kEdgeMark)) write_run(*runStart, node);
      runStart.reset();
    }
  }

  int32_t records() const { return records_; }

 private:
  void write_segment(const LineNode& node) {
    put(line_prefix(node.prefix, node.prefix.lineType, looks_), node.x1, node.y1, node.x2, node.y2);
  }

  // The run's points are the start points of its nodes and the end point of
  // the node that closes it.
  void write_run(Position first, Position last) {
    const bool filled = (last->status & kFillMark) != 0;
    const bool edged = (last->status & kEdgeMark) != 0;
    // The soft-clip window pressed some edges onto its border: they bound
    // the fill but are no edges of the polygon, so the edges that are go
    // out as lines of their own.
    if (edged && reaches_outside(first, last)) {
      if (filled) write_points(first, last, kPolygonFilled);
      write_inside_edges(first, last);
      return;
    }
    write_points(first, last, static_cast<uint8_t>((filled ? kPolygonFilled : 0) | (edged ? kPolygonEdged : 0)));
  }

  static bool reaches_outside(Position first, Position last) {
    for (Position node = first;; ++node) {
      if (node->status != kOutsidePolygonMode && node->outsideWindow) return true;
      if (node == last) return false;
    }
  }

  void write_inside_edges(Position first, Position last) {
    for (Position node = first;; ++node) {
      if (node->status != kOutsidePolygonMode && !node->outsideWindow) {
        LineNode edge = *node;
        if (edge.prefix.lineType >= kPolygonMarkerMin) edge.prefix.lineType = 0;
        write_segment(edge);
      }
      if (node == last) return;
    }
  }

  void write_points(Position first, Position last, uint8_t marker) {
    const NodePrefix& prefix = last->prefix;
    points_.clear();
    for (Position node = first;; ++node) {
      if (node->status != kOutsidePolygonMode) add_point({node->x1, node->y1}, prefix, marker);
      if (node == last) break;
    }
    add_point({last->x2, last->y2}, prefix, marker);
    flush(prefix, marker);
  }

  // A full point list goes out as a run of its own; the next run starts at
  // its last point, so that the outline stays closed.
  void add_point(Point point, const NodePrefix& prefix, uint8_t marker) {
    if (points_.size() == static_cast<std::size_t>(kMaxRunPoints)) {
      const Point joint = points_.back();
      flush(prefix, marker);
      points_.push_back(joint);
    }
    points_.push_back(point);
  }

  void flush(const NodePrefix& prefix, uint8_t marker) {
    if (points_.empty()) return;
    const uint64_t inRun = line_prefix(prefix, marker, looks_);
    for (std::size_t i = 0; i + 1 < points_.size(); ++i)
      put(inRun, points_[i].x, points_[i].y, points_[i + 1].x, points_[i + 1].y);
    // The line type 0 ends the run; its second point means nothing.
    put(line_prefix(prefix, 0, looks_), points_.back().x, points_.back().y, 0, 0);
    points_.clear();
  }

  void put(uint64_t prefix, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    put_line(out_, prefix, x1, y1, x2, y2);
    ++records_;
  }

  BlockWriter& out_;
  const StrokeLooks& looks_;
  std::vector<Point> points_;
  int32_t records_ = 0;
};

void write_rects(BlockWriter& out, const InterpreterState& state) {
  state.rects.for_each([&](const RectNode& node) {
    RectRecord& record = emplace<RectRecord>(out);
    record.prefix = record_prefix(node.prefix, state.looks);
    record.x1 = node.x1;
    record.y1 = node.y1;
    record.x2 = node.x2;
    record.y2 = node.y2;
  });
}

void write_wedges(BlockWriter& out, const InterpreterState& state) {
  state.wedges.for_each([&](const WedgeNode& node) {
    WedgeRecord& record = emplace<WedgeRecord>(out);
    record.prefix = record_prefix(node.prefix, state.looks);
    record.x = node.x;
    record.y = node.y;
    record.radius = node.radius;
    record.startAngle = node.startAngle;
    record.endAngle = node.endAngle;
  });
}

void write_circles(BlockWriter& out, const InterpreterState& state) {
  state.circles.for_each([&](const CircleNode& node) {
    CircleRecord& record = emplace<CircleRecord>(out);
    record.prefix = record_prefix(node.prefix, state.looks);
    record.x = node.x;
    record.y = node.y;
    record.radius = node.radius;
  });
}

void write_labels(BlockWriter& out, const InterpreterState& state) {
  state.labels.for_each([&](const LabelNode& node) {
    LabelRecord& record = emplace<LabelRecord>(out);
    // The fill byte, reserved in labels, carries the slant.
    record.prefix = record_prefix(node.prefix, state.looks);
    record.origin = node.origin;
    record.direction = node.direction;
    record.x = node.x;
    record.y = node.y;
    record.charWidth = node.charWidth;
    record.charHeight = node.charHeight;
    std::memcpy(record.text, node.text, sizeof record.text);
  });
}

// Closes the file; the first error that occurred, or the close's own.
int finish(std::FILE* file, int error) {
  if (error == 0 && std::ferror(file) != 0) error = errno != 0 ? errno : EIO;
  errno = 0;
  if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  return error;
}

}  // namespace

int write_object_file(std::FILE* file, const InterpreterState& state, int32_t* lineCount, const Cancellation* cancel) {
  // Nothing has gone through the stream yet: the records go to its
  // descriptor directly, and the stream only closes it.
  BlockWriter out(::fileno(file), cancel);
  ObjectHeader& header = emplace<ObjectHeader>(out);
  header = build_header(state);
  write_rects(out, state);
  write_wedges(out, state);
  write_circles(out, state);
  LinePass lines(out, state.looks);
  lines.run(state.lines);
  // The line count is known only once the runs are written.
  const int32_t linesWritten = lines.records();
  out.overwrite(offsetof(ObjectHeader, lineCount), &linesWritten, sizeof linesWritten);
  write_labels(out, state);
  out.flush();
  if (lineCount != nullptr) *lineCount = linesWritten;
  return finish(file, out.error());
}

// One line per line of label text: a line laid out character by character
// comes together again, and symbols are no text of the plot's.
int write_label_file(std::FILE* file, const InterpreterState& state, const Cancellation* cancel) {
  int error = 0;
  bool lineOpen = false;
  const auto put = [&](const char* text) {
    if (error == 0 && std::fputs(text, file) < 0) error = errno != 0 ? errno : EIO;
  };
  state.labels.for_each([&](const LabelNode& node) {
    if (error != 0 || node.kind == LabelKind::Symbol) return;
    if (cancel != nullptr && cancel->requested()) {
      error = ECANCELED;
      return;
    }
    if (lineOpen && node.kind == LabelKind::Line) put("\r\n");
    // The label file keeps a text whole that its record had to cut.
    put(node.wholeText != nullptr ? node.wholeText : node.text);
    lineOpen = true;
  });
  if (lineOpen) put("\r\n");
  return finish(file, error);
}

}  // namespace nyplot
