#include "jhf_font.h"

#include <gtest/gtest.h>

#include <sstream>

namespace nyplot {
namespace {

std::vector<TJhfGlyph> Read(const std::string& text) {
  std::istringstream in(text);
  return ReadJhfFont(in);
}

TEST(JhfFont, ReadsEdgesStrokesAndPenUps) {
  // An H of the simplex font: edges -11 and 11, two stems and the bar.
  const auto glyphs = Read("  508  9G]KFK[ RYFY[ RKPYP\n");
  ASSERT_EQ(glyphs.size(), 1u);
  const TJhfGlyph& h = glyphs[0];
  EXPECT_EQ(h.Number, 508);
  EXPECT_EQ(h.Left, -11);
  EXPECT_EQ(h.Right, 11);
  ASSERT_EQ(h.Strokes.size(), 3u);
  EXPECT_EQ(h.Strokes[0].size(), 2u);
  EXPECT_EQ(h.Strokes[0][0].X, -7);
  EXPECT_EQ(h.Strokes[0][0].Y, -12);
  EXPECT_EQ(h.Strokes[2][1].X, 7);
  EXPECT_EQ(h.Strokes[2][1].Y, -2);
}

TEST(JhfFont, BlankGlyphsAndLinesThatGoOn) {
  // The blank has only its edges; a glyph may go on over the next line,
  // and files written on other systems end their lines with CR LF.
  const auto glyphs = Read("12345  1JZ\r\n  508  9G]KFK[ R\nYFY[ RKPYP\r\n");
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_TRUE(glyphs[0].Strokes.empty());
  EXPECT_EQ(glyphs[0].Left, -8);
  EXPECT_EQ(glyphs[1].Strokes.size(), 3u);
}

TEST(JhfFont, MalformedFontsNameTheirLine) {
  struct TCase {
    const char* text;
    const char* message;
  } cases[] = {
      {"  508  9G]KFK[ RYFY[ RKPYPKP\n", "line 1: the glyph holds 10 coordinate pairs, its count says 9"},
      {"12345  1JZ\n  5x8  9G]KFK[ RYFY[ RKPYP\n", "line 2: the glyph number is not a number"},
      {"  508 -9G]KFK[ RYFY[ RKPYP\n", "line 1: the count of coordinate pairs is not a positive number"},
      {"  508\n", "line 1: a glyph must start with its number and its count of coordinate pairs"},
      {"  508  9G]KFK[ RYFY[ R\n", "line 1: the file ends inside the glyph that starts here"},
      {"  508  3G]K\tK[\n", "line 1: coordinate pair 1 holds a character that is no coordinate"},
  };
  for (const TCase& c : cases) {
    try {
      Read(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const EJhfFormat& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

}  // namespace
}  // namespace nyplot
