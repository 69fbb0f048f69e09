// Labels in the plotter font: strokes drawn as lines in the pen's colour
// and width, characters the font lacks in the outline font on their cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing_test_support.h"

namespace nyplot {
namespace {

using testing::DrawingTest;
using testing::Label;
using testing::Line;
using testing::Prefix;

// The drawing maps a plot unit to 0.1 pixel: a record width of 550 (one
// centimetre, 400 units) is 40 pixels, a height of 500 also 40.
class StrokeLabelTest : public DrawingTest {
 protected:
  struct TInk {
    int32_t Left = INT32_MAX, Right = INT32_MIN, Top = INT32_MAX, Bottom = INT32_MIN;
  };
  TInk InkOf(const std::vector<TCanvasCall>& calls) {
    TInk ink;
    for (const TCanvasCall& call : calls) {
      if (call.Name != "MoveTo" && call.Name != "LineTo") continue;
      ink.Left = std::min(ink.Left, call.Args[0]);
      ink.Right = std::max(ink.Right, call.Args[0]);
      ink.Top = std::min(ink.Top, call.Args[1]);
      ink.Bottom = std::max(ink.Bottom, call.Args[1]);
    }
    return ink;
  }
};

TEST_F(StrokeLabelTest, StrokesInThePensColourAndWidthWithRoundEnds) {
  // Pen 3 dashed and 2 mm wide: characters are solid, as wide as the pen.
  plot.labels = {Label(Prefix(3, 2, 0, 200), 1000, 1000, "HE", 0, 550, 500, 1)};
  Paint();
  EXPECT_TRUE(Drawn("TextOut").empty());
  const auto lines = Drawn("LineTo");
  ASSERT_GE(lines.size(), 7u);  // H has three strokes, E four
  for (const TCanvasCall& line : lines) {
    EXPECT_EQ(line.Pen.Color, PenColor(3));
    EXPECT_EQ(line.Pen.Style, TPenStyle::psSolid);
    EXPECT_EQ(line.Pen.Width, 8);  // 2 mm at 4 pixels to the millimetre
    EXPECT_EQ(line.Pen.Shape, (TLineShape{TLineEnd::leRound, TLineJoin::ljRound, 5}));
  }
  // From the point (104, 104) up a character height and along two cells.
  const TInk ink = InkOf(Canvas().Calls);
  EXPECT_NEAR(ink.Left, 104, 2);
  EXPECT_NEAR(ink.Right, 104 + 40 * 1.5 + 40, 3);
  EXPECT_NEAR(ink.Bottom, 104, 1);
  EXPECT_NEAR(ink.Top, 104 - 40, 1);
}

// Ten I and ten W take the same cells: their ink has one middle, and the
// W's reach half a character further on either side.
TEST_F(StrokeLabelTest, EveryCharacterTakesOneCell) {
  plot.labels = {Label(Prefix(1, 0), 500, 1500, std::string(10, 'I'), 0, 550, 500, 1)};
  Paint();
  const TInk narrow = InkOf(Canvas().Calls);
  Canvas().Calls.clear();
  plot.labels = {Label(Prefix(1, 0), 500, 1500, std::string(10, 'W'), 0, 550, 500, 1)};
  Paint();
  const TInk wide = InkOf(Canvas().Calls);
  EXPECT_NEAR(narrow.Left + narrow.Right, wide.Left + wide.Right, 2);
  EXPECT_NEAR((wide.Right - wide.Left) - (narrow.Right - narrow.Left), 40, 3);
  EXPECT_NEAR(narrow.Right - narrow.Left, 9 * 60, 2);
}

TEST_F(StrokeLabelTest, LabelsTurnWithTheViewAndScaleWithTheFontFactor) {
  plot.labels = {Label(Prefix(1, 0), 2000, 1000, "WWW", 0, 550, 500, 1)};
  options.FontFactor = 0.5;
  Paint();
  const TInk upright = InkOf(Canvas().Calls);
  EXPECT_NEAR(upright.Right - upright.Left, (2 * 30 + 20), 2);
  EXPECT_NEAR(upright.Bottom - upright.Top, 20, 2);

  transform.SetRotation(90, plot.header, target);
  Canvas().Calls.clear();
  Repaint();
  // Turned, the whole plot fits at half the scale: the label stands up.
  const TInk turned = InkOf(Canvas().Calls);
  EXPECT_NEAR(turned.Bottom - turned.Top, (upright.Right - upright.Left) / 2, 2);
  EXPECT_NEAR(turned.Right - turned.Left, (upright.Bottom - upright.Top) / 2, 2);
}

// The characters the stroke font lacks are the outline font's, laid into
// their cells and written in the pen's colour.
TEST_F(StrokeLabelTest, CharactersWithoutStrokesGoToTheOutlineFont) {
  plot.labels = {Label(Prefix(2, 0), 1000, 1000, "a\xA9", 0, 550, 500, 1)};
  Paint();
  const auto framed = Drawn("FramedCharacter");
  ASSERT_EQ(framed.size(), 1u);
  EXPECT_EQ(framed[0].Text, "\xA9");
  EXPECT_EQ(framed[0].Font.Color, PenColor(2));
  // Its cell is the second: 1.5 characters on; a character wide, a
  // character high (y grows down the screen).
  EXPECT_EQ(framed[0].Args, (std::vector<int32_t>{104 + 60, 104, 40, 0, 0, -40}));
  EXPECT_FALSE(Drawn("LineTo").empty());
  EXPECT_TRUE(Drawn("TextOut").empty());
}

// The outline font stays for what it does that strokes cannot: a fixed
// size, and whoever turns the plotter font off.
TEST_F(StrokeLabelTest, FixedSizeOrThePlotterFontOffWriteText) {
  plot.labels = {Label(Prefix(1, 0), 1000, 1000, "text")};
  for (const bool fixed : {true, false}) {
    options.FixedLabelSize = fixed;
    options.StrokeFont = fixed;
    Canvas().Calls.clear();
    Paint();
    EXPECT_EQ(Drawn("TextOut").size(), 1u) << fixed;
    EXPECT_TRUE(Drawn("LineTo").empty()) << fixed;
  }
}

TEST_F(StrokeLabelTest, LabelsOffThePageOrWithoutSizeDrawNothing) {
  options.Page = TPageLimits{0, 100, 0, 100};
  plot.labels = {Label(Prefix(1, 0), 3000, 1000, "far", 0, 550, 500, 1),
                 Label(Prefix(1, 0), 100, 1800, "none", 0, 0, 0, 1),
                 Label(Prefix(1, 0), 100, 1800, "\r\n", 0, 550, 500, 1)};
  Paint();
  EXPECT_TRUE(Drawn("LineTo").empty());
  EXPECT_TRUE(Drawn("FramedCharacter").empty());
}

}  // namespace
}  // namespace nyplot
