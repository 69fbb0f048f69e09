#include "view/strokes/stroke_font.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>

#include "view/strokes/stroke_glyphs.h"

namespace nyplot {
namespace {

// A character cell is one and a half characters wide.
constexpr double kCellShare = 1.5;
// The record's sizes per plotter unit of the character width and height
// (550 and 500 to the centimetre of 400 units).
constexpr double kRecordWidthPerUnit = 550.0 / 400.0;
constexpr double kRecordHeightPerUnit = 500.0 / 400.0;
// SL's slant as the record's signed byte holds it; a right angle would
// lay the characters flat, infinitely wide.
constexpr double kMaxSlant = 89;
constexpr int32_t kTenthsPerTurn = 3600;
constexpr std::size_t kMaxCharacters = sizeof(LabelRecord::text);

// Where the label's point lies on its characters, as shares of their
// length and of the cap height, and, for LO 11 to 19, how far they stand
// off the point: half a character width and half a character height away
// from it. The length runs from the first character's left edge to the
// last one's right edge, without the space of the last cell: a label
// centred on a point (LO5, a plotted marker) has its middle there, and a
// right-aligned one ends at its point.
struct TOriginPlace {
  double Along = 0, Up = 0;
  double OffAlong = 0, OffUp = 0;
};

TOriginPlace OriginPlace(int32_t origin) {
  const bool offset = origin > 10 && origin < 20;
  if (offset) origin -= 10;
  if (origin < 1 || origin > 9) origin = 1;
  const int column = (origin - 1) / 3, row = (origin - 1) % 3;
  TOriginPlace place{column * 0.5, row * 0.5, 0, 0};
  if (offset) {
    place.OffAlong = 0.5 * (1 - column);  // away from the point: right of a left point
    place.OffUp = 0.5 * (1 - row);        // above a bottom point
  }
  return place;
}

// The direction's angle as a whole number of tenths within one turn, so
// that no size of the record's number loses precision.
double DirectionDegrees(int32_t tenths) {
  const int32_t withinTurn = static_cast<int32_t>(static_cast<int64_t>(tenths) % kTenthsPerTurn);
  return withinTurn / 10.0;
}

// The record's size is the interpreter's float size times 550 or 500,
// rounded up: the size lies within a record unit below it, best taken as
// half a unit below. A size of 0 stays 0: labels without size are drawn
// as nothing.
double Unrounded(int32_t recordSize) { return recordSize == 0 ? 0 : recordSize - 0.5; }

}  // namespace

TLabelPlacement TLabelPlacement::Of(const LabelRecord& record) {
  TLabelPlacement placement;
  placement.Point = {static_cast<double>(record.x), static_cast<double>(record.y)};
  placement.CharWidth = Unrounded(record.charWidth) / kRecordWidthPerUnit;
  placement.CharHeight = Unrounded(record.charHeight) / kRecordHeightPerUnit;
  placement.Direction = DirectionDegrees(record.direction);
  // The fill byte of a label record is the slant, a signed byte.
  placement.Slant = static_cast<int8_t>(record.prefix.fill);
  placement.Origin = record.origin;
  return placement;
}

std::span<const TPlotPoint> TStrokeLabel::Stroke(std::size_t index) const {
  const std::size_t begin = index == 0 ? 0 : strokeEnds_[index - 1];
  return std::span<const TPlotPoint>(points_).subspan(begin, strokeEnds_[index] - begin);
}

namespace {

// The characters of a label, as the view's text filter keeps them.
std::vector<unsigned char> KeptCharacters(std::string_view text) {
  std::vector<unsigned char> characters;
  for (const char c : text.substr(0, std::min(text.size(), kMaxCharacters)))
    if (static_cast<unsigned char>(c) >= ' ') characters.push_back(static_cast<unsigned char>(c));
  return characters;
}

// Where a label's characters go: the first one's frame, and the step from
// one cell to the next.
struct TLabelAxes {
  TCharacterFrame First;
  TPlotPoint Step;

