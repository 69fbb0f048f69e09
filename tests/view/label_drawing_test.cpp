// Labels in the outline font (the plotter font turned off): cleaned texts,
// the DOS character set, size and direction rules on the screen, in true
// scale and on the printer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_test_support.h"

namespace nyplot {
namespace {

using testing::DrawingTest;
using testing::Label;
using testing::Prefix;

class OutlineLabelTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    options.StrokeFont = false;
  }
};

TEST(FilterTextTest, DropsControlCharactersOnly) {
  EXPECT_EQ(TRenderer::FilterText("\r\n"), "");
  EXPECT_EQ(TRenderer::FilterText("AB\n"), "AB");
  EXPECT_EQ(TRenderer::FilterText("a\tb\x1f c"), "ab c");
  EXPECT_EQ(TRenderer::FilterText("\x7f\x80\xfc\xff"), "\x7f\x80\xfc\xff");
}

TEST_F(OutlineLabelTest, LabelsAreCleanedAndWrittenAtTheirPointInThePensColour) {
  plot.labels = {Label(Prefix(2, 0), 1000, 1000, "\r\n"), Label(Prefix(2, 0), 1000, 1000, "AB\n"),
                 Label(Prefix(3, 0), 2000, 500, "")};
  Paint();
  const auto texts = Drawn("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "AB");
  EXPECT_EQ(texts[0].Args, (std::vector<int32_t>{104, 104}));
  EXPECT_EQ(texts[0].Font.Color, PenColor(2));
  EXPECT_EQ(texts[0].Brush.Style, TBrushStyle::bsClear);
  // Screen rule: cell height and average width from the scales.
  EXPECT_EQ(texts[0].Font.Height, 15);
  EXPECT_EQ(texts[0].Font.Width, 10);
  EXPECT_EQ(texts[0].Font.Escapement, 0);
}

TEST_F(OutlineLabelTest, LabelOriginNamesThePointOnTheText) {
  struct TCase {
    int origin, direction;
    int32_t x, y;
  };
  // "ABCD" at (104, 104): 40 pixels long, cells 15 high.
  const std::vector<TCase> cases = {{3, 0, 104, 104},  {1, 0, 104, 89},   {2, 0, 104, 96},   {6, 0, 84, 104},
                                    {9, 0, 64, 104},   {7, 0, 64, 89},    {11, 0, 104, 89},  {0, 0, 104, 89},
                                    {1, 900, 89, 104}, {7, 900, 89, 144}, {3, 900, 104, 104}};
  for (const TCase& c : cases)
    plot.labels.push_back(Label(Prefix(1, 0), 1000, 1000, "ABCD", c.direction, 100, 150, c.origin));
  Paint();
  const auto texts = Drawn("TextOut");
  ASSERT_EQ(texts.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(texts[i].Args, (std::vector<int32_t>{cases[i].x, cases[i].y}))
        << "origin " << cases[i].origin << " direction " << cases[i].direction;
}

TEST_F(OutlineLabelTest, DosCharsetTurnsOemIntoWindowsCharacters) {
  options.DosCharset = true;
  plot.labels = {Label(Prefix(1, 0), 1000, 1000, "\x81\x84\xe1\xc4")};
  Paint();
  const auto texts = Drawn("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "\xfc\xe4\xdf-");
}

TEST_F(OutlineLabelTest, LabelDirectionTurnsWithTheView) {
  plot.labels = {Label(Prefix(1, 0), 1000, 1000, "up", 900)};
  Paint();
  ASSERT_EQ(Drawn("TextOut").size(), 1u);
  EXPECT_EQ(Drawn("TextOut")[0].Font.Escapement, 900);
  transform.SetRotation(90, plot.header, target);
  Canvas().Calls.clear();
  Repaint();
  ASSERT_EQ(Drawn("TextOut").size(), 1u);
  EXPECT_EQ(Drawn("TextOut")[0].Font.Escapement, 1800);
}

TEST_F(OutlineLabelTest, SlantComesFromTheFillByteAndEndsWithTheLabels) {
  RecordPrefix forward = Prefix(1, 0), backward = Prefix(1, 0);
  forward.fill = 22;
  backward.fill = static_cast<uint8_t>(-45);
  plot.labels = {Label(forward, 1000, 1000, "lean"), Label(backward, 1000, 2000, "back"),
                 Label(Prefix(1, 0), 1000, 3000, "up")};
  Paint();
  const auto texts = Drawn("TextOut");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].Font.Slant, 22);
  EXPECT_EQ(texts[1].Font.Slant, -45);
  EXPECT_EQ(texts[2].Font.Slant, 0);
  EXPECT_EQ(Canvas().Font.Slant, 0);
}

TEST_F(OutlineLabelTest, TrueScaleLabelHeightIsOnTheHundredthMillimetreGrid) {
  target = {TFitTarget::TKind::TrueScale};
  plot.labels = {Label(Prefix(1, 0), 1000, 1000, "mm", 0, 100, 188)};
  Paint();
  ASSERT_EQ(Drawn("TextOut").size(), 1u);
  EXPECT_EQ(Drawn("TextOut")[0].Font.Height, 470);
}

TEST_F(OutlineLabelTest, ScreenHeightsOutOfRangeFallBack) {
  options.FontFactor = 1000;
  plot.labels = {Label(Prefix(1, 0), 1000, 1000, "big", 0, 100, 200)};
  Paint();
  ASSERT_EQ(Drawn("TextOut").size(), 1u);
  EXPECT_EQ(Drawn("TextOut")[0].Font.Height, 16384);
}

TEST_F(OutlineLabelTest, FixedLabelSizeKeepsTheFontButFollowsTheDirection) {
  options.FixedLabelSize = true;
  Canvas().Font.Height = -11;
  plot.labels = {Label(Prefix(1, 0), 1000, 1000, "a", 450, 100, 150), Label(Prefix(1, 0), 1000, 1000, "b", 0, 50, 90)};
  Paint();
  const auto texts = Drawn("TextOut");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Font.Height, -11);
  EXPECT_EQ(texts[1].Font.Height, -11);
  EXPECT_EQ(texts[0].Font.Escapement, 450);
  EXPECT_EQ(texts[1].Font.Escapement, 0);
}

