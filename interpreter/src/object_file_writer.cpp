#include "object_file_writer.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "nyplot/object_file.h"

namespace nyplot {
namespace {

constexpr double kMmPerUnit = 0.025;
constexpr double kInchPerMm = 0.03937007874015748;

RecordPrefix record_prefix(const NodePrefix& node) {
  RecordPrefix prefix{};
  prefix.pen = node.pen;
  prefix.lineType = node.lineType;
  prefix.fill = node.fill;
  prefix.transparency = node.transparency;
  prefix.width = node.width;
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
  return header;
}

// Collects records in a buffer of its own and hands the file whole blocks:
// hundreds of thousands of small records would otherwise each pay for a
// locked stream call.
class RecordWriter {
 public:
  RecordWriter(std::FILE* file, const Cancellation* cancel) : file_(file), cancel_(cancel) {}
  ~RecordWriter() { flush(); }
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  template <class Record>
  void put(const Record& record) {
    static_assert(sizeof(Record) <= kBufferSize);
    if (used_ + sizeof record > kBufferSize) flush();
    std::memcpy(buffer_ + used_, &record, sizeof record);
    used_ += sizeof record;
  }
  // A buffer full is a few thousand records: the right pace to see whether
  // the run was cancelled.
  void flush() {
    if (error_ == 0 && cancel_ != nullptr && cancel_->requested()) error_ = ECANCELED;
    if (used_ != 0 && error_ == 0 && std::fwrite(buffer_, used_, 1, file_) != 1) error_ = errno != 0 ? errno : EIO;
    used_ = 0;
  }
  int error() const { return error_; }

 private:
  static constexpr std::size_t kBufferSize = 32768;
  std::FILE* file_;
  const Cancellation* cancel_;
  unsigned char buffer_[kBufferSize];
  std::size_t used_ = 0;
  int error_ = 0;
};

struct Point {
  int32_t x, y;
};

// The line group: ordinary segments, and the runs of polygon nodes that a
// fill or edge mark closed, as polygon vertex runs.
class LinePass {
 public:
  explicit LinePass(RecordWriter& out) : out_(out) { points_.reserve(kMaxRunPoints); }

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
    LineRecord record{};
    record.prefix = record_prefix(node.prefix);
    record.x1 = node.x1;
    record.y1 = node.y1;
    record.x2 = node.x2;
    record.y2 = node.y2;
    put(record);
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
    RecordPrefix prefix = record_prefix(last->prefix);
    prefix.lineType = marker;
    points_.clear();
    for (Position node = first;; ++node) {
      if (node->status != kOutsidePolygonMode) add_point({node->x1, node->y1}, prefix);
      if (node == last) break;
    }
    add_point({last->x2, last->y2}, prefix);
    flush(prefix);
  }

  // A full point list goes out as a run of its own; the next run starts at
  // its last point, so that the outline stays closed.
  void add_point(Point point, const RecordPrefix& prefix) {
    if (points_.size() == static_cast<std::size_t>(kMaxRunPoints)) {
      const Point joint = points_.back();
      flush(prefix);
      points_.push_back(joint);
    }
    points_.push_back(point);
  }

  void flush(const RecordPrefix& prefix) {
    for (std::size_t i = 0; i < points_.size(); ++i) {
      LineRecord record{};
      record.prefix = prefix;
      record.x1 = points_[i].x;
      record.y1 = points_[i].y;
      if (i + 1 < points_.size()) {
        record.x2 = points_[i + 1].x;
        record.y2 = points_[i + 1].y;
      } else {
        record.prefix.lineType = 0;  // ends the run
      }
      put(record);
    }
    points_.clear();
  }

  void put(const LineRecord& record) {
    out_.put(record);
    ++records_;
  }

  RecordWriter& out_;
  std::vector<Point> points_;
  int32_t records_ = 0;
};

void write_rects(RecordWriter& out, const InterpreterState& state) {
  state.rects.for_each([&](const RectNode& node) {
    RectRecord record{};
    record.prefix = record_prefix(node.prefix);
    record.x1 = node.x1;
    record.y1 = node.y1;
    record.x2 = node.x2;
    record.y2 = node.y2;
    out.put(record);
  });
}

void write_wedges(RecordWriter& out, const InterpreterState& state) {
  state.wedges.for_each([&](const WedgeNode& node) {
    WedgeRecord record{};
    record.prefix = record_prefix(node.prefix);
    record.x = node.x;
    record.y = node.y;
    record.radius = node.radius;
    record.startAngle = node.startAngle;
    record.endAngle = node.endAngle;
    out.put(record);
  });
}

void write_circles(RecordWriter& out, const InterpreterState& state) {
  state.circles.for_each([&](const CircleNode& node) {
    CircleRecord record{};
    record.prefix = record_prefix(node.prefix);
    record.x = node.x;
    record.y = node.y;
    record.radius = node.radius;
    out.put(record);
  });
}

void write_labels(RecordWriter& out, const InterpreterState& state) {
  state.labels.for_each([&](const LabelNode& node) {
    LabelRecord record{};
    // The fill byte, reserved in labels, carries the slant.
    record.prefix = record_prefix(node.prefix);
    record.origin = node.origin;
    record.direction = node.direction;
    record.x = node.x;
    record.y = node.y;
    record.charWidth = node.charWidth;
    record.charHeight = node.charHeight;
    std::memcpy(record.text, node.text, sizeof record.text);
    out.put(record);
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
  RecordWriter out(file, cancel);
  ObjectHeader header = build_header(state);
  out.put(header);
  write_rects(out, state);
  write_wedges(out, state);
  write_circles(out, state);
  LinePass lines(out);
  lines.run(state.lines);
  write_labels(out, state);
  out.flush();
  // The line count is known only once the runs are written.
  header.lineCount = lines.records();
  if (lineCount != nullptr) *lineCount = header.lineCount;
  int error = out.error();
  if (error == 0 && (std::fseek(file, offsetof(ObjectHeader, lineCount), SEEK_SET) != 0 ||
                     std::fwrite(&header.lineCount, sizeof header.lineCount, 1, file) != 1))
    error = errno != 0 ? errno : EIO;
  return finish(file, error);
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
    put(node.text);
    lineOpen = true;
  });
  if (lineOpen) put("\r\n");
  return finish(file, error);
}

}  // namespace nyplot
