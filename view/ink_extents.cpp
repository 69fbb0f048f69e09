#include "view/ink_extents.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/units.h"
#include "view/dos_charset.h"
#include "view/plot_point.h"
#include "view/strokes/stroke_font.h"

namespace nyplot {
namespace {

// Line types above this draw with an invisible pen.
constexpr uint8_t kLastVisibleLineType = 4;
// The renderer cuts a polygon run after as many vertices.
constexpr std::size_t kMaxPolygonVertices = 6000;
constexpr double kHalf = 0.5;
// The stroke font's characters keep within their body grown by this many
// character sizes (descenders, accents and the like take less than one).
constexpr double kLabelOverhang = 2;
// A character cell is one and a half character widths.
constexpr double kCellWidths = 1.5;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

bool Visible(uint8_t lineType) { return lineType <= kLastVisibleLineType; }

// A plot coordinate as the header's integers hold it.
int32_t WholeUnits(double value) {
  constexpr double low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(value, low, high));
}

struct TDirection {
  double X = 0;
  double Y = 0;
  bool Defined() const { return X != 0 || Y != 0; }
};

TDirection DirectionOf(TPlotPoint from, TPlotPoint to) {
  const double dx = to.X - from.X, dy = to.Y - from.Y;
  const double length = std::hypot(dx, dy);
  if (!(length > 0) || !std::isfinite(length)) return {};
  return {dx / length, dy / length};
}

// How a pen of one record shapes its lines.
struct TInkPen {
  double HalfWidth = 0;  // plot units
  LineEnd End = LineEnd::butt;
  LineJoin Join = LineJoin::mitered;
  double MiterLimit = kDefaultMiterLimit;

  // The furthest any end or join of the pen reaches from its line's ends:
  // a square end's corner, or a miter at its limit.
  double MostReach() const {
    const bool mitered = Join == LineJoin::mitered || Join == LineJoin::miteredBeveled;
    return HalfWidth * std::max(std::numbers::sqrt2, mitered ? MiterLimit : 1.0);
  }
};

// The smallest box around the ink points added to it.
class TInkBox {
 public:
  void Add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    left_ = std::min(left_, x);
    right_ = std::max(right_, x);
    bottom_ = std::min(bottom_, y);
    top_ = std::max(top_, y);
  }
  void Add(TPlotPoint p) { Add(p.X, p.Y); }
  // A square of `reach` around the point: what a round pen tip covers, or
  // more than any shape within that distance does.
  void AddAround(TPlotPoint p, double reach) {
    Add(p.X - reach, p.Y - reach);
    Add(p.X + reach, p.Y + reach);
  }
  bool Empty() const { return left_ > right_; }
  // Whether this box, grown by `reach`, lies within `outer`.
  bool Within(const TInkBox& outer, double reach) const {
    return !Empty() && outer.Holds(left_, bottom_, right_, top_, reach);
  }
  // Whether everything within `reach` of the points' box lies in this box
  // already, so that their ink cannot widen it.
  bool Holds(double left, double bottom, double right, double top, double reach) const {
    return left - reach >= left_ && right + reach <= right_ && bottom - reach >= bottom_ && top + reach <= top_;
  }

  // The header's extents widened to hold the box, whole plot units
  // outwards and within what the header's integers hold.
  void WidenExtents(ObjectHeader& header) const {
    if (Empty()) return;
    header.xMin = std::min(header.xMin, WholeUnits(std::floor(left_)));
    header.yMin = std::min(header.yMin, WholeUnits(std::floor(bottom_)));
    header.xMax = std::max(header.xMax, WholeUnits(std::ceil(right_)));
    header.yMax = std::max(header.yMax, WholeUnits(std::ceil(top_)));
  }

 private:
  double left_ = std::numeric_limits<double>::infinity();
  double right_ = -std::numeric_limits<double>::infinity();
  double bottom_ = std::numeric_limits<double>::infinity();
  double top_ = -std::numeric_limits<double>::infinity();
};

// One pass over the records, adding the ink of each as the renderer draws
// it: line records one after the other, joined where a line goes on from
// where the last one ended in the same pen.
class TInkScan {
 public:
  TInkScan(const TPlotDocument& document, const TRenderOptions& options) : document_(document), options_(options) {}

