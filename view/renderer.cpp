#include "view/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "view/bulk_lines.h"
#include "view/dos_charset.h"
#include "view/scope_guards.h"
#include "view/strokes/stroke_font.h"

namespace nyplot {
namespace {

constexpr std::size_t kMaxPolygonVertices = 6000;
constexpr int32_t kFullLevel = 100;
constexpr double kScreenMaxHeight = 16383;
// A record prefix's round line ends and joins (object_file.h).
constexpr uint8_t kRoundEndsAndJoins = 0x33;

// Where the label point lies on the text, by the plot's label origin: 1 to
// 9 (and 11 to 19, whose extra offset is not drawn) count left to right in
// columns of bottom, middle, top.
struct TOriginShare {
  double alongText;  // of the text's length, from its start
  double upCell;     // of the cell height, from its top
};

TOriginShare OriginShare(int32_t origin) {
  if (origin > 10) origin -= 10;
  if (origin < 1 || origin > 9) origin = 1;
  const int column = (origin - 1) / 3, row = (origin - 1) % 3;
  return {column * 0.5, 1.0 - row * 0.5};
}

}  // namespace

// One pass over the document: the records of one transparency (or all of
// them) drawn with one canvas state.
class TRenderer::TPass {
 public:
  TPass(const TPlotDocument& document, TCanvasState& state, const TDeviceMapper& mapper, std::optional<uint8_t> only)
      : document_(document), state_(state), canvas_(state.Canvas()), mapper_(mapper), only_(only) {}

  void Draw() {
    DrawRectangles();
    DrawWedges();
    DrawCircles();
    DrawLines();
    DrawLabels();
  }

 private:
  bool Drawable(const RecordPrefix& prefix) const {
    return (!only_ || prefix.transparency == *only_) && !hiddenPens_.test(colour_pen(prefix));
  }

  void SelectRecordFill(const RecordPrefix& prefix) {
    if (prefix.fill > 0)
      state_.SelectFill(ColourSlotOf(prefix), prefix.lineType, prefix.fill);
    else
      state_.SelectFill(0, 0, 0);
    state_.SelectPenState(prefix);
  }

  // Each record of a filled kind that this pass draws, its fill and pen
  // selected, handed to `draw`.
  template <class Record, class Draw>
  void DrawFilledRecords(std::span<const Record> records, Draw draw) {
    // The brush style the group found comes back, whatever its records set.
    const TRestored brushStyle(canvas_.Brush.Style);
    for (const Record& record : records) {
      if (!Drawable(record.prefix)) continue;
      SelectRecordFill(record.prefix);
      draw(record);
    }
  }

  void DrawRectangles() {
    DrawFilledRecords(document_.Rects(), [this](const RectRecord& record) {
      TPoint p1, p2;
      if (mapper_.MapSegment(record.x1, record.y1, record.x2, record.y2, p1, p2))
        canvas_.Rectangle(p1.X, p1.Y, p2.X, p2.Y);
    });
  }

  void DrawWedges() {
    DrawFilledRecords(document_.Wedges(), [this](const WedgeRecord& record) {
      const TDeviceMapper::TWedgeShape wedge =
          mapper_.WedgeGeometry(record.x, record.y, record.radius, record.startAngle, record.endAngle);
      canvas_.Pie(wedge.Box.Left, wedge.Box.Top, wedge.Box.Right, wedge.Box.Bottom, wedge.Start.X, wedge.Start.Y,
                  wedge.End.X, wedge.End.Y);
    });
  }

  void DrawCircles() {
    DrawFilledRecords(document_.Circles(), [this](const CircleRecord& record) {
      TPoint c;
      int32_t r = 0;
      if (!mapper_.MapCircle(record.x, record.y, record.radius, c, r)) return;
      const int32_t left = SaturatedAdd(c.X, -r), right = SaturatedAdd(c.X, r);
      const int32_t top = SaturatedAdd(c.Y, r), bottom = SaturatedAdd(c.Y, -r);
      canvas_.Arc(left, top, right, bottom, right, bottom, right, bottom);
    });
  }

