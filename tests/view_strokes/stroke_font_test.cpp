#include "view/strokes/stroke_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <string>

#include "view/strokes/stroke_glyphs.h"

namespace nyplot {
namespace {

constexpr double kUnitsPerCm = 400;
// The record rounds the sizes up, the layout takes them back within half
// a record unit: 0.37 plotter units of width, 0.4 of height. Cells add
// up their error.
constexpr double kSizeTolerance = 0.41;
double CellTolerance(double cells) { return kSizeTolerance + 0.55 * std::abs(cells); }
double HeightTolerance(double heights) { return kSizeTolerance * std::max(1.0, std::abs(heights)); }

// A label record as the interpreter writes it for SI widthCm,heightCm.
LabelRecord Record(const std::string& text, double widthCm, double heightCm, int32_t origin = 1,
                   int32_t direction = 0, int8_t slant = 0) {
  LabelRecord record{};
  record.prefix.pen = 1;
  record.prefix.fill = static_cast<uint8_t>(slant);
  record.origin = origin;
  record.direction = direction;
  record.x = 1000;
  record.y = 2000;
  record.charWidth = static_cast<int32_t>(std::ceil(static_cast<double>(static_cast<float>(widthCm)) * 550));
  record.charHeight = static_cast<int32_t>(std::ceil(static_cast<double>(static_cast<float>(heightCm)) * 500));
  std::strncpy(record.text, text.c_str(), sizeof record.text - 1);
  return record;
}

struct TBox {
  double Left = 1e300, Right = -1e300, Bottom = 1e300, Top = -1e300;
  double Width() const { return Right - Left; }
  double Height() const { return Top - Bottom; }
  double Middle() const { return (Left + Right) / 2; }
};

TBox InkBox(const TStrokeLabel& label) {
  TBox box;
  for (std::size_t s = 0; s < label.StrokeCount(); ++s)
    for (const TPlotPoint& p : label.Stroke(s))
      box = {std::min(box.Left, p.X), std::max(box.Right, p.X), std::min(box.Bottom, p.Y), std::max(box.Top, p.Y)};
  return box;
}

std::vector<TPlotPoint> AllPoints(const TStrokeLabel& label) {
  std::vector<TPlotPoint> points;
  for (std::size_t s = 0; s < label.StrokeCount(); ++s)
    points.insert(points.end(), label.Stroke(s).begin(), label.Stroke(s).end());
  return points;
}

TEST(StrokeFont, TenIAndTenWTakeTheSameTenCells) {
  // SI0.5,0.8: characters 5 mm wide in cells of 7.5 mm. The I stands in
  // the middle of its character, the W fills it.
  const double width = 0.5 * kUnitsPerCm, cell = 1.5 * width;
  const TBox is = InkBox(LayOutStrokeLabel(Record("IIIIIIIIII", 0.5, 0.8)));
  const TBox ws = InkBox(LayOutStrokeLabel(Record("WWWWWWWWWW", 0.5, 0.8)));
  EXPECT_NEAR(is.Middle(), ws.Middle(), 1e-6);
  EXPECT_NEAR(ws.Left, 1000, 1e-6);
  EXPECT_NEAR(ws.Width(), 9 * cell + width, CellTolerance(10));
  EXPECT_NEAR(is.Width(), 9 * cell, CellTolerance(10));
}

TEST(StrokeFont, CharactersAreAsWideAndAsHighAsSiSays) {
  // The widest capital fills the character width, the capitals stand on
  // the baseline and reach the character height.
  const struct {
    double widthCm, heightCm;
  } sizes[] = {{0.285, 0.375}, {0.5, 0.8}, {1, 1.5}, {0.1, 0.2}, {2, 0.5}, {0.05, 3}};
  for (const auto& size : sizes) {
    const double width = size.widthCm * kUnitsPerCm, height = size.heightCm * kUnitsPerCm;
    const TBox m = InkBox(LayOutStrokeLabel(Record("M", size.widthCm, size.heightCm)));
    EXPECT_NEAR(m.Width(), width, kSizeTolerance) << size.widthCm << "," << size.heightCm;
    EXPECT_NEAR(m.Bottom, 2000, 1e-6);
    EXPECT_NEAR(m.Height(), height, kSizeTolerance) << size.widthCm << "," << size.heightCm;
    const TBox row = InkBox(LayOutStrokeLabel(Record("MMM", size.widthCm, size.heightCm)));
    EXPECT_NEAR(row.Width(), 2 * 1.5 * width + width, CellTolerance(3)) << size.widthCm << "," << size.heightCm;
  }
}

TEST(StrokeFont, LabelOriginsPlaceTheCharactersOnThePoint) {
  // "MM": two characters 2.5 character widths long (a cell and a
  // character), whose M fill their characters. Where their lower left
  // corner lands, from the label's point, in character widths and heights;
  // LO 11 to 19 stand off the point by half a character width and height,
  // away from it. Origins outside these count as LO1.
  const struct {
    int32_t origin;
    double left, bottom;
  } cases[] = {
      {1, 0, 0},          {2, 0, -0.5},       {3, 0, -1},         {4, -1.25, 0},      {5, -1.25, -0.5},
      {6, -1.25, -1},     {7, -2.5, 0},       {8, -2.5, -0.5},    {9, -2.5, -1},      {11, 0.5, 0.5},
      {12, 0.5, -0.5},    {13, 0.5, -1.5},    {14, -1.25, 0.5},   {15, -1.25, -0.5},  {16, -1.25, -1.5},
      {17, -3, 0.5},      {18, -3, -0.5},     {19, -3, -1.5},     {0, 0, 0},          {10, 0, 0},
      {21, 0, 0},         {-4, 0, 0},         {INT32_MAX, 0, 0},
  };
  const double width = 0.5 * kUnitsPerCm, height = 0.75 * kUnitsPerCm;
  for (const auto& c : cases) {
    const TBox box = InkBox(LayOutStrokeLabel(Record("MM", 0.5, 0.75, c.origin)));
    EXPECT_NEAR(box.Left, 1000 + c.left * width, CellTolerance(c.left)) << "LO" << c.origin;
    EXPECT_NEAR(box.Bottom, 2000 + c.bottom * height, HeightTolerance(c.bottom)) << "LO" << c.origin;
  }
  // A single character centred on its point, as plots centre their markers.
  EXPECT_NEAR(InkBox(LayOutStrokeLabel(Record("X", 0.5, 0.75, 5))).Middle(), 1000, kSizeTolerance);
}

TEST(StrokeFont, SlantLeansTheCharactersOnTheirBaseline) {
  // An I is one upright stroke: slanted, its top moves along the text by
  // the height times the slant's tangent while its foot stays. The
  // record's byte is signed; beyond a right angle's reach it is held.
  const struct {
    int8_t slant;
    double degrees;
  } cases[] = {{0, 0}, {27, 27}, {-27, -27}, {45, 45}, {89, 89}, {-128, -89}, {127, 89}};
  const double height = 0.8 * kUnitsPerCm;
  const TStrokeLabel upright = LayOutStrokeLabel(Record("I", 0.5, 0.8));
  for (const auto& c : cases) {
    const TStrokeLabel label = LayOutStrokeLabel(Record("I", 0.5, 0.8, 1, 0, c.slant));
    ASSERT_EQ(label.StrokeCount(), 1u);
    const auto stem = label.Stroke(0);
    const TPlotPoint top = stem[0].Y > stem[1].Y ? stem[0] : stem[1];
    const TPlotPoint foot = stem[0].Y > stem[1].Y ? stem[1] : stem[0];
    EXPECT_NEAR(foot.X, upright.Stroke(0)[0].X, 1e-6) << int{c.slant};
    const double lean = std::tan(c.degrees * std::numbers::pi / 180);
    EXPECT_NEAR(top.X - foot.X, height * lean, kSizeTolerance * std::abs(lean) + 1e-6) << int{c.slant};
  }
}

TEST(StrokeFont, DirectionTurnsAndNegativeSizesMirrorTheLabelAboutItsPoint) {
  // Every point of the turned or mirrored label is the upright one's,
  // turned about the label's point or mirrored through it. Directions are
  // tenths of a degree, of any size the record holds.
  const struct {
    int32_t direction;
    double degrees;
    double mirrorX, mirrorY;
  } cases[] = {
      {900, 90, 1, 1},         {1800, 180, 1, 1},     {2700, 270, 1, 1},  {450, 45, 1, 1},
      {-900, -90, 1, 1},       {4500, 90, 1, 1},      {1234, 123.4, 1, 1}, {INT32_MAX, 84.7, 1, 1},
      {INT32_MIN, -84.8, 1, 1}, {0, 0, -1, 1},        {0, 0, 1, -1},      {900, 90, -1, -1},
  };
  const std::string text = "Ab,9";
  const LabelRecord plain = Record(text, 0.3, 0.4, 5);
  const std::vector<TPlotPoint> reference = AllPoints(LayOutStrokeLabel(plain));
  for (const auto& c : cases) {
    const LabelRecord record = Record(text, 0.3 * c.mirrorX, 0.4 * c.mirrorY, 5, c.direction);
    const std::vector<TPlotPoint> points = AllPoints(LayOutStrokeLabel(record));
    ASSERT_EQ(points.size(), reference.size()) << c.direction;
    const double radians = c.degrees * std::numbers::pi / 180, cos = std::cos(radians), sin = std::sin(radians);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const double dx = (reference[i].X - plain.x) * c.mirrorX, dy = (reference[i].Y - plain.y) * c.mirrorY;
      EXPECT_NEAR(points[i].X, plain.x + dx * cos - dy * sin, 1e-6) << c.direction << " point " << i;
      EXPECT_NEAR(points[i].Y, plain.y + dx * sin + dy * cos, 1e-6) << c.direction << " point " << i;
    }
  }
}

TEST(StrokeFont, CharactersWithoutStrokesComeOutAsTheirCellsFrames) {
  // ß and the copyright sign are left to the outline font, in the frame
  // of their character: 1.5 widths on per cell, leaning with the slant.
  const double width = 0.4 * kUnitsPerCm, height = 0.6 * kUnitsPerCm, lean = std::tan(10 * std::numbers::pi / 180);
  const TStrokeLabel label = LayOutStrokeLabel(Record("a\xDF" "b\xA9", 0.4, 0.6, 1, 0, 10));
  const TStrokeLabel strokesOnly = LayOutStrokeLabel(Record("a b ", 0.4, 0.6, 1, 0, 10));
  EXPECT_EQ(AllPoints(label).size(), AllPoints(strokesOnly).size());
  ASSERT_EQ(label.OutlineCharacters().size(), 2u);
  const struct {
    unsigned char code;
    int cell;
  } expected[] = {{0xDF, 1}, {0xA9, 3}};
  for (std::size_t i = 0; i < 2; ++i) {
    const TOutlineCharacter& c = label.OutlineCharacters()[i];
    EXPECT_EQ(c.Code, expected[i].code);
    EXPECT_NEAR(c.Frame.Origin.X, 1000 + expected[i].cell * 1.5 * width, CellTolerance(expected[i].cell));
    EXPECT_NEAR(c.Frame.Origin.Y, 2000, 1e-9);
    EXPECT_NEAR(c.Frame.Across.X, width, kSizeTolerance);
    EXPECT_NEAR(c.Frame.Across.Y, 0, 1e-9);
    EXPECT_NEAR(c.Frame.Up.X, height * lean, kSizeTolerance);
    EXPECT_NEAR(c.Frame.Up.Y, height, kSizeTolerance);
  }
}

TEST(StrokeFont, ControlBytesTakeNoCellWhileBlanksDo) {
  const auto firstPointOfLast = [](const std::string& text) {
    const TStrokeLabel label = LayOutStrokeLabel(Record(text, 0.4, 0.6));
    return label.Stroke(label.StrokeCount() - 1)[0];
  };
  EXPECT_EQ(firstPointOfLast("A\tB\r\n"), firstPointOfLast("AB"));
  EXPECT_NEAR(firstPointOfLast("A B").X - firstPointOfLast("AB").X, 1.5 * 0.4 * kUnitsPerCm, CellTolerance(1));
  EXPECT_NEAR(firstPointOfLast("A\xA0" "B").X, firstPointOfLast("A B").X, 1e-9);  // the no-break space
}

TEST(StrokeFont, AccentedLettersAreTheirLetterAndAnAccentAboveIt) {
  // The accent stands above the small letters or above the capitals; the
  // i gives up its dot for it; the cedilla hangs below the baseline.
  constexpr float kSmallHeight = 14.0f / 21, kAboveSmall = 15.5f / 21, kAboveCapital = 22.0f / 21;
  const struct {
    unsigned char code;
    char base;
    float accentFrom, accentTo;  // in cap heights above the baseline
  } cases[] = {
      {0xE9, 'e', kAboveSmall, 1.0f},         {0xC9, 'E', kAboveCapital, 2.0f}, {0xEC, 'i', kAboveSmall, 1.0f},
      {0xFC, 'u', kAboveSmall, 1.0f},         {0xD1, 'N', kAboveCapital, 2.0f}, {0x9A, 's', kAboveSmall, 1.0f},
      {0xE7, 'c', -1.0f, 0.0f},               {0xC5, 'A', kAboveCapital, 2.0f},
  };
  for (const auto& c : cases) {
    const TStrokeGlyph& letter = StrokeGlyph(static_cast<unsigned char>(c.base));
    const TStrokeGlyph& accented = StrokeGlyph(c.code);
    ASSERT_EQ(accented.Kind(), TGlyphKind::Strokes) << int{c.code};
    std::size_t kept = 0;
    for (std::size_t s = 0; s < letter.StrokeCount(); ++s) {
      const auto stroke = letter.Stroke(s);
      const bool dot = std::all_of(stroke.begin(), stroke.end(), [&](TBodyPoint p) { return p.V > kSmallHeight; });
      if (c.base == 'i' && dot) continue;
      ASSERT_LT(kept, accented.StrokeCount()) << int{c.code};
      const auto copy = accented.Stroke(kept++);
      ASSERT_EQ(copy.size(), stroke.size()) << int{c.code};
      for (std::size_t p = 0; p < stroke.size(); ++p) {
        EXPECT_FLOAT_EQ(copy[p].U, stroke[p].U) << int{c.code};
        EXPECT_FLOAT_EQ(copy[p].V, stroke[p].V) << int{c.code};
      }
    }
    ASSERT_LT(kept, accented.StrokeCount()) << int{c.code} << " has no accent";
    for (std::size_t s = kept; s < accented.StrokeCount(); ++s)
      for (const TBodyPoint& p : accented.Stroke(s)) {
        EXPECT_GE(p.V, c.accentFrom - 1e-4f) << int{c.code};
        EXPECT_LE(p.V, c.accentTo) << int{c.code};
      }
  }
}

TEST(StrokeFont, EveryCharacterStaysInItsCell) {
  // Narrowed where the font draws wider (W, m, @), every character keeps
  // to its body, so that neighbours never touch; only the em dash runs
  // through the whole cell. Heights stay between the descenders and the
  // accents on capitals.
  std::size_t drawn = 0, outline = 0;
  for (int code = ' '; code < 256; ++code) {
    const TStrokeGlyph& glyph = StrokeGlyph(static_cast<unsigned char>(code));
    if (glyph.Kind() == TGlyphKind::Outline) {
      ++outline;
      continue;
    }
    const float reach = code == 0x97 ? 0.25f : 0.0f;
    for (std::size_t s = 0; s < glyph.StrokeCount(); ++s)
      for (const TBodyPoint& p : glyph.Stroke(s)) {
        EXPECT_GE(p.U, -reach - 1e-6f) << code;
        EXPECT_LE(p.U, 1 + reach + 1e-6f) << code;
        EXPECT_GE(p.V, -0.5f) << code;
        EXPECT_LE(p.V, 1.4f) << code;
      }
    drawn += glyph.StrokeCount() > 0;
  }
  // All of ASCII but the blank, the accented letters and the common signs.
  EXPECT_GE(drawn, 94u + 60u);
  EXPECT_LE(outline, 60u);
  for (const unsigned char lacking : {0xDF, 0xC6, 0xA9, 0xA7, 0x7F, 0x81})
    EXPECT_EQ(StrokeGlyph(lacking).Kind(), TGlyphKind::Outline) << int{lacking};
}

void ExpectBounded(const TStrokeLabel& label, const std::string& what) {
  EXPECT_LE(label.PointCount(), sizeof(LabelRecord::text) * MaxGlyphPoints()) << what;
  EXPECT_LE(label.OutlineCharacters().size(), sizeof(LabelRecord::text)) << what;
  for (const TPlotPoint& p : AllPoints(label)) {
    ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << what;
  }
  for (const TOutlineCharacter& c : label.OutlineCharacters()) {
    const TPlotPoint corner = c.Frame.At(1, 1);
    ASSERT_TRUE(std::isfinite(corner.X) && std::isfinite(corner.Y)) << what;
  }
}

TEST(StrokeFont, AbsurdRecordsGiveBoundedStrokesOrNone) {
  const std::string at254(254, '@');
  const struct {
    const char* what;
    int32_t charWidth, charHeight, direction;
    int8_t slant;
    bool drawn;
  } cases[] = {
      {"SI20,0.01", 11000, 5, 0, 0, true},
      {"SR312", 42900, 55, 0, 0, true},
      {"largest", INT32_MAX, INT32_MAX, INT32_MAX, 127, true},
      {"smallest", INT32_MIN, INT32_MIN, INT32_MIN, -128, true},
      {"flat and slanted", INT32_MAX, 1, 0, -128, true},
      {"no width", 0, 500, 900, 0, true},
      {"no size", 0, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    LabelRecord record = Record(at254 + "\xDF", 1, 1);
    record.charWidth = c.charWidth;
    record.charHeight = c.charHeight;
    record.direction = c.direction;
    record.prefix.fill = static_cast<uint8_t>(c.slant);
    record.x = INT32_MAX;
    record.y = INT32_MIN;
    const TStrokeLabel label = LayOutStrokeLabel(record);
    ExpectBounded(label, c.what);
    EXPECT_EQ(!label.Empty(), c.drawn) << c.what;
  }
  // A damaged file's record without its NUL: the whole 256 bytes, no more.
  LabelRecord unterminated = Record("", 0.2, 0.3);
  std::memset(unterminated.text, 'H', sizeof unterminated.text);
  EXPECT_EQ(LayOutStrokeLabel(unterminated).StrokeCount(), 3 * sizeof unterminated.text);
  EXPECT_TRUE(LayOutStrokeLabel(Record("\x01\x02\x1F", 0.2, 0.3)).Empty());
}

TEST(StrokeFont, RandomRecordsGiveBoundedStrokes) {
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int run = 0; run < 2000; ++run) {
    LabelRecord record{};
    record.prefix.fill = static_cast<uint8_t>(byte(random));
    record.origin = run % 3 == 0 ? any(random) : byte(random) % 22;
    record.direction = any(random);
    record.x = any(random);
    record.y = any(random);
    record.charWidth = run % 2 == 0 ? any(random) : byte(random) * 40;
    record.charHeight = run % 5 == 0 ? any(random) : byte(random) * 40;
    for (char& c : record.text) c = static_cast<char>(byte(random));
    ExpectBounded(LayOutStrokeLabel(record), "run " + std::to_string(run));
  }
}

}  // namespace
}  // namespace nyplot