  TInkBox Scan() {
    // The coordinates are on the picture already: only ink beyond them
    // can widen it, and most records lie too far inside for theirs to.
    const ObjectHeader& header = document_.Header();
    box_.Add(header.xMin, header.yMin);
    box_.Add(header.xMax, header.yMax);
    AddRectangles();
    AddWedges();
    AddCircles();
    AddLines();
    AddLabels();
    return box_;
  }

 private:
  TInkPen PenOf(const RecordPrefix& prefix) const {
    // A plotter unit is 0.025 mm: a hundredth of a millimetre is 0.4 of one.
    const int32_t hundredths = options_.IndividualWidths ? options_.Pens.Widths[prefix.pen] : pen_width_hundredths(prefix);
    return {hundredths * kPlotUnitsPerMm / 100 * kHalf, line_end(prefix), line_join(prefix),
            static_cast<double>(miter_limit(prefix))};
  }

  void AddRectangles() {
    for (const RectRecord& record : document_.Rects()) {
      if (!Visible(record.prefix.lineType)) continue;
      // Square corners: the outline's corner lies half a width out on both axes.
      const double reach = PenOf(record.prefix).HalfWidth;
      box_.AddAround({static_cast<double>(record.x1), static_cast<double>(record.y1)}, reach);
      box_.AddAround({static_cast<double>(record.x2), static_cast<double>(record.y2)}, reach);
    }
  }

  void AddCircles() {
    for (const CircleRecord& record : document_.Circles()) {
      if (!Visible(record.prefix.lineType)) continue;
      box_.AddAround({static_cast<double>(record.x), static_cast<double>(record.y)},
                     std::fabs(static_cast<double>(record.radius)) + PenOf(record.prefix).HalfWidth);
    }
  }

  void AddWedges() {
    for (const WedgeRecord& record : document_.Wedges())
      if (Visible(record.prefix.lineType)) AddWedge(record);
  }

  // The outline of a pie: the arc, counter-clockwise from the start to the
  // end angle (equal angles make a whole circle), and the two radii, which
  // meet the arc square and each other at the centre.
  void AddWedge(const WedgeRecord& record) {
    const TInkPen pen = PenOf(record.prefix);
    const TPlotPoint centre{static_cast<double>(record.x), static_cast<double>(record.y)};
    const double radius = std::fabs(static_cast<double>(record.radius));
    const double start = record.startAngle;
    double sweep = std::fmod(static_cast<double>(record.endAngle) - start, 360.0);
    if (sweep <= 0) sweep += 360;
    const auto onArc = [&](double degrees) {
      const double radians = degrees * kRadiansPerDegree;
      return TPlotPoint{centre.X + radius * std::cos(radians), centre.Y + radius * std::sin(radians)};
    };
    const bool mitered = pen.Join == LineJoin::mitered || pen.Join == LineJoin::miteredBeveled;
    const double cornerReach = pen.HalfWidth * (mitered ? std::numbers::sqrt2 : 1.0);
    box_.AddAround(onArc(start), cornerReach);
    box_.AddAround(onArc(start + sweep), cornerReach);
    // The arc reaches furthest where it crosses an axis.
    for (double axis = std::ceil(start / 90) * 90; axis < start + sweep; axis += 90)
      box_.AddAround(onArc(axis), pen.HalfWidth);
    // The radii meet at the centre at the wedge's angle.
    const double opening = std::min(sweep, 360 - sweep) * kRadiansPerDegree;
    box_.AddAround(centre, pen.HalfWidth * JoinReach(pen, std::sin(opening / 2)));
  }

