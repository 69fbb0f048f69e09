// LB: label text laid out as a plotter writes it. Characters advance along
// the text path by a character cell; a carriage return goes back to the
// carriage return point, a line feed one line on, a backspace one cell
// back. Each line of the label becomes a record of its own, which the
// viewer places by the label origin; a line it cannot write as one run of
// text (another text path, extra space, characters written over others) is
// laid out here, one record per character. Afterwards the pen stands where
// the next character would go, so that a label without a move in between
// continues this one, unless the label origin keeps the pen where it was.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "angles.h"
#include "character_sets.h"
#include "commands.h"
#include "label_records.h"
#include "number_reader.h"
#include "plotter_units.h"

namespace nyplot {
namespace {

// A line of the plotter's text is two characters high.
constexpr double kLineShare = 2;

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kHalfBackspace = 9;  // HT
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kShiftOut = 14;  // to the alternate set
constexpr unsigned char kShiftIn = 15;   // back to the standard set

double dot(PointD a, PointD b) { return a.x * b.x + a.y * b.y; }

// A unit vector whose tiny components (of a right angle's cosine) are 0.
PointD unit(double radians) {
  PointD v{std::cos(radians), std::sin(radians)};
  if (std::fabs(v.x) < 1e-12) v.x = 0;
  if (std::fabs(v.y) < 1e-12) v.y = 0;
  return v;
}

// The directions and steps of the layout, in pen plotter units.
struct Frame {
  PointD along;      // the text path
  PointD feed;       // a line feed
  PointD right, up;  // the characters' own axes, by the label direction
  double advance;    // from one character to the next
  double line;       // from one line to the next
  double cellWidth, charWidth, charHeight;

  PointD at(PointD origin, double u, double v) const {
    return {origin.x + u * along.x + v * feed.x, origin.y + u * along.y + v * feed.y};
  }
};

Frame frame_of(const InterpreterState& state) {
  const CharacterState& chars = state.characters;
  const LabelLayout& layout = state.text.layout;
  const double direction = chars.direction * kRadiansPerTenth;
  const double path = direction - layout.path * kQuarterTurn;
  Frame f;
  f.along = unit(path);
  f.feed = unit(path + (layout.reverseLineFeed ? kQuarterTurn : -kQuarterTurn));
  f.right = unit(direction);
  f.up = unit(direction + kQuarterTurn);
  f.cellWidth = kCellShare * kUnitsPerCm * chars.width;
  f.charWidth = kUnitsPerCm * chars.width;
  f.charHeight = kUnitsPerCm * chars.height;
  const double lineHeight = kLineShare * kUnitsPerCm * chars.height;
  // Down or up the page a character takes a line's height.
  const bool vertical = layout.path % 2 != 0;
  f.advance = (vertical ? lineHeight : f.cellWidth) * (1 + layout.extraSpaceWidth);
  f.line = (vertical ? f.cellWidth : lineHeight) * (1 + layout.extraSpaceHeight);
  return f;
}

// Whether the next label continues where this one ended, for this text
// path and label origin: only when the text grows away from the point.
bool continues_after(int32_t path, int32_t origin) {
  const OriginShare share = origin_share(origin);
  switch (path) {
    case 0: return share.along == 0;
    case 1: return share.up == 1;
    case 2: return share.along == 1;
    default: return share.up == 0;
  }
}

// Where a carriage return sends the pen. A label (or CP) that starts where
// the last one left the pen goes on with its carriage return point; a pen
// that has moved since takes that point along.
PointD carriage_return_point(const InterpreterState& state) {
  const LabelRun& labelRun = state.text.run;
  if (labelRun.active && state.x == labelRun.penX && state.y == labelRun.penY) return {labelRun.crX, labelRun.crY};
  return {state.x, state.y};
}

void continue_labels_at(InterpreterState& state, float crX, float crY) {
  LabelRun& labelRun = state.text.run;
  labelRun.active = true;
  labelRun.crX = crX;
  labelRun.crY = crY;
  labelRun.penX = state.x;
  labelRun.penY = state.y;
}

struct PlacedCharacter {
  char c;
  double u;
};

// One line of a label on its way to the records.
class LabelLine {
 public:
  LabelLine(Interpreter& run, const Frame& frame, PointD crPoint, double v)
      : run_(run), frame_(frame), crPoint_(crPoint), v_(v) {}

