// Layout of the object file that the interpreter writes and the viewer reads.
//
// All integers are 32-bit signed little-endian, bytes are unsigned. The file
// has no magic number and no record tags: a header, then the rectangle,
// wedge, circle, line and label groups, each as many records as the header
// counts. Coordinates are plotter units (0.025 mm), y grows upward.
//
// Header only: the viewer includes it without linking the library.
#ifndef NYPLOT_OBJECT_FILE_H
#define NYPLOT_OBJECT_FILE_H

#include <cstddef>
#include <cstdint>

namespace nyplot {

static_assert(sizeof(int32_t) == 4);

#pragma pack(push, 1)

struct ObjectHeader {
  int32_t widthIn;
  int32_t heightIn;
  int32_t widthMm;
  int32_t heightMm;
  int32_t xMax;
  int32_t yMax;
  int32_t xMin;
  int32_t yMin;
  uint8_t pensUsed[256];   // [0]: highest pen selected, [n]: 1 if pen n was selected
  uint8_t penWidths[256];  // 1/100 mm
  uint8_t penRed[256];     // [0]: 1 if any PC gave a colour
  uint8_t penGreen[256];   // [0]: highest pen that got a colour
  uint8_t penBlue[256];
  int32_t rectCount;
  int32_t wedgeCount;
  int32_t circleCount;
  int32_t lineCount;
  int32_t labelCount;
  int32_t transparencyFlag;
  // Was reserved (0). The colour PC gave pen 0, as kPenZeroColoured |
  // red << 16 | green << 8 | blue; 0 when the plot gave none.
  int32_t penZeroColour;
};

// The last three bytes of a record prefix were padding, always 0. They
// now carry how a plotter shapes wide lines and pens wider than the width
// byte holds, in a way that leaves them 0 for every record drawn with the
// plotter's defaults (LA1,1,2,1,3,5) and a pen of at most 2.55 mm, so that
// such a plot gives the same bytes as before and a reader that knows
// nothing of them draws it as before:
//
//   endsAndJoins  low three bits: the line end of LA kind 1 less one
//                 (0 butt, 1 square, 2 triangular, 3 round); bit 3: drawn
//                 with pen 0 after PC gave pen 0 a colour (the pen byte
//                 then says 1, as it always has for pen 0); high four
//                 bits: the line join of LA kind 2 less one (0 mitered,
//                 1 mitered or beveled past the limit, 2 triangular,
//                 3 round, 4 beveled, 5 none).
//   miterLimit    LA kind 3, the miter length over the line width, as a
//                 whole number from 1 to 255; 0 is the default 5.
//   wideWidth     a pen wider than 2.55 mm: its width in tenths of a
//                 millimetre (26 to 255), while the width byte says 255;
//                 0 for every other pen.
struct StrokeStyle {
  uint8_t endsAndJoins;
  uint8_t miterLimit;
  uint8_t wideWidth;
  bool operator==(const StrokeStyle&) const = default;
};

// The eight bytes every record starts with.
struct RecordPrefix {
  uint8_t pen;
  uint8_t lineType;      // in line records also the polygon marker
  uint8_t fill;          // rect/wedge: 1 filled; circle/line: fill level; label: slant
  uint8_t transparency;
  uint8_t width;         // 1/100 mm
  StrokeStyle style;     // 0 0 0 unless the plot shaped its lines (above)
};

struct RectRecord {
  RecordPrefix prefix;
  int32_t x1, y1, x2, y2;
};

struct WedgeRecord {
  RecordPrefix prefix;
  int32_t x, y;
  int32_t radius;
  int32_t startAngle;  // degrees
  int32_t endAngle;    // start + sweep, may leave 0..360
};

struct CircleRecord {
  RecordPrefix prefix;
  int32_t x, y;
  int32_t radius;
};

struct LineRecord {
  RecordPrefix prefix;
  int32_t x1, y1, x2, y2;
};

struct LabelRecord {
  RecordPrefix prefix;  // the fill byte is the slant: degrees as a signed byte, 0 upright
  int32_t origin;
  int32_t direction;    // tenths of a degree
  int32_t x, y;
  int32_t charWidth;
  int32_t charHeight;
  char text[256];       // NUL-terminated, at most 255 characters
};

#pragma pack(pop)

static_assert(sizeof(ObjectHeader) == 1340);
static_assert(offsetof(ObjectHeader, pensUsed) == 32);
static_assert(offsetof(ObjectHeader, penWidths) == 288);
static_assert(offsetof(ObjectHeader, penRed) == 544);
static_assert(offsetof(ObjectHeader, penGreen) == 800);
static_assert(offsetof(ObjectHeader, penBlue) == 1056);
static_assert(offsetof(ObjectHeader, rectCount) == 1312);
static_assert(offsetof(ObjectHeader, lineCount) == 1324);
static_assert(offsetof(ObjectHeader, transparencyFlag) == 1332);
static_assert(offsetof(ObjectHeader, penZeroColour) == 1336);
static_assert(sizeof(RecordPrefix) == 8);
static_assert(offsetof(RecordPrefix, style) == 5);
static_assert(sizeof(RectRecord) == 24);
static_assert(sizeof(WedgeRecord) == 28);
static_assert(sizeof(CircleRecord) == 20);
static_assert(sizeof(LineRecord) == 24);
static_assert(sizeof(LabelRecord) == 288);

// The shapes of LA, as the prefix's endsAndJoins holds them.
enum class LineEnd : uint8_t { butt, square, triangular, round };
enum class LineJoin : uint8_t { mitered, miteredBeveled, triangular, round, beveled, none };

constexpr uint8_t kDefaultMiterLimit = 5;
constexpr uint8_t kLineEndBits = 0x07;
constexpr uint8_t kPenZeroBit = 0x08;
constexpr uint8_t kLineJoinShift = 4;
// The flag of ObjectHeader::penZeroColour that says pen 0 has a colour.
constexpr int32_t kPenZeroColoured = 0x01000000;
// What lies beyond the width byte (hundredths of a millimetre).
constexpr int32_t kWidestWidthByte = 255;

inline LineEnd line_end(const RecordPrefix& prefix) {
  const int end = prefix.style.endsAndJoins & kLineEndBits;
  return end <= static_cast<int>(LineEnd::round) ? static_cast<LineEnd>(end) : LineEnd::butt;
}

inline LineJoin line_join(const RecordPrefix& prefix) {
  const int join = prefix.style.endsAndJoins >> kLineJoinShift;
  return join <= static_cast<int>(LineJoin::none) ? static_cast<LineJoin>(join) : LineJoin::mitered;
}

inline uint8_t miter_limit(const RecordPrefix& prefix) {
  return prefix.style.miterLimit == 0 ? kDefaultMiterLimit : prefix.style.miterLimit;
}

// The pen whose colour the record is drawn in: 0 for pen 0 given a colour
// by PC, which the pen byte holds as 1.
inline uint8_t colour_pen(const RecordPrefix& prefix) {
  return (prefix.style.endsAndJoins & kPenZeroBit) != 0 ? 0 : prefix.pen;
}

// The pen's width in hundredths of a millimetre, wide pens included.
inline int32_t pen_width_hundredths(const RecordPrefix& prefix) {
  const StrokeStyle& style = prefix.style;
  return style.wideWidth != 0 && prefix.width == kWidestWidthByte ? style.wideWidth * 10 : prefix.width;
}

// Polygon marker bits of a line record's lineType. A lineType of 64 or more
// starts or continues a polygon vertex run, which ends at the record whose
// lineType is 0.
constexpr uint8_t kPolygonFilled = 0x80;
constexpr uint8_t kPolygonEdged = 0x40;
constexpr uint8_t kPolygonMarkerMin = 64;

// The first characters of VERSION that viewer and library must share.
constexpr char kInterpreterVersion[] = "32.07e";
constexpr std::size_t kVersionCompareLength = 5;

}  // namespace nyplot

#endif
