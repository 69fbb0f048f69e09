#include "view/strokes/stroke_glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "view/strokes/hershey_glyphs.h"

namespace nyplot {
namespace {

// The Hershey grid: capitals stand from -12 to the baseline at 9 (y grows
// downwards), small letters rise to -5, descenders reach 16. The widest
// ordinary capitals (A, M, O, V, Y) are 16 units across: that is the
// character width, and a glyph wider than that (W, m, @) is narrowed to
// it, as a fixed-pitch plotter font keeps every character in its body.
constexpr double kBaseline = 9;
constexpr double kCapHeight = 21;
constexpr double kBodyHalfWidth = 8;
constexpr double kCellHalfWidth = 12;  // one and a half bodies
constexpr double kXHeightTop = -5;

// Where an accent's foot stands, above a small letter and above a capital.
constexpr double kSmallAccentFoot = -7.5;
constexpr double kCapitalAccentFoot = -14;

struct TFontPoint {
  double X, Y;
};
using TFontStroke = std::vector<TFontPoint>;

// A glyph being built, in font units.
struct TDraft {
  std::vector<TFontStroke> Strokes;
  double Centre = 0;       // the middle of the glyph's proportional advance
  bool SpansCell = false;  // drawn over the whole cell (the em dash)

  TDraft& Add(const TDraft& part) {
    Strokes.insert(Strokes.end(), part.Strokes.begin(), part.Strokes.end());
    return *this;
  }
  TDraft& Add(std::initializer_list<TFontPoint> stroke) {
    Strokes.emplace_back(stroke);
    return *this;
  }
};

TDraft FromHershey(char c) {
  const THersheyGlyph& glyph = kHersheyGlyphs[static_cast<unsigned char>(c) - kHersheyFirstCode];
  TDraft draft;
  draft.Centre = (glyph.Left + glyph.Right) / 2.0;
  bool penUp = true;
  for (const THersheyPoint& p : kHersheyPoints.subspan(glyph.First, glyph.Count)) {
    if (p.X == kHersheyPenUp && p.Y == kHersheyPenUp) {
      penUp = true;
      continue;
    }
    if (penUp) draft.Strokes.emplace_back();
    draft.Strokes.back().push_back({static_cast<double>(p.X), static_cast<double>(p.Y)});
    penUp = false;
  }
  return draft;
}

TDraft Moved(TDraft draft, double dx, double dy) {
  for (TFontStroke& stroke : draft.Strokes)
    for (TFontPoint& p : stroke) p = {p.X + dx, p.Y + dy};
  return draft;
}

TDraft Scaled(TDraft draft, double factor, TFontPoint fixed) {
  for (TFontStroke& stroke : draft.Strokes)
    for (TFontPoint& p : stroke) p = {fixed.X + (p.X - fixed.X) * factor, fixed.Y + (p.Y - fixed.Y) * factor};
  draft.Centre = fixed.X + (draft.Centre - fixed.X) * factor;
  return draft;
}

// Turned upside down about a point: the Spanish opening marks.
TDraft Turned(TDraft draft, TFontPoint centre) { return Scaled(std::move(draft), -1, centre); }

// The letter's strokes that reach below the small letters' height: an i
// without its dot, to carry an accent.
TDraft Dotless(TDraft draft) {
  std::erase_if(draft.Strokes, [](const TFontStroke& stroke) {
    return std::all_of(stroke.begin(), stroke.end(), [](TFontPoint p) { return p.Y < kXHeightTop - 1; });
  });
  return draft;
}

TDraft Repeated(const TDraft& part, std::initializer_list<double> offsets) {
  TDraft draft;
  draft.Centre = part.Centre;
  for (const double dx : offsets) draft.Add(Moved(part, dx, 0));
  return draft;
}

TDraft Own(std::initializer_list<std::initializer_list<TFontPoint>> strokes) {
  TDraft draft;
  for (const auto& stroke : strokes) draft.Add(stroke);
  return draft;
}

// A small diamond, the dot of the simplex font.
TFontStroke Dot(double x, double y) { return {{x, y - 1}, {x - 1, y}, {x, y + 1}, {x + 1, y}, {x, y - 1}}; }

TFontStroke Ring(double x, double y, double radius) {
  constexpr int kCorners = 10;
  TFontStroke ring;
  for (int i = 0; i <= kCorners; ++i) {
    const double angle = 2 * 3.14159265358979323846 * i / kCorners;
    ring.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle)});
  }
  return ring;
}

enum class TAccent { Grave, Acute, Circumflex, Tilde, Diaeresis, Ring, Caron, Cedilla, Slash, Bar };