  TCharacterFrame Frame(std::size_t index) const {
    const double i = static_cast<double>(index);
    return {{First.Origin.X + i * Step.X, First.Origin.Y + i * Step.Y}, First.Across, First.Up};
  }
};

std::optional<TLabelAxes> AxesOf(const TLabelPlacement& placement, std::size_t characters) {
  const double width = placement.CharWidth, height = placement.CharHeight;
  if (characters == 0 || !std::isfinite(width) || !std::isfinite(height) || (width == 0 && height == 0))
    return std::nullopt;

  const double radians = (std::isfinite(placement.Direction) ? placement.Direction : 0) * std::numbers::pi / 180;
  const TPlotPoint along{std::cos(radians), std::sin(radians)};
  const TPlotPoint up{-along.Y, along.X};
  const double slant = std::isfinite(placement.Slant) ? std::clamp(placement.Slant, -kMaxSlant, kMaxSlant) : 0;
  const double lean = std::tan(slant * std::numbers::pi / 180);

  // The characters in the label's own axes, placed by the label origin.
  const double cell = kCellShare * width;
  const double length = cell * static_cast<double>(characters - 1) + width;
  const TOriginPlace place = OriginPlace(placement.Origin);
  const double startAlong = -place.Along * length + place.OffAlong * width;
  const double baseline = -place.Up * height + place.OffUp * height;
  const TPlotPoint start{placement.Point.X + startAlong * along.X + baseline * up.X,
                         placement.Point.Y + startAlong * along.Y + baseline * up.Y};
  const TPlotPoint acrossVector{width * along.X, width * along.Y};
  const TPlotPoint upVector{height * (up.X + lean * along.X), height * (up.Y + lean * along.Y)};
  return TLabelAxes{{start, acrossVector, upVector}, {cell * along.X, cell * along.Y}};
}

}  // namespace

TStrokeLabel LayOutStrokeLabel(const TLabelPlacement& placement, std::string_view text) {
  TStrokeLabel label;
  const std::vector<unsigned char> characters = KeptCharacters(text);
  const std::optional<TLabelAxes> axes = AxesOf(placement, characters.size());
  if (!axes) return label;

  label.points_.reserve(characters.size() * MaxGlyphPoints());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const TStrokeGlyph& glyph = StrokeGlyph(characters[i]);
    const TCharacterFrame frame = axes->Frame(i);
    if (glyph.Kind() == TGlyphKind::Outline) {
      label.outline_.push_back({characters[i], frame});
      continue;
    }
    for (std::size_t s = 0; s < glyph.StrokeCount(); ++s) {
      for (const TBodyPoint& p : glyph.Stroke(s)) label.points_.push_back(frame.At(p.U, p.V));
      label.strokeEnds_.push_back(static_cast<uint32_t>(label.points_.size()));
    }
  }
  return label;
}

std::optional<TCharacterFrame> LabelBody(const TLabelPlacement& placement, std::string_view text) {
  const std::size_t characters = KeptCharacters(text).size();
  const std::optional<TLabelAxes> axes = AxesOf(placement, characters);
  if (!axes) return std::nullopt;
  // From the first character's left edge to the last one's right edge:
  // the cells of all but the last character, and that one's body.
  const double lengthInWidths = kCellShare * static_cast<double>(characters - 1) + 1;
  const TCharacterFrame& first = axes->First;
  return TCharacterFrame{first.Origin, {first.Across.X * lengthInWidths, first.Across.Y * lengthInWidths}, first.Up};
}

TStrokeLabel LayOutStrokeLabel(const LabelRecord& record) {
  const char* end = std::find(std::begin(record.text), std::end(record.text), '\0');
  return LayOutStrokeLabel(TLabelPlacement::Of(record), std::string_view(record.text, end));
}

}  // namespace nyplot
