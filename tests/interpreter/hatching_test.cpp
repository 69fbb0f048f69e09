// Hatched and cross-hatched fills (FT3, FT4): lines cut to the shape by the
// fill rule, one spacing apart through the anchor corner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::lines_text;
using testing::run_on_text;

std::vector<LineRecord> lines_at_y(const ObjectFile& file, int y) {
  std::vector<LineRecord> found;
  for (const LineRecord& line : file.lines)
    if (line.y1 == y && line.y2 == y) found.push_back(line);
  return found;
}

TEST(Hatching, LinesOverASquareAndATriangle) {
  struct Case {
    const char* name;
    std::string plot;
    const char* lines;
  };
  const Case cases[] = {
      // Through the anchor at (50, 50), 100 apart: ten lines across.
      {"a square", "AC50,50;FT3,100,0;RA1000,1000;",
       "(0,50)-(1000,50)/0 (0,150)-(1000,150)/0 (0,250)-(1000,250)/0 (0,350)-(1000,350)/0 (0,450)-(1000,450)/0 "
       "(0,550)-(1000,550)/0 (0,650)-(1000,650)/0 (0,750)-(1000,750)/0 (0,850)-(1000,850)/0 (0,950)-(1000,950)/0"},
      {"upright", "AC50,50;FT3,250,90;RR1000,1000;",
       "(800,0)-(800,1000)/0 (550,0)-(550,1000)/0 (300,0)-(300,1000)/0 (50,0)-(50,1000)/0"},
      {"crossed", "AC50,50;FT4,400,0;RA1000,1000;",
       "(0,50)-(1000,50)/0 (0,450)-(1000,450)/0 (0,850)-(1000,850)/0 "
       "(850,0)-(850,1000)/0 (450,0)-(450,1000)/0 (50,0)-(50,1000)/0"},
      {"a triangle", "AC0,50;FT3,200,0;PM0;PD1000,0,0,1000,0,0;PM2;FP;",
       "(0,50)-(950,50)/0 (0,250)-(750,250)/0 (0,450)-(550,450)/0 (0,650)-(350,650)/0 (0,850)-(150,850)/0"},
      {"at 45 degrees", "FT3,707.1068,45;RA1000,1000;", "(0,0)-(1000,1000)/0"},
      // The soft-clip window cuts the lines.
      {"in a window", "AC50,50;FT3,200,0;IW0,0,500,300;RA1000,1000;", "(0,50)-(500,50)/0 (0,250)-(500,250)/0"},
      // Spacing and angle stay until FT gives new ones; FT3 and FT4 keep theirs apart.
      {"kept", "AC50,50;FT3,500,90;FT4,300;FT3;RA1000,1000;", "(550,0)-(550,1000)/0 (50,0)-(50,1000)/0"},
      {"solid again", "FT3,100;FT1;RA1000,1000;", ""},
      {"solid after IN", "FT3,100;IN;PU0,0;RA1000,1000;", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectFile file = run_on_text("IN;PU0,0;" + c.plot).objects;
    EXPECT_EQ(lines_text(file), c.lines);
    EXPECT_EQ(file.rects.size(), std::string(c.lines).empty() ? 1u : 0u);
  }
}

TEST(Hatching, TheFillRuleDecidesWhatIsInside) {
  // Two squares in one polygon, both drawn anticlockwise, overlapping.
  const std::string squares =
      "IN;AC0,50;FT3,100,0;PU0,0;PM0;PD1000,0,1000,1000,0,1000,0,0;PM1;PU500,500;"
      "PD1500,500,1500,1500,500,1500,500,500;PM2;";
  const ObjectFile evenOdd = run_on_text(squares + "FP;").objects;
  EXPECT_EQ(lines_text(ObjectFile{{}, {}, {}, {}, lines_at_y(evenOdd, 550), {}}),
            "(0,550)-(500,550)/0 (1000,550)-(1500,550)/0");
  const ObjectFile winding = run_on_text(squares + "FP1;").objects;
  EXPECT_EQ(lines_text(ObjectFile{{}, {}, {}, {}, lines_at_y(winding, 550), {}}), "(0,550)-(1500,550)/0");
  // A hole drawn the other way round is a hole by either rule.
  const std::string holed =
      "IN;AC0,50;FT3,100,0;PU0,0;PM0;PD1000,0,1000,1000,0,1000,0,0;PM1;PU250,250;"
      "PD250,750,750,750,750,250,250,250;PM2;";
  for (const char* rule : {"FP0;", "FP1;"}) {
    SCOPED_TRACE(rule);
    const ObjectFile file = run_on_text(holed + rule).objects;
    EXPECT_EQ(lines_text(ObjectFile{{}, {}, {}, {}, lines_at_y(file, 450), {}}),
              "(0,450)-(250,450)/0 (750,450)-(1000,450)/0");
  }
}

TEST(Hatching, SpacingInCurrentUnitsOrOneHundredthOfTheDiagonal) {
  // No spacing: 1 % of the P1-P2 diagonal of 5000, twenty lines in 1000.
  EXPECT_EQ(run_on_text("IN;IP0,0,3000,4000;PU0,0;FT3;RA1000,1000;").objects.lines.size(), 20u);
  EXPECT_EQ(run_on_text("IN;IP0,0,3000,4000;PU0,0;FT3,0;RA1000,1000;").objects.lines.size(), 20u);
  // User units twice as wide as plotter units in x: 100 of them are 200.
  EXPECT_EQ(lines_text(run_on_text("IN;IP0,0,2000,1000;SC0,1000,0,1000;PU0,0;AC0,25;FT3,100,0;RA500,300;").objects),
            "(0,25)-(1000,25)/0 (0,225)-(1000,225)/0");
}

TEST(Hatching, WedgesAndTurnedSystems) {
  const ObjectFile wedge = run_on_text("IN;PU0,0;AC0,50;FT3,100,0;WG1000,0,90;").objects;
  EXPECT_TRUE(wedge.wedges.empty());
  ASSERT_EQ(wedge.lines.size(), 10u);
  for (const LineRecord& line : wedge.lines) {
    SCOPED_TRACE(line.y1);
    EXPECT_EQ(line.x1, 0);
    EXPECT_NEAR(line.x2, std::sqrt(1000.0 * 1000.0 - line.y1 * line.y1), 5.0);  // to the arc's chord
  }
  // Turned a quarter, the lines of angle 0 run up the page.
  const ObjectFile turned = run_on_text("IN;PS2000,2000;RO90;PU0,0;AC50,50;FT3,100,0;RA1000,1000;").objects;
  ASSERT_EQ(turned.lines.size(), 10u);
  for (const LineRecord& line : turned.lines) EXPECT_EQ(line.x1, line.x2);
}

TEST(Hatching, LinesInThePensStateAndEdgesStay) {
  const ObjectFile file =
      run_on_text("IN;SP3;PW0.5;LT2;PU0,0;AC50,50;FT3,500,0;PM0;PD1000,0,1000,1000,0,1000,0,0;PM2;FP;EP;").objects;
  // The polygon's edges as the runs that EP marks (the first edge, which
  // the polygon opened with, is one of its own), then two hatch lines.
  ASSERT_EQ(file.lines.size(), 6u + 2u);
  EXPECT_EQ(file.lines[0].prefix.lineType, 64);
  for (int i = 6; i < 8; ++i) {
    EXPECT_EQ(file.lines[i].prefix.pen, 3);
    EXPECT_EQ(file.lines[i].prefix.width, 50);
    EXPECT_EQ(file.lines[i].prefix.lineType, 2);
  }
  // In a dash pattern of its own, every hatch line is dashed.
  const ObjectFile dashed = run_on_text("IN;IP0,0,3000,4000;LT2,4;PU0,0;AC50,50;FT3,500,0;RA1000,1000;").objects;
  EXPECT_EQ(dashed.lines.size(), 10u);
}

TEST(Hatching, AFarTooFineSpacingIsWidened) {
  const ObjectFile file = run_on_text("IN;PU0,0;FT3,0.001;RA10000000,10000000;").objects;
  EXPECT_LE(file.lines.size(), 10001u);
  EXPECT_GE(file.lines.size(), 9999u);
}

}  // namespace
}  // namespace nyplot