// An accent drawn above the letter: its foot at y 0, centred on x 0.
TDraft AccentAbove(TAccent accent) {
  switch (accent) {
    case TAccent::Grave: return Own({{{1.5, 0}, {-1.5, -3.5}}});
    case TAccent::Acute: return Own({{{-1.5, 0}, {1.5, -3.5}}});
    case TAccent::Circumflex: return Own({{{-3, 0}, {0, -3}, {3, 0}}});
    case TAccent::Caron: return Own({{{-3, -3}, {0, 0}, {3, -3}}});
    case TAccent::Tilde:
      return Own({{{-4, -0.5}, {-3.2, -2.2}, {-2, -2.8}, {-0.8, -2.2}, {0.8, -0.8}, {2, -0.2}, {3.2, -0.8}, {4, -2.5}}});
    case TAccent::Diaeresis: {
      TDraft dots;
      dots.Strokes = {Dot(-2.5, -1), Dot(2.5, -1)};
      return dots;
    }
    case TAccent::Ring: {
      TDraft ring;
      ring.Strokes = {Ring(0, -1.8, 1.8)};
      return ring;
    }
    default: return {};
  }
}

struct TInk {
  double Left = 0, Right = 0, Top = 0, Bottom = 0;
};

TInk InkOf(const TDraft& draft) {
  TInk ink{1e9, -1e9, 1e9, -1e9};
  for (const TFontStroke& stroke : draft.Strokes)
    for (const TFontPoint& p : stroke)
      ink = {std::min(ink.Left, p.X), std::max(ink.Right, p.X), std::min(ink.Top, p.Y), std::max(ink.Bottom, p.Y)};
  return ink;
}

TDraft Accented(char base, TAccent accent) {
  const bool capital = base >= 'A' && base <= 'Z';
  TDraft letter = FromHershey(base);
  if (base == 'i') letter = Dotless(std::move(letter));
  const TInk ink = InkOf(letter);
  const double middle = (ink.Left + ink.Right) / 2;
  switch (accent) {
    case TAccent::Cedilla:
      return letter.Add({{middle + 0.5, kBaseline},
                         {middle + 0.5, kBaseline + 1.5},
                         {middle + 2, kBaseline + 2},
                         {middle + 2.5, kBaseline + 3},
                         {middle + 2, kBaseline + 4},
                         {middle, kBaseline + 4.5},
                         {middle - 1.5, kBaseline + 4}});
    case TAccent::Slash: return letter.Add({{ink.Left + 0.5, ink.Bottom + 1.5}, {ink.Right - 0.5, ink.Top - 1.5}});
    case TAccent::Bar: return letter.Add({{ink.Left - 3, -1.5}, {ink.Left + 5, -1.5}});
    default: return letter.Add(Moved(AccentAbove(accent), middle, capital ? kCapitalAccentFoot : kSmallAccentFoot));
  }
}

// A spacing accent on its own, where it would stand over a small letter.
TDraft Accent(TAccent accent) {
  if (accent == TAccent::Cedilla) {
    TDraft cedilla = Accented('c', TAccent::Cedilla);
    cedilla.Strokes.erase(cedilla.Strokes.begin(), cedilla.Strokes.end() - 1);
    cedilla.Centre = 0;
    return cedilla;
  }
  return Moved(AccentAbove(accent), 0, kSmallAccentFoot);
}

// The digits of the superscripts hang from the cap height.
TDraft Superscript(char digit) { return Scaled(FromHershey(digit), 0.6, {0, -12}); }

// The guillemets stand small in the middle of the small letters.
TDraft Guillemets(char c, std::initializer_list<double> offsets) {
  return Moved(Repeated(Scaled(FromHershey(c), 0.35, {0, 0}), offsets), 0, 2);
}

struct TAccentedLetter {
  unsigned char Code;
  char Base;
  TAccent Accent;
};