TEST_F(OutlineLabelTest, SizeCacheMissesForSizesBeyondAByte) {
  plot.labels = {Label(Prefix(1, 0), 1000, 1000, "a", 0, 300, 300), Label(Prefix(1, 0), 1000, 1000, "b", 0, 44, 44)};
  Paint();
  const auto texts = Drawn("TextOut");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Font.Height, 30);
  EXPECT_EQ(texts[1].Font.Height, 4);
}

// Labels on the printable area of a 300 dpi sheet.
class PrinterLabelTest : public OutlineLabelTest {
 protected:
  std::vector<TCanvasCall> PrintedTexts() {
    options.PrinterOutput = true;
    target = {TFitTarget::TKind::Page, {0, 0, 2400, 3300}};
    Paint();
    return Drawn("TextOut");
  }
};

TEST_F(PrinterLabelTest, PrinterTakesCharacterHeightsWithItsOwnFallback) {
  options.FontFactor = 100;
  plot.labels = {Label(Prefix(1, 0), 1000, 1000, "huge", 300, 100, 150),
                 Label(Prefix(1, 0), 1000, 1000, "tiny", 300, 100, 1)};
  const auto texts = PrintedTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Font.Height, -13);
  EXPECT_LT(texts[1].Font.Height, 0);
  EXPECT_NE(texts[1].Font.Height, -13);
  // Both stay turned: the printer rule leaves the escapement alone.
  EXPECT_EQ(texts[0].Font.Escapement, 300);
  EXPECT_EQ(texts[1].Font.Escapement, 300);
}

}  // namespace
}  // namespace nyplot