  // A character that does not follow the one before (after a backspace)
  // breaks the line's single run of text.
  void add(char c, double u) {
    if (!characters_.empty() && u != characters_.back().u + frame_.advance) contiguous_ = false;
    characters_.push_back({c, u});
  }

  // Writes the line's records and starts the next line at line offset v.
  void flush(double v) {
    if (!characters_.empty()) {
      if (contiguous_ && run_.state.text.layout.path == 0 && run_.state.text.layout.extraSpaceWidth == 0)
        write_as_run();
      else
        write_per_character();
    }
    characters_.clear();
    contiguous_ = true;
    v_ = v;
  }

 private:
  void write_as_run() {
    std::string text;
    for (const PlacedCharacter& placed : characters_) text.push_back(placed.c);
    add_label_record(run_, frame_.at(crPoint_, characters_.front().u, v_), run_.state.characters.origin, text.data(),
                     text.size(), LabelKind::Line);
  }

  // The label origin places the box of the line's cells, in the
  // characters' own axes, on the point where the line began; each
  // character then goes out by its cell's lower left corner.
  void write_per_character() {
    const PointD reference = frame_.at(crPoint_, characters_.front().u, v_);
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool first = true;
    for (const PlacedCharacter& placed : characters_) {
      const PointD p = frame_.at(crPoint_, placed.u, v_);
      const PointD d{p.x - reference.x, p.y - reference.y};
      const double x = dot(d, frame_.right), y = dot(d, frame_.up);
      // The characters themselves, as for a line written as one run.
      const double left = std::min(x, x + frame_.charWidth), right = std::max(x, x + frame_.charWidth);
      x0 = first ? left : std::min(x0, left);
      x1 = first ? right : std::max(x1, right);
      y0 = first ? y : std::min(y0, y);
      y1 = first ? y + frame_.charHeight : std::max(y1, y + frame_.charHeight);
      first = false;
    }
    const OriginShare share = origin_share(run_.state.characters.origin);
    const double shiftX = -(x0 + share.along * (x1 - x0)) + share.offsetAlong * frame_.charWidth;
    const double shiftY = -(y0 + share.up * (y1 - y0)) + share.offsetUp * frame_.charHeight;
    const PointD shift{shiftX * frame_.right.x + shiftY * frame_.up.x, shiftX * frame_.right.y + shiftY * frame_.up.y};
    LabelKind kind = LabelKind::Line;
    for (const PlacedCharacter& placed : characters_) {
      const PointD p = frame_.at(crPoint_, placed.u, v_);
      add_label_record(run_, {p.x + shift.x, p.y + shift.y}, 1, &placed.c, 1, kind);
      kind = LabelKind::Continuation;
    }
  }