constexpr TAccentedLetter kAccentedLetters[] = {
    {0x8A, 'S', TAccent::Caron},     {0x8E, 'Z', TAccent::Caron},     {0x9A, 's', TAccent::Caron},
    {0x9E, 'z', TAccent::Caron},     {0x9F, 'Y', TAccent::Diaeresis}, {0xC0, 'A', TAccent::Grave},
    {0xC1, 'A', TAccent::Acute},     {0xC2, 'A', TAccent::Circumflex}, {0xC3, 'A', TAccent::Tilde},
    {0xC4, 'A', TAccent::Diaeresis}, {0xC5, 'A', TAccent::Ring},      {0xC7, 'C', TAccent::Cedilla},
    {0xC8, 'E', TAccent::Grave},     {0xC9, 'E', TAccent::Acute},     {0xCA, 'E', TAccent::Circumflex},
    {0xCB, 'E', TAccent::Diaeresis}, {0xCC, 'I', TAccent::Grave},     {0xCD, 'I', TAccent::Acute},
    {0xCE, 'I', TAccent::Circumflex}, {0xCF, 'I', TAccent::Diaeresis}, {0xD0, 'D', TAccent::Bar},
    {0xD1, 'N', TAccent::Tilde},     {0xD2, 'O', TAccent::Grave},     {0xD3, 'O', TAccent::Acute},
    {0xD4, 'O', TAccent::Circumflex}, {0xD5, 'O', TAccent::Tilde},     {0xD6, 'O', TAccent::Diaeresis},
    {0xD8, 'O', TAccent::Slash},     {0xD9, 'U', TAccent::Grave},     {0xDA, 'U', TAccent::Acute},
    {0xDB, 'U', TAccent::Circumflex}, {0xDC, 'U', TAccent::Diaeresis}, {0xDD, 'Y', TAccent::Acute},
    {0xE0, 'a', TAccent::Grave},     {0xE1, 'a', TAccent::Acute},     {0xE2, 'a', TAccent::Circumflex},
    {0xE3, 'a', TAccent::Tilde},     {0xE4, 'a', TAccent::Diaeresis}, {0xE5, 'a', TAccent::Ring},
    {0xE7, 'c', TAccent::Cedilla},   {0xE8, 'e', TAccent::Grave},     {0xE9, 'e', TAccent::Acute},
    {0xEA, 'e', TAccent::Circumflex}, {0xEB, 'e', TAccent::Diaeresis}, {0xEC, 'i', TAccent::Grave},
    {0xED, 'i', TAccent::Acute},     {0xEE, 'i', TAccent::Circumflex}, {0xEF, 'i', TAccent::Diaeresis},
    {0xF1, 'n', TAccent::Tilde},     {0xF2, 'o', TAccent::Grave},     {0xF3, 'o', TAccent::Acute},
    {0xF4, 'o', TAccent::Circumflex}, {0xF5, 'o', TAccent::Tilde},     {0xF6, 'o', TAccent::Diaeresis},
    {0xF8, 'o', TAccent::Slash},     {0xF9, 'u', TAccent::Grave},     {0xFA, 'u', TAccent::Acute},
    {0xFB, 'u', TAccent::Circumflex}, {0xFC, 'u', TAccent::Diaeresis}, {0xFD, 'y', TAccent::Acute},
    {0xFF, 'y', TAccent::Diaeresis},
};

// The signs beyond ASCII that the stroke font draws; an empty draft for
// those it leaves to the outline font.
TDraft Sign(unsigned char code) {
  switch (code) {
    // HP's stick font draws a caret where the simplex font has an arrow.
    case '^': return Own({{{-5, -6}, {0, -12}, {5, -6}}});
    case 0x80: return FromHershey('C').Add({{-10, -3.5}, {3, -3.5}}).Add({{-10, 0.5}, {2, 0.5}});  // euro
    case 0x82: return FromHershey(',');
    case 0x84: return Repeated(FromHershey(','), {-2.5, 2.5});
    case 0x85: return Repeated(FromHershey('.'), {-6, 0, 6});
    case 0x88: return Accent(TAccent::Circumflex);
    case 0x8B: return Guillemets('<', {0});
    case 0x91: return FromHershey('`');
    case 0x92: return FromHershey('\'');
    case 0x93: return Repeated(FromHershey('`'), {-2.5, 2.5});
    case 0x94: return Repeated(FromHershey('\''), {-2.5, 2.5});
    case 0x95: {  // bullet
      TDraft bullet;
      bullet.Strokes = {Ring(0, -1.5, 3), Ring(0, -1.5, 1.5), Dot(0, -1.5)};
      return bullet;
    }
    // The en dash is Roman-8's minus sign: as wide as the hyphen, which
    // the simplex font draws as its minus.
    case 0x96:
    case 0xAD: return FromHershey('-');
    case 0x97: {
      TDraft dash = Own({{{-kCellHalfWidth, 0}, {kCellHalfWidth, 0}}});
      dash.SpansCell = true;
      return dash;
    }
    case 0x98: return Accent(TAccent::Tilde);
    case 0x9B: return Guillemets('>', {0});
    case 0xA1: return Turned(FromHershey('!'), {0, 2});
    case 0xA2: return FromHershey('c').Add({{0, -8}, {0, 12}});  // cent
    case 0xA5: return FromHershey('Y').Add({{-5, 1}, {5, 1}}).Add({{-5, 4.5}, {5, 4.5}});  // yen
    case 0xA6: return Own({{{0, -16}, {0, -3}}, {{0, 3}, {0, 16}}});
    case 0xA8: return Accent(TAccent::Diaeresis);
    case 0xAB: return Guillemets('<', {-2.5, 2.5});
    case 0xAC: return Own({{{-8, -2}, {8, -2}, {8, 3}}});
    case 0xAF: return Own({{{-6, -15}, {6, -15}}});
    case 0xB0: return FromHershey(0x7F);  // the simplex font's degree ring
    case 0xB1: return Scaled(FromHershey('+'), 0.8, {0, 0}).Add({{-7.2, 7.5}, {7.2, 7.5}});
    case 0xB2: return Superscript('2');
    case 0xB3: return Superscript('3');
    case 0xB4: return Accent(TAccent::Acute);
    case 0xB5: return FromHershey('u').Add({{-5, 5}, {-5, 16}});  // micro
    case 0xB7: return Moved(FromHershey('.'), 0, -9.5);
    case 0xB8: return Accent(TAccent::Cedilla);
    case 0xB9: return Superscript('1');
    case 0xBB: return Guillemets('>', {-2.5, 2.5});
    case 0xBF: return Turned(FromHershey('?'), {0, 2});
    case 0xD7: return Own({{{-6, -6}, {6, 6}}, {{6, -6}, {-6, 6}}});
    case 0xF7: {
      TDraft divide = FromHershey('-');
      divide.Strokes.push_back(Dot(0, -5));
      divide.Strokes.push_back(Dot(0, 5));
      return divide;
    }
    default: return {};
  }
}

