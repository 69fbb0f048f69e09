// One pass over the object file: rectangles, wedges, circles, lines with
// their polygon runs, then the labels.
#include <algorithm>
#include <array>
#include <vector>

#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr std::size_t kMaxPolygonVertices = 6000;
constexpr int32_t kFullLevel = 100;

}  // namespace

void TNyPlot::DrawObjects() {
  TCanvas& canvas = *OutputCanvas();
  canvas.SetMapMode(transform_.DeviceMapMode());
  if (TwoPassDrawing()) DrawPass(1);
  DrawPass(0);
}

void TNyPlot::DrawPass(uint8_t transparency) {
  TransparencyPass = transparency;
  DrawRectangles();
  DrawWedges();
  DrawCircles();
  DrawLines();
  DrawLabels();
  DrawPageDecorations();
}

bool TNyPlot::Drawable(const RecordPrefix& prefix) const {
  return !TransparencyPasses || prefix.transparency == TransparencyPass;
}

void TNyPlot::SelectRecordFill(const RecordPrefix& prefix) {
  if (prefix.fill > 0)
    SelectFill(prefix.pen, prefix.lineType, prefix.fill);
  else
    SelectFill(0, 0, 0);
  SelectPenState(prefix.pen, prefix.lineType, prefix.width);
}

template <class Record, class Draw>
void TNyPlot::DrawFilledRecords(std::span<const Record> records, Draw draw) {
  TCanvas& canvas = *OutputCanvas();
  // The brush style the group found comes back, whatever its records set.
  const TRestored brushStyle(canvas.Brush.Style);
  for (const Record& record : records) {
    if (!Drawable(record.prefix)) continue;
    SelectRecordFill(record.prefix);
    draw(canvas, record);
  }
}

void TNyPlot::DrawRectangles() {
  DrawFilledRecords<RectRecord>(document_->Rects(), [this](TCanvas& canvas, const RectRecord& record) {
    TPoint p1, p2;
    if (MapSegment(record.x1, record.y1, record.x2, record.y2, p1, p2)) canvas.Rectangle(p1.X, p1.Y, p2.X, p2.Y);
  });
}

void TNyPlot::DrawWedges() {
  DrawFilledRecords<WedgeRecord>(document_->Wedges(), [this](TCanvas& canvas, const WedgeRecord& record) {
    const TWedgeShape wedge = WedgeGeometry(record.x, record.y, record.radius, record.startAngle, record.endAngle);
    canvas.Pie(wedge.Box.Left, wedge.Box.Top, wedge.Box.Right, wedge.Box.Bottom, wedge.Start.X, wedge.Start.Y,
               wedge.End.X, wedge.End.Y);
  });
}

void TNyPlot::DrawCircles() {
  DrawFilledRecords<CircleRecord>(document_->Circles(), [this](TCanvas& canvas, const CircleRecord& record) {
    TPoint c;
    int32_t r = 0;
    if (!MapCircle(record.x, record.y, record.radius, c, r)) return;
    canvas.Arc(c.X - r, c.Y + r, c.X + r, c.Y - r, c.X + r, c.Y - r, c.X + r, c.Y - r);
  });
}

void TNyPlot::DrawSegment(double x1, double y1, double x2, double y2) {
  TPoint p1, p2;
  TCanvas& canvas = *OutputCanvas();
  if (x1 == x2 && y1 == y2) {
    // A pen put down without moving leaves a dot, as it does on paper:
    // one device unit long, so the pen's width makes it round.
    if (!MapDot(x1, y1, p1)) return;
    canvas.MoveTo(p1.X, p1.Y);
    canvas.LineTo(p1.X + 1, p1.Y);
    return;
  }
  if (!MapLine(x1, y1, x2, y2, p1, p2)) return;
  canvas.MoveTo(p1.X, p1.Y);
  canvas.LineTo(p2.X, p2.Y);
}

void TNyPlot::DrawLines() {
  const std::span<const LineRecord> lines = document_->Lines();
  // Lines come in long runs of one pen, line type and width: the pen state
  // is selected when it changes, not for every segment.
  bool penSelected = false;
  RecordPrefix selected{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineRecord& record = lines[i];
    if (!Drawable(record.prefix)) continue;
    const RecordPrefix& prefix = record.prefix;
    if (prefix.lineType < kPolygonMarkerMin) {
      if (!penSelected || prefix.pen != selected.pen || prefix.lineType != selected.lineType ||
          prefix.width != selected.width) {
        SelectPenState(prefix.pen, prefix.lineType, prefix.width);
        selected = prefix;
        penSelected = true;
      }
      DrawSegment(record.x1, record.y1, record.x2, record.y2);
      continue;
    }
    penSelected = false;  // a polygon run selects a pen of its own
    const TPenStyle lineStyle = OutputCanvas()->Pen.Style;
    i = DrawPolygon(lines, i);
    // The run's first edge once more, in the run's pen.
    DrawSegment(record.x1, record.y1, record.x2, record.y2);
    // A run without edges drew with an invisible pen; the lines after it
    // draw in their own style again.
    OutputCanvas()->Pen.Style = lineStyle;
  }
}

std::size_t TNyPlot::DrawPolygon(std::span<const LineRecord> lines, std::size_t first) {
  TCanvas& canvas = *OutputCanvas();
  const RecordPrefix& marker = lines[first].prefix;
  if (marker.lineType & kPolygonEdged) {
    SelectPen(marker.pen);
    ApplyPenWidth(marker.pen, marker.width);
  } else {
    // A run without edges is a fill only: its outline stays invisible.
    SelectPen(0);
    canvas.Pen.Style = TPenStyle::psClear;
  }
  const uint8_t oldFill = (marker.lineType & kPolygonFilled) ? SelectFill(marker.pen, marker.lineType, marker.fill)
                                                             : SelectFill(0, 0, 0);

  std::vector<TPoint> vertices;
  vertices.reserve(64);
  // Unrounded as well, for a polygon that reaches beyond the device range.
  std::vector<std::array<double, 2>> mapped;
  bool beyondRange = false;
  bool anyEdgeVisible = false;
  auto addRecord = [&](const LineRecord& record, bool isEdge) {
    double mx, my;
    transform_.Map(record.x1, record.y1, mx, my);
    mapped.push_back({mx, my});
    // The page test may skip the segment; its start point is a vertex all the same.
    bool clamped = false;
    vertices.push_back({ToDevice(mx, clamped), ToDevice(my, clamped)});
    beyondRange = beyondRange || clamped;
    TPoint p1, p2;
    if (isEdge && !anyEdgeVisible && MapSegment(record.x1, record.y1, record.x2, record.y2, p1, p2))
      anyEdgeVisible = true;
  };
  addRecord(lines[first], true);
  std::size_t last = first;
  for (std::size_t j = first + 1; j < lines.size(); ++j) {
    last = j;
    const bool closing = lines[j].prefix.lineType == 0;
    addRecord(lines[j], !closing);
    if (closing || vertices.size() >= kMaxPolygonVertices) break;
  }
  // Vertices held to the range one by one would bend the edges towards
  // them: such a polygon is cut where it leaves the range.
  if (anyEdgeVisible && beyondRange) vertices = CutToDeviceRange(mapped);
  if (anyEdgeVisible && !vertices.empty()) canvas.Polygon(vertices);
  SelectFill(oldFill, 0, kFullLevel);
  return last;
}

}  // namespace nyplot