  Interpreter& run_;
  const Frame& frame_;
  PointD crPoint_;
  std::vector<PlacedCharacter> characters_;
  double v_;
  bool contiguous_ = true;
};

}  // namespace

namespace {

// The label text of an LB or BL: up to the label terminator, which with
// DT's mode 0 is part of it.
std::size_t label_text_length(const InterpreterState& state, const char* params) {
  std::size_t length = 0;
  while (params[length] != '\0' && params[length] != state.labelTerminator) ++length;
  if (params[length] != '\0' && state.text.layout.printTerminator) ++length;
  return length;
}

void draw_label(Interpreter& run, const char* text, std::size_t length);

}  // namespace

void label(Interpreter& run, const char* params) {
  // Polygon mode takes only the commands that define the polygon's
  // outline; a label there writes nothing and leaves the pen where it is.
  if (run.state.polygon.open) return;
  draw_label(run, params, label_text_length(run.state, params));
}

// BL text: kept for PB, which prints it at the pen in the label settings
// of its own moment.
void buffer_label(Interpreter& run, const char* params) {
  run.state.text.bufferedLabel.assign(params, label_text_length(run.state, params));
}

void print_buffered_label(Interpreter& run) {
  if (run.state.polygon.open || run.state.text.bufferedLabel.empty()) return;
  const std::string text = run.state.text.bufferedLabel;
  draw_label(run, text.data(), text.size());
}

namespace {

void draw_label(Interpreter& run, const char* params, std::size_t length) {
  InterpreterState& state = run.state;
  const PointD start{state.x, state.y};
  const PointD crPoint = carriage_return_point(state);
  const Frame frame = frame_of(state);
  const PointD fromCr{start.x - crPoint.x, start.y - crPoint.y};
  double u = dot(fromCr, frame.along), v = dot(fromCr, frame.feed);

  LabelLine line(run, frame, crPoint, v);
  bool anyCharacter = false;
  bool endsInCarriageReturn = false;
  const bool transparent = state.text.layout.transparentData;
  for (std::size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(params[i]);
    if (!transparent) {
      switch (byte) {
        case kCarriageReturn:
          line.flush(v);
          u = 0;
          endsInCarriageReturn = true;
          continue;
        case kLineFeed:
          v += frame.line;
          line.flush(v);
          continue;
        case kBackspace: u -= frame.advance; continue;
        case kHalfBackspace: u -= frame.advance / 2; continue;
        case kShiftOut: state.text.sets.alternateSelected = true; continue;
        case kShiftIn: state.text.sets.alternateSelected = false; continue;
        default: break;
      }
      // Other control codes do nothing.
      if (byte < ' ' || byte == 0x7F) continue;
    }
    // Transparent data prints every byte: a control code as the glyph the
    // viewer's character set has for it, a byte the set leaves out as a
    // blank.
    unsigned char c = label_character(state.text.sets, byte);
    if (c == 0 && !transparent) continue;
    if (c == 0) c = ' ';
    line.add(static_cast<char>(c), u);
    u += frame.advance;
    anyCharacter = true;
    endsInCarriageReturn = false;
  }
  line.flush(v);
  // A label without a character still stands in the plot's list of labels.
  if (!anyCharacter) add_label_record(run, start, state.characters.origin, "", 0, LabelKind::Line);

  // The pen goes on to where the next character would go, or stays where
  // it was, by the label origin; a carriage return at the end sends it to
  // the carriage return point, which line feeds have moved on.
  if (endsInCarriageReturn || continues_after(state.text.layout.path, state.characters.origin)) {
    const PointD end = frame.at(crPoint, u, v);
    state.x = static_cast<float>(end.x);
    state.y = static_cast<float>(end.y);
  }
  const PointD margin = frame.at(crPoint, 0, v);
  continue_labels_at(state, static_cast<float>(margin.x), static_cast<float>(margin.y));
}

}  // namespace

// CP spaces,lines moves the pen by character cells along the label
// direction, lines upward; the lines take the carriage return point with
// them. CP; is a carriage return and a line feed: the pen goes to the
// carriage return point one line on, and the point goes with it.
void character_plot(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  // Polygon mode ignores CP, as it ignores LB: its move would become a
  // vertex of the outline.
  if (state.polygon.open) return;
  const Frame frame = frame_of(state);
  PointD crPoint = carriage_return_point(state);
  const auto moved = [&frame](PointD p, double spaces, double lines) {
    return frame.at(p, spaces * frame.advance, -lines * frame.line);
  };
  PointD pen{state.x, state.y};
  const Parameters p = read_parameters(params);
  if (p.count == 0) {
    crPoint = moved(crPoint, 0, -1);
    pen = crPoint;
  } else if (p.finite()) {
    const double spaces = p.value[0], lines = p.count > 1 ? p.value[1] : 0;
    pen = moved(pen, spaces, lines);
    crPoint = moved(crPoint, 0, lines);
  }
  state.x = static_cast<float>(pen.x);
  state.y = static_cast<float>(pen.y);
  continue_labels_at(state, static_cast<float>(crPoint.x), static_cast<float>(crPoint.y));
}

}  // namespace nyplot