  void DrawSegment(double x1, double y1, double x2, double y2) {
    TPoint p1, p2;
    if (x1 == x2 && y1 == y2) {
      // A pen put down without moving leaves a dot, as it does on paper:
      // one device unit long, so the pen's width makes it round. A line
      // that long has next to no butt or pointed ends: the dot is the pen
      // tip's, round, unless the plot asked for square ends.
      if (!mapper_.MapDot(x1, y1, p1)) return;
      std::optional<TLineShape>& shape = canvas_.Pen.Shape;
      const std::optional<TLineShape> lineShape = shape;
      if (shape && shape->End != TLineEnd::leSquare) shape->End = TLineEnd::leRound;
      canvas_.MoveTo(p1.X, p1.Y);
      canvas_.LineTo(SaturatedAdd(p1.X, 1), p1.Y);
      shape = lineShape;
      return;
    }
    if (!mapper_.MapLine(x1, y1, x2, y2, p1, p2)) return;
    canvas_.MoveTo(p1.X, p1.Y);
    canvas_.LineTo(p2.X, p2.Y);
  }

  void DrawLines() {
    const std::span<const LineRecord> lines = document_.Lines();
    // Lines come in long runs of one pen, line type and width: the pen
    // state is selected when it changes, not for every segment.
    TSelectedPen selected;
    // Long stretches of plain lines go to a canvas that takes them in bulk.
    const auto bulkFor = [this](TDirectLines* road) {
      return road ? std::make_unique<TBulkLines>(state_, mapper_, *road, TRecordFilter{only_, &hiddenPens_}) : nullptr;
    };
    TDirectLines* direct = canvas_.DirectLines();
    std::unique_ptr<TBulkLines> bulk = bulkFor(direct);
    std::size_t oneByOneUntil = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (bulk && i >= oneByOneUntil && lines[i].prefix.lineType < kPolygonMarkerMin) {
        // The canvas may change its road between stretches: a picture that
        // took a painter for a fill draws through that painter from then on.
        if (TDirectLines* now = canvas_.DirectLines(); now != direct) {
          direct = now;
          bulk = bulkFor(direct);
        }
      }
      if (bulk && i >= oneByOneUntil && lines[i].prefix.lineType < kPolygonMarkerMin) {
        const TBulkLines::TReach reach = bulk->Draw(lines, i, selected);
        oneByOneUntil = reach.OneByOneUntil;
        if (reach.Next >= lines.size()) break;
        i = reach.Next;
      }
      const LineRecord& record = lines[i];
      if (!Drawable(record.prefix)) continue;
      const RecordPrefix& prefix = record.prefix;
      if (prefix.lineType < kPolygonMarkerMin) {
        if (!selected.Same(prefix)) {
          state_.SelectPenState(prefix);
          selected = {true, prefix};
        }
        DrawSegment(record.x1, record.y1, record.x2, record.y2);
        continue;
      }
      selected.Valid = false;  // a polygon run selects a pen of its own
      const TPenStyle lineStyle = canvas_.Pen.Style;
      i = DrawPolygon(lines, i);
      // The run's first edge once more, in the run's pen.
      DrawSegment(record.x1, record.y1, record.x2, record.y2);
      // A run without edges drew with an invisible pen; the lines after it
      // draw in their own style again.
      canvas_.Pen.Style = lineStyle;
    }
  }