// The draft of a character, or nothing for one the stroke font lacks.
TDraft DraftOf(unsigned char code) {
  if (code == '^' || code >= 0x80) {
    for (const TAccentedLetter& letter : kAccentedLetters)
      if (letter.Code == code) return Accented(letter.Base, letter.Accent);
    return Sign(code);
  }
  return FromHershey(static_cast<char>(code));
}

// Into the body: centred on the glyph's advance, narrowed to the body
// (or the cell) where it is wider, scaled to the cap height.
TStrokeGlyph Prepared(const TDraft& draft, TGlyphKind kind) {
  const double halfWidth = draft.SpansCell ? kCellHalfWidth : kBodyHalfWidth;
  double reach = 0;
  for (const TFontStroke& stroke : draft.Strokes)
    for (const TFontPoint& p : stroke) reach = std::max(reach, std::abs(p.X - draft.Centre));
  const double narrowing = reach > halfWidth ? halfWidth / reach : 1.0;
  std::vector<TBodyPoint> points;
  std::vector<uint16_t> ends;
  for (const TFontStroke& stroke : draft.Strokes) {
    for (const TFontPoint& p : stroke)
      points.push_back({static_cast<float>(0.5 + (p.X - draft.Centre) * narrowing / (2 * kBodyHalfWidth)),
                        static_cast<float>((kBaseline - p.Y) / kCapHeight)});
    ends.push_back(static_cast<uint16_t>(points.size()));
  }
  return TStrokeGlyph(kind, std::move(points), std::move(ends));
}

// Windows-1252 has no character at these codes, nor at the control codes.
bool Undefined(unsigned char code) {
  return code < ' ' || code == 0x7F || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
}

struct TGlyphTable {
  std::array<TStrokeGlyph, 256> Glyphs;
  std::size_t MaxPoints = 0;
};

const TGlyphTable& Table() {
  static const TGlyphTable table = [] {
    TGlyphTable built;
    for (unsigned code = 0; code < built.Glyphs.size(); ++code) {
      const auto c = static_cast<unsigned char>(code);
      if (Undefined(c)) continue;
      if (c == ' ' || c == 0xA0) {
        built.Glyphs[code] = TStrokeGlyph(TGlyphKind::Blank, {}, {});
        continue;
      }
      const TDraft draft = DraftOf(c);
      if (draft.Strokes.empty()) continue;
      built.Glyphs[code] = Prepared(draft, TGlyphKind::Strokes);
      built.MaxPoints = std::max(built.MaxPoints, built.Glyphs[code].PointCount());
    }
    return built;
  }();
  return table;
}

}  // namespace

TStrokeGlyph::TStrokeGlyph(TGlyphKind kind, std::vector<TBodyPoint> points, std::vector<uint16_t> strokeEnds)
    : kind_(kind), points_(std::move(points)), strokeEnds_(std::move(strokeEnds)) {}

std::span<const TBodyPoint> TStrokeGlyph::Stroke(std::size_t index) const {
  const std::size_t begin = index == 0 ? 0 : strokeEnds_[index - 1];
  return std::span<const TBodyPoint>(points_).subspan(begin, strokeEnds_[index] - begin);
}

const TStrokeGlyph& StrokeGlyph(unsigned char code) { return Table().Glyphs[code]; }

std::size_t MaxGlyphPoints() { return Table().MaxPoints; }

}  // namespace nyplot