  // How many half widths a join of two lines reaches from the point where
  // they meet, given the sine of half the angle between them (1 for lines
  // at right angles to each other's continuation, 0 for a line turning
  // back on itself).
  static double JoinReach(const TInkPen& pen, double sineOfHalfAngle) {
    if (pen.Join != LineJoin::mitered && pen.Join != LineJoin::miteredBeveled) return 1;
    // The miter, from the inner to the outer corner, is 1 / sin line
    // widths long, its tip as many half widths from the point; beyond the
    // limit it is cut there (mitered) or beveled.
    const double miter = sineOfHalfAngle > 0 ? 1 / sineOfHalfAngle : std::numeric_limits<double>::infinity();
    if (miter < pen.MiterLimit) return std::max(miter, 1.0);
    return pen.Join == LineJoin::mitered ? pen.MiterLimit : 1;
  }

  // A line end that joins no further line.
  void AddEnd(TPlotPoint at, TDirection outwards, double halfWidth, LineEnd end) {
    const TPlotPoint ahead{at.X + outwards.X * halfWidth, at.Y + outwards.Y * halfWidth};
    switch (end) {
      case LineEnd::butt: return;
      case LineEnd::triangular: box_.Add(ahead); return;
      case LineEnd::round: box_.AddAround(at, halfWidth); return;
      case LineEnd::square:
        box_.Add(ahead.X - outwards.Y * halfWidth, ahead.Y + outwards.X * halfWidth);
        box_.Add(ahead.X + outwards.Y * halfWidth, ahead.Y - outwards.X * halfWidth);
        return;
    }
  }

  // Where a line coming in along `in` goes on along `out`.
  void AddJoin(TPlotPoint at, TDirection in, TDirection out, const TInkPen& pen) {
    if (!out.Defined()) {
      box_.AddAround(at, pen.HalfWidth);
      return;
    }
    if (pen.Join != LineJoin::mitered && pen.Join != LineJoin::miteredBeveled) {
      // Round and triangular joins reach half a width from the point;
      // beveled ones no further than the lines' own corners.
      if (pen.Join == LineJoin::round || pen.Join == LineJoin::triangular) box_.AddAround(at, pen.HalfWidth);
      return;
    }
    // The angle between the two lines is that between the incoming one
    // turned back and the outgoing one.
    const double along = in.X * out.X + in.Y * out.Y;
    const double reach = JoinReach(pen, std::sqrt(std::max(0.0, (1 + along) * kHalf)));
    if (reach == pen.MiterLimit && pen.Join == LineJoin::mitered) {
      // A miter cut at the limit: no further than that from the point.
      box_.AddAround(at, pen.HalfWidth * reach);
      return;
    }
    // The miter's tip lies on the side the line turns away from, on the
    // bisector of the two outer normals.
    const double side = in.X * out.Y - in.Y * out.X > 0 ? 1.0 : -1.0;
    const double nx = side * (in.Y + out.Y), ny = side * -(in.X + out.X);
    const double length = std::hypot(nx, ny);
    if (!(length > 0)) return;
    const double distance = pen.HalfWidth * reach;
    box_.Add(at.X + nx / length * distance, at.Y + ny / length * distance);
  }

  // One straight line of a pen: its body, and at each end either the
  // line end or the join to the line that goes on from there.
  void AddSegment(TPlotPoint from, TPlotPoint to, const TInkPen& pen, bool joinedAtStart,
                  const TPlotPoint* next) {
    const TDirection d = DirectionOf(from, to);
    if (!d.Defined()) {
      // A dot: the pen tip, round or square.
      box_.AddAround(from, pen.HalfWidth);
      return;
    }
    const double h = pen.HalfWidth;
    box_.Add(from.X - d.Y * h, from.Y + d.X * h);
    box_.Add(from.X + d.Y * h, from.Y - d.X * h);
    box_.Add(to.X - d.Y * h, to.Y + d.X * h);
    box_.Add(to.X + d.Y * h, to.Y - d.X * h);
    if (!joinedAtStart) AddEnd(from, {-d.X, -d.Y}, h, pen.End);
    if (next)
      AddJoin(to, d, DirectionOf(to, *next), pen);
    else
      AddEnd(to, d, h, pen.End);
  }

  static TPlotPoint Start(const LineRecord& record) {
    return {static_cast<double>(record.x1), static_cast<double>(record.y1)};
  }
  static TPlotPoint End(const LineRecord& record) {
    return {static_cast<double>(record.x2), static_cast<double>(record.y2)};
  }