  // The polygon run that starts at lines[first]; the index of the record
  // that closed it, or of the last one taken when none did.
  std::size_t DrawPolygon(std::span<const LineRecord> lines, std::size_t first) {
    const RecordPrefix& marker = lines[first].prefix;
    if (marker.lineType & kPolygonEdged) {
      state_.SelectPen(ColourSlotOf(marker));
      state_.ApplyPenWidth(marker.pen, marker);
    } else {
      // A run without edges is a fill only: its outline stays invisible.
      state_.SelectPen(0);
      canvas_.Pen.Style = TPenStyle::psClear;
    }
    const int oldFill = (marker.lineType & kPolygonFilled)
                            ? state_.SelectFill(ColourSlotOf(marker), marker.lineType, marker.fill)
                            : state_.SelectFill(0, 0, 0);

    std::vector<TPoint> vertices;
    vertices.reserve(64);
    // Unrounded as well, for a polygon that reaches beyond the device range.
    std::vector<TRealPoint> mapped;
    bool beyondRange = false;
    bool anyEdgeVisible = false;
    auto addRecord = [&](const LineRecord& record, bool isEdge) {
      double mx, my;
      mapper_.Map(record.x1, record.y1, mx, my);
      mapped.push_back({mx, my});
      // The page test may skip the segment; its start point is a vertex
      // all the same.
      bool clamped = false;
      vertices.push_back({TDeviceMapper::ToDevice(mx, clamped), TDeviceMapper::ToDevice(my, clamped)});
      beyondRange = beyondRange || clamped;
      TPoint p1, p2;
      if (isEdge && !anyEdgeVisible && mapper_.MapSegment(record.x1, record.y1, record.x2, record.y2, p1, p2))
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
    if (anyEdgeVisible && beyondRange) vertices = TDeviceMapper::CutToDeviceRange(mapped);
    if (anyEdgeVisible && !vertices.empty()) canvas_.Polygon(vertices);
    state_.SelectFill(oldFill, 0, kFullLevel);
    return last;
  }

  // The top left corner of a label's text whose label origin lies at `at`.
  TPoint PlaceLabel(TPoint at, int32_t origin, std::size_t length, int32_t charWidth, int32_t charHeight) const {
    const TOriginShare share = OriginShare(origin);
    if (share.alongText == 0 && share.upCell == 0) return at;
    const TRenderOptions& options = state_.Options();
    const TViewTransform& transform = mapper_.Transform();
    const TFont& font = canvas_.Font;
    double cell = options.FontFactor * charHeight * std::abs(transform.ScaleY());
    double advance = options.FontFactor * charWidth * std::abs(transform.ScaleX());
    if (options.FixedLabelSize || !(cell >= 0 && cell <= kScreenMaxHeight)) {
      cell = std::abs(font.Height);
      advance = cell * 0.6;
    }
    const double textLength = static_cast<double>(length) * advance;
    const double radians = font.Escapement / 10.0 * std::numbers::pi / 180.0;
    // Device y grows downwards, except on the true-scale grid.
    const double ySign = transform.ScaleY() < 0 ? -1.0 : 1.0;
    const double alongX = std::cos(radians), alongY = -ySign * std::sin(radians);
    const double upX = -std::sin(radians), upY = -ySign * std::cos(radians);
    const double dx = -share.alongText * textLength * alongX + share.upCell * cell * upX;
    const double dy = -share.alongText * textLength * alongY + share.upCell * cell * upY;
    bool clamped = false;
    return {TDeviceMapper::ToDevice(at.X + dx, clamped), TDeviceMapper::ToDevice(at.Y + dy, clamped)};
  }

  void DrawLabels() {
    const TRestored brushStyle(canvas_.Brush.Style, TBrushStyle::bsClear);
    // Labels lean as their records say; what the canvas writes after them
    // stands upright.
    struct TUpright {
      TCanvas& canvas;
      ~TUpright() { canvas.Font.Slant = 0; }
    } upright{canvas_};

    state_.SetLabelDirection(0);
    const TRenderOptions& options = state_.Options();
    // A fixed label size is the outline font's: the stroke font has none.
    const bool strokes = options.StrokeFont && !options.FixedLabelSize;
    for (const LabelRecord& record : document_.Labels()) {
      if (!Drawable(record.prefix)) continue;
      std::string text = record.text;
      if (options.DosCharset) text = OemToAnsi(text);
      if (text.empty()) continue;
      if (strokes) {
        DrawStrokeLabel(record, text);
        continue;
      }
      text = FilterText(text);
      if (text.empty()) continue;
      state_.SelectPenState(record.prefix.pen, record.prefix.lineType, record.prefix.width);
      state_.SelectPen(ColourSlotOf(record.prefix));
      canvas_.Font.Color = canvas_.Pen.Color;
      state_.SetLabelSize(record.charWidth, record.charHeight);
      const TPoint point = mapper_.MapPoint(record.x, record.y);
      state_.SetLabelDirection(record.direction);
      // The fill byte, reserved in labels, holds the slant as a signed byte.
      canvas_.Font.Slant = static_cast<int8_t>(record.prefix.fill);
      // The canvas writes from the text's top left corner; the plot names
      // the point by its label origin.
      const TPoint at = PlaceLabel(point, record.origin, text.size(), record.charWidth, record.charHeight);
      canvas_.TextOut(at.X, at.Y, text);
    }
  }

  // A label as a plotter writes it: strokes in the pen's colour and
  // width, with round ends and joins as a pen tip draws them, and the
  // characters the stroke font lacks in the outline font on their cells.
  void DrawStrokeLabel(const LabelRecord& record, const std::string& text) {
    TLabelPlacement placement = TLabelPlacement::Of(record);
    placement.CharWidth *= state_.Options().FontFactor;
    placement.CharHeight *= state_.Options().FontFactor;
    const TStrokeLabel label = LayOutStrokeLabel(placement, text);
    if (label.Empty()) return;
    RecordPrefix pen = record.prefix;
    pen.lineType = 0;  // characters are drawn solid whatever the line type
    pen.style.endsAndJoins = kRoundEndsAndJoins;
    pen.style.miterLimit = 0;
    state_.SelectPenState(pen);
    for (std::size_t i = 0; i < label.StrokeCount(); ++i) {
      const std::span<const TPlotPoint> stroke = label.Stroke(i);
      if (stroke.size() == 1) DrawSegment(stroke[0].X, stroke[0].Y, stroke[0].X, stroke[0].Y);
      for (std::size_t j = 1; j < stroke.size(); ++j)
        DrawSegment(stroke[j - 1].X, stroke[j - 1].Y, stroke[j].X, stroke[j].Y);
    }
    if (label.OutlineCharacters().empty()) return;
    canvas_.Font.Color = canvas_.Pen.Color;
    for (const TOutlineCharacter& character : label.OutlineCharacters()) {
      const TCharacterFrame& frame = character.Frame;
      double ox, oy, ax, ay, ux, uy;
      mapper_.Map(frame.Origin.X, frame.Origin.Y, ox, oy);
      mapper_.Map(frame.Origin.X + frame.Across.X, frame.Origin.Y + frame.Across.Y, ax, ay);
      mapper_.Map(frame.Origin.X + frame.Up.X, frame.Origin.Y + frame.Up.Y, ux, uy);
      if (mapper_.OffPage(std::min({ox, ax, ux}), std::min({oy, ay, uy}), std::max({ox, ax, ux}),
                          std::max({oy, ay, uy})))
        continue;
      bool clamped = false;
      const TPoint origin{TDeviceMapper::ToDevice(ox, clamped), TDeviceMapper::ToDevice(oy, clamped)};
      const TPoint across{TDeviceMapper::ToDevice(ax - ox, clamped), TDeviceMapper::ToDevice(ay - oy, clamped)};
      const TPoint up{TDeviceMapper::ToDevice(ux - ox, clamped), TDeviceMapper::ToDevice(uy - oy, clamped)};
      if (!clamped) canvas_.FramedCharacter(character.Code, origin, across, up);
    }
  }

  const TPlotDocument& document_;
  TCanvasState& state_;
  TCanvas& canvas_;
  const TDeviceMapper& mapper_;
  std::optional<uint8_t> only_;  // the one transparency drawn, if passes split them
  const std::bitset<256>& hiddenPens_ = state_.Options().HiddenPens;
};

void TRenderer::Render(TCanvas& canvas, const TRenderOptions& options) const {
  canvas.SetMapMode(transform_.DeviceMapMode());
  TCanvasState state(canvas, options, transform_);
  const TDeviceMapper mapper(transform_, options.Page);
  if (!options.TransparencyPasses) {
    TPass(document_, state, mapper, std::nullopt).Draw();
    return;
  }
  if (document_.UsesTransparency()) {
    TPass(document_, state, mapper, 1).Draw();
    // The labels of the second pass set their font again.
    state.ForgetLabelFont();
  }
  TPass(document_, state, mapper, 0).Draw();
}

std::string TRenderer::FilterText(const std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text)
    if (static_cast<unsigned char>(c) >= ' ') kept.push_back(c);
  return kept;
}

}  // namespace nyplot