  // The canvas draws a line that starts where the last one of the same
  // pen ended as one polyline, joined, unless the plot asked for no joins.
  // A dot is drawn with a pen tip of its own, which ends the polyline.
  static bool Continues(const LineRecord& before, const LineRecord& after) {
    const RecordPrefix& a = before.prefix;
    const RecordPrefix& b = after.prefix;
    const auto dot = [](const LineRecord& line) { return line.x1 == line.x2 && line.y1 == line.y2; };
    return b.lineType < kPolygonMarkerMin && a.pen == b.pen && a.lineType == b.lineType && a.width == b.width &&
           a.style == b.style && line_join(a) != LineJoin::none && before.x2 == after.x1 && before.y2 == after.y1 &&
           !dot(before) && !dot(after);
  }

  void AddLines() {
    const std::span<const LineRecord> lines = document_.Lines();
    bool joinedAtStart = false;
    // Lines come in long runs of one pen: its shape is worked out when it
    // changes.
    std::optional<RecordPrefix> penOf;
    TInkPen pen;
    double mostReach = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const LineRecord& record = lines[i];
      if (record.prefix.lineType >= kPolygonMarkerMin) {
        i = AddPolygon(lines, i);
        joinedAtStart = false;
        continue;
      }
      const bool joinsNext = i + 1 < lines.size() && Continues(record, lines[i + 1]);
      if (Visible(record.prefix.lineType)) {
        if (!penOf || !SamePen(*penOf, record.prefix)) {
          penOf = record.prefix;
          pen = PenOf(record.prefix);
          mostReach = pen.MostReach();
        }
        if (!box_.Holds(std::min(record.x1, record.x2), std::min(record.y1, record.y2), std::max(record.x1, record.x2),
                        std::max(record.y1, record.y2), mostReach)) {
          const TPlotPoint next = joinsNext ? End(lines[i + 1]) : TPlotPoint{};
          AddSegment(Start(record), End(record), pen, joinedAtStart, joinsNext ? &next : nullptr);
        }
      }
      joinedAtStart = joinsNext;
    }
  }

  static bool SamePen(const RecordPrefix& a, const RecordPrefix& b) {
    return a.pen == b.pen && a.width == b.width && a.style == b.style;
  }

  // The polygon run that starts at lines[first], walked as the renderer
  // walks it; the index of the last record it took.
  std::size_t AddPolygon(std::span<const LineRecord> lines, std::size_t first) {
    const LineRecord& marker = lines[first];
    std::vector<TPlotPoint> vertices{Start(marker)};
    std::size_t last = first;
    for (std::size_t j = first + 1; j < lines.size(); ++j) {
      last = j;
      const TPlotPoint vertex = Start(lines[j]);
      if (!(vertex == vertices.back())) vertices.push_back(vertex);
      if (lines[j].prefix.lineType == 0 || vertices.size() >= kMaxPolygonVertices) break;
    }
    // Without edges the run is a fill, which stays within its vertices.
    if (!(marker.prefix.lineType & kPolygonEdged)) return last;
    const TInkPen pen = PenOf(marker.prefix);
    TInkBox around;
    for (const TPlotPoint& vertex : vertices) around.Add(vertex);
    around.Add(End(marker));
    if (around.Within(box_, pen.MostReach())) return last;
    if (vertices.size() > 1 && vertices.front() == vertices.back()) vertices.pop_back();
    // The outline is closed: every vertex joins two edges.
    const std::size_t count = vertices.size();
    for (std::size_t k = 0; k < count && count > 1; ++k) {
      const TPlotPoint& from = vertices[k];
      const TPlotPoint& to = vertices[(k + 1) % count];
      AddSegment(from, to, pen, true, &vertices[(k + 2) % count]);
    }
    // The run's first edge is drawn once more as a line of its own.
    AddSegment(Start(marker), End(marker), pen, false, nullptr);
    return last;
  }

  void AddLabels() {
    // Outline characters are the font's business; only the stroke font's
    // lines are drawn with the pen.
    if (!options_.StrokeFont || options_.FixedLabelSize) return;
    for (const LabelRecord& record : document_.Labels()) {
      const char* end = std::find(std::begin(record.text), std::end(record.text), '\0');
      TLabelPlacement placement = TLabelPlacement::Of(record);
      placement.CharWidth *= options_.FontFactor;
      placement.CharHeight *= options_.FontFactor;
      // Characters are written with a round pen tip.
      const double reach = PenOf(record.prefix).HalfWidth;
      if (NearPointWithin(placement, static_cast<std::size_t>(end - record.text), reach)) continue;
      std::string text(record.text, end);
      if (options_.DosCharset) text = OemToAnsi(text);
      if (BodyWithin(placement, text, reach)) continue;
      const TStrokeLabel label = LayOutStrokeLabel(placement, text);
      for (std::size_t i = 0; i < label.StrokeCount(); ++i)
        for (const TPlotPoint& point : label.Stroke(i)) box_.AddAround(point, reach);
      for (const TOutlineCharacter& character : label.OutlineCharacters())
        for (const double u : {0.0, 1.0})
          for (const double v : {0.0, 1.0}) box_.Add(character.Frame.At(u, v));
    }
  }

  // Whether a label of `length` characters lies inside the box whichever
  // way it runs from its point: within the length of its text, leaning
  // as far as its slant lets it, and a character's overhang beyond.
  bool NearPointWithin(const TLabelPlacement& placement, std::size_t length, double reach) const {
    const double width = std::fabs(placement.CharWidth);
    const double height = std::fabs(placement.CharHeight) * (1 + std::fabs(std::tan(placement.Slant * kRadiansPerDegree)));
    const double text = (kCellWidths * static_cast<double>(length) + 1) * width + height;
    const double radius = text + kLabelOverhang * (width + height) + reach;
    return box_.Holds(placement.Point.X, placement.Point.Y, placement.Point.X, placement.Point.Y, radius);
  }

  // Whether the label's characters, whose strokes keep within a
  // character's size of their body, lie inside the box.
  bool BodyWithin(const TLabelPlacement& placement, const std::string& text, double reach) const {
    const std::optional<TCharacterFrame> body = LabelBody(placement, text);
    if (!body) return true;
    TInkBox around;
    for (const double u : {0.0, 1.0})
      for (const double v : {0.0, 1.0}) around.Add(body->At(u, v));
    const double character = std::fabs(placement.CharWidth) + std::hypot(body->Up.X, body->Up.Y);
    return around.Within(box_, kLabelOverhang * character + reach);
  }

  const TPlotDocument& document_;
  const TRenderOptions& options_;
  TInkBox box_;
};

}  // namespace

ObjectHeader InkExtents(const TPlotDocument& document, const TRenderOptions& options) {
  ObjectHeader header = document.Header();
  if (!options.TrueWidths) return header;
  TInkScan(document, options).Scan().WidenExtents(header);
  return header;
}

TInkReach InkReach(const TPlotDocument& document, const TRenderOptions& options) {
  const ObjectHeader& coordinates = document.Header();
  if (!options.TrueWidths) return {};
  const ObjectHeader ink = InkExtents(document, options);
  const auto beyond = [](int32_t inner, int32_t outer) {
    return std::max(0.0, static_cast<double>(outer) - static_cast<double>(inner));
  };
  return {beyond(ink.xMin, coordinates.xMin), beyond(coordinates.xMax, ink.xMax), beyond(ink.yMin, coordinates.yMin),
          beyond(coordinates.yMax, ink.yMax)};
}

ObjectHeader WithInk(const ObjectHeader& coordinates, const TInkReach& ink) {
  ObjectHeader header = coordinates;
  header.xMin = std::min(header.xMin, WholeUnits(std::floor(coordinates.xMin - ink.Left)));
  header.yMin = std::min(header.yMin, WholeUnits(std::floor(coordinates.yMin - ink.Bottom)));
  header.xMax = std::max(header.xMax, WholeUnits(std::ceil(coordinates.xMax + ink.Right)));
  header.yMax = std::max(header.yMax, WholeUnits(std::ceil(coordinates.yMax + ink.Top)));
  return header;
}

}  // namespace nyplot
