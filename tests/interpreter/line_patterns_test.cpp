// Line types the interpreter cuts into dashes itself: a pattern length given
// with LT, patterns of the plot's own (UL), line types 5 to 8.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::lines_text;
using testing::run_on_text;

// P1-P2 is 3000 by 4000 units: a diagonal of 5000, so 4 per cent of it is
// 200 units, as long as 5 mm.
const std::string kSetUp = "IN;IP0,0,3000,4000;PU0,0;";

TEST(LinePatterns, DashesOfAPatternLength) {
  struct Case {
    const char* name;
    std::string plot;
    const char* lines;
  };
  const Case cases[] = {
      {"per cent of the diagonal", "LT2,4;PD1000,0;",
       "(0,0)-(100,0)/0 (200,0)-(300,0)/0 (400,0)-(500,0)/0 (600,0)-(700,0)/0 (800,0)-(900,0)/0"},
      {"millimetres", "LT2,5,1;PD1000,0;",
       "(0,0)-(100,0)/0 (200,0)-(300,0)/0 (400,0)-(500,0)/0 (600,0)-(700,0)/0 (800,0)-(900,0)/0"},
      {"the mode stays for the next length", "LT2,5,1;LT2,10;PD400,0;", "(0,0)-(200,0)/0"},
      // The pattern goes on where the last line left it.
      {"the residue carries over", "LT2,4;PD150,0;PD400,0;", "(0,0)-(100,0)/0 (200,0)-(300,0)/0"},
      {"and over pen-up moves", "LT2,4;PD50,0;PU1000,0;PD1150,0;", "(0,0)-(50,0)/0 (1000,0)-(1050,0)/0"},
      {"a new line type starts the pattern anew", "LT2,4;PD150,0;LT2;PD400,0;",
       "(0,0)-(100,0)/0 (150,0)-(250,0)/0 (350,0)-(400,0)/0"},
      // Whole patterns stretched to the line: 1050 is five patterns of 210.
      {"adaptive", "LT-2,4;PD1050,0;",
       "(0,0)-(105,0)/0 (210,0)-(315,0)/0 (420,0)-(525,0)/0 (630,0)-(735,0)/0 (840,0)-(945,0)/0"},
      {"adaptive lines start each with a dash", "LT-2,4;PD150,0;PD300,0;", "(0,0)-(75,0)/0 (150,0)-(225,0)/0"},
      {"dots", "LT1,4;PD500,0;", "(0,0)-(0,0)/0 (200,0)-(200,0)/0 (400,0)-(400,0)/0"},
      {"dash and dot", "LT4,4;PD400,0;", "(0,0)-(160,0)/0 (180,0)-(180,0)/0 (200,0)-(360,0)/0 (380,0)-(380,0)/0"},
      // The viewer's own styles stay for line types 1 to 4 without a length.
      {"a viewer style", "LT2;PD1000,0;", "(0,0)-(1000,0)/2"},
      {"types 5 and up have no viewer style", "LT5;PD400,0;",
       "(0,0)-(140,0)/0 (160,0)-(180,0)/0 (200,0)-(340,0)/0 (360,0)-(380,0)/0"},
      {"type 6", "LT6;PD200,0;", "(0,0)-(100,0)/0 (120,0)-(140,0)/0 (160,0)-(180,0)/0"},
      {"solid", "LT2,4;LT;PD300,0;", "(0,0)-(300,0)/0"},
      {"LT99 brings the pattern back after LT;", "LT2,4;PD150,0;LT;PD250,0;LT99;PD400,0;",
       "(0,0)-(100,0)/0 (150,0)-(250,0)/0 (300,0)-(400,0)/0"},
      {"LT99 after another line type does nothing", "LT2,4;LT99;PD300,0;", "(0,0)-(100,0)/0 (200,0)-(300,0)/0"},
      {"types the plotter does not know change nothing", "LT2,4;LT9;LT70;LT2,0;LT2,-5;LT2,5,2;PD300,0;",
       "(0,0)-(100,0)/0 (200,0)-(300,0)/0"},
      {"the pattern follows the diagonal", "LT2,4;IP0,0,6000,8000;PD1000,0;",
       "(0,0)-(200,0)/0 (400,0)-(600,0)/0 (800,0)-(1000,0)/0"},
      {"IN puts the built-in solid line back", "LT2,4;IN;PU0,0;PD500,0;", "(0,0)-(500,0)/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lines_text(run_on_text(kSetUp + c.plot).objects), c.lines);
  }
}

TEST(LinePatterns, PatternsOfThePlotsOwn) {
  struct Case {
    const char* name;
    std::string plot;
    const char* lines;
  };
  const Case cases[] = {
      // Gaps are shares of the pattern length, whatever their sum.
      {"a pattern of three dashes", "UL3,2,1,1,1,1,2;LT3,4;PD200,0;",
       "(0,0)-(50,0)/0 (75,0)-(100,0)/0 (125,0)-(150,0)/0"},
      {"a user pattern without a length", "UL2,1,3;LT2;PD400,0;", "(0,0)-(50,0)/0 (200,0)-(250,0)/0"},
      {"redefined after LT", "LT2;UL2,1,3;PD400,0;", "(0,0)-(50,0)/0 (200,0)-(250,0)/0"},
      {"UL n puts the built-in pattern back", "UL2,1,3;UL2;LT2;PD400,0;", "(0,0)-(400,0)/2"},
      {"UL; puts all of them back", "UL2,1,3;UL4,1,1;UL;LT4;PD400,0;", "(0,0)-(400,0)/4"},
      {"a negative index is the same type", "UL-2,1,3;LT2;PD400,0;", "(0,0)-(50,0)/0 (200,0)-(250,0)/0"},
      {"a zero gap after a dash is a dot", "UL2,0,1;LT2,4;PD300,0;", "(0,0)-(0,0)/0 (200,0)-(200,0)/0"},
      {"refused: a negative gap, no length, index 0 or 9", "UL2,1,-1;UL2,0,0;UL0,1,1;UL9,1,1;LT2;PD100,0;",
       "(0,0)-(100,0)/2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lines_text(run_on_text(kSetUp + c.plot).objects), c.lines);
  }
}

// A curve's dashes as the pen draws them: the pieces that chords cut a dash
// into, joined again, each with its length along the chords.
struct Dash {
  LineRecord from, to;  // first and last piece
  double length = 0;
};

std::vector<Dash> dashes_of(const ObjectFile& file) {
  std::vector<Dash> dashes;
  for (const LineRecord& piece : file.lines) {
    const double length = std::hypot(piece.x2 - piece.x1, piece.y2 - piece.y1);
    if (!dashes.empty() && dashes.back().to.x2 == piece.x1 && dashes.back().to.y2 == piece.y1) {
      dashes.back().to = piece;
      dashes.back().length += length;
    } else {
      dashes.push_back({piece, piece, length});
    }
  }
  return dashes;
}

std::string dashes_text(const ObjectFile& file) {
  std::string text;
  for (const Dash& d : dashes_of(file)) {
    if (!text.empty()) text += ' ';
    text += "(" + std::to_string(d.from.x1) + "," + std::to_string(d.from.y1) + ")-(" + std::to_string(d.to.x2) +
            "," + std::to_string(d.to.y2) + ")";
  }
  return text;
}

TEST(LinePatterns, DashesRunOnAlongTheChordsOfACurve) {
  struct Case {
    const char* name;
    std::string plot;
    const char* dashes;
  };
  // BZ from (0,0) over (100,0) and (200,0) to (1000,0) lies on the x axis but
  // runs along it unevenly: 29 chords of different lengths, 1000 in all.
  const Case cases[] = {
      {"the pattern goes on from chord to chord", "LT2,4;PD;BZ100,0,200,0,1000,0;",
       "(0,0)-(100,0) (200,0)-(300,0) (400,0)-(500,0) (600,0)-(700,0) (800,0)-(900,0)"},
      {"from a curve into a line", "LT2,4;PD;BZ10,0,20,0,150,0;PD400,0;", "(0,0)-(100,0) (200,0)-(300,0)"},
      {"from a line into a curve", "LT2,4;PD150,0;BZ160,0,170,0,400,0;", "(0,0)-(100,0) (200,0)-(300,0)"},
      // Five patterns of 210 fill the curve of 1050 as they fill a line; the
      // line after it gets whole patterns of its own.
      {"an adaptive curve is one line", "LT-2,4;PD;BZ105,0,210,0,1050,0;PD1200,0;",
       "(0,0)-(105,0) (210,0)-(315,0) (420,0)-(525,0) (630,0)-(735,0) (840,0)-(945,0) (1050,0)-(1125,0)"},
      {"in each curve of the command", "LT-2,4;PD;BZ105,0,210,0,1050,0,1060,0,1070,0,1200,0;",
       "(0,0)-(105,0) (210,0)-(315,0) (420,0)-(525,0) (630,0)-(735,0) (840,0)-(945,0) (1050,0)-(1125,0)"},
      {"relative", "LT2,4;PD;BR100,0,200,0,1000,0;",
       "(0,0)-(100,0) (200,0)-(300,0) (400,0)-(500,0) (600,0)-(700,0) (800,0)-(900,0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(dashes_text(run_on_text(kSetUp + c.plot).objects), c.dashes);
  }
}

TEST(LinePatterns, DashesRunOnAlongTheChordsOfArcsAndCircles) {
  // Dashes and gaps of 100 along a pattern of 200: every dash but the last
  // is 100 long along its chords, however many chords it spans.
  const char* const plots[] = {"PD;AA1000,0,-180;", "PD;AR1000,0,180;", "PD;AT1000,1000,2000,0;",
                               "PD;RT1000,-1000,2000,0;", "PU1000,0;CI1000;"};
  for (const char* plot : plots) {
    SCOPED_TRACE(plot);
    const std::vector<Dash> dashes = dashes_of(run_on_text(kSetUp + "LT2,4;" + plot).objects);
    // Half of a half circle of radius 1000 (a whole one for CI) is dashed.
    ASSERT_GE(dashes.size(), 15u);
    for (std::size_t i = 0; i + 1 < dashes.size(); ++i) EXPECT_NEAR(dashes[i].length, 100, 3) << "dash " << i;
  }
}

TEST(LinePatterns, OutlinesOfShapesAreDashedFromTheirStart) {
  // EA draws its four edges as dashes, from the start of the pattern, and
  // the line after it goes on where the line before it stopped.
  const ObjectFile file = run_on_text(kSetUp + "LT2,4;PD150,0;EA550,200;PD400,0;").objects;
  EXPECT_TRUE(file.rects.empty());
  EXPECT_EQ(lines_text(file),
            "(0,0)-(100,0)/0 "
            "(150,0)-(250,0)/0 (350,0)-(450,0)/0 (550,0)-(550,100)/0 (550,200)-(450,200)/0 "
            "(350,200)-(250,200)/0 (150,200)-(150,100)/0 "
            "(200,0)-(300,0)/0");
}

TEST(LinePatterns, CirclesWedgesAndEdgesTakeTheirDashes) {
  struct Case {
    const char* name;
    std::string plot;
  };
  const Case cases[] = {
      {"circle", "PU1000,1000;CI300;"},
      {"edged wedge", "PU1000,1000;EW300,0,90;"},
      {"edged polygon", "PM0;PD1000,0,1000,1000,0,1000,0,0;PM2;EP;"},
      {"edged rectangle", "ER1000,1000;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectFile dashed = run_on_text(kSetUp + "LT5;" + c.plot).objects;
    EXPECT_TRUE(dashed.circles.empty() && dashed.wedges.empty() && dashed.rects.empty());
    // A pattern of two dashes: at least two records for every pattern
    // length of outline, all of them solid and no polygon run.
    EXPECT_GT(dashed.lines.size(), 8u);
    for (const LineRecord& line : dashed.lines) EXPECT_EQ(line.prefix.lineType, 0);
  }
}

TEST(LinePatterns, DashesAreCutToTheWindowAndTurnWithTheSystem) {
  EXPECT_EQ(lines_text(run_on_text(kSetUp + "IW0,0,250,1000;LT2,4;PD1000,0;").objects),
            "(0,0)-(100,0)/0 (200,0)-(250,0)/0");
  // Turned a quarter, the line runs up the page from its right edge.
  const ObjectFile turned = run_on_text("IN;PS4000,3000;RO90;IP0,0,3000,4000;PU0,0;LT2,4;PD400,0;").objects;
  EXPECT_EQ(lines_text(turned), "(4000,0)-(4000,100)/0 (4000,200)-(4000,300)/0");
}

TEST(LinePatterns, APatternFarFinerThanTheLineIsWidened) {
  // A thousandth of a millimetre over a line of a metre: a limited number
  // of dashes, still covering the line.
  const ObjectFile file = run_on_text(kSetUp + "LT2,0.001,1;PD40000,0;").objects;
  EXPECT_LE(file.lines.size(), 10000u);
  EXPECT_GT(file.lines.size(), 1000u);
  EXPECT_EQ(file.lines.front().x1, 0);
  EXPECT_GT(file.lines.back().x2, 39000);
}

TEST(LinePatterns, PastTheRunsShareOfDashesLinesAreSolid) {
  RunLimits limits;
  limits.ownLines = 3;
  const ObjectFile file =
      run_on_text(kSetUp + "LT2,4;PD1000,0;PD2000,0;AC0,50;FT3,100;RA500,500;", 0, RunOutput::Objects, limits).objects;
  // Three dashes, the rest of the lines solid, no hatching.
  EXPECT_EQ(lines_text(file),
            "(0,0)-(100,0)/0 (200,0)-(300,0)/0 (400,0)-(500,0)/0 (500,0)-(1000,0)/0 (1000,0)-(2000,0)/0");
  // A curve then takes a few coarse chords instead of its fine ones.
  const ObjectFile arcs =
      run_on_text(kSetUp + "LT2,4;PD1000,0;LT;AA0,0,360;AA0,0,90;", 0, RunOutput::Objects, limits).objects;
  // Each arc moves to its start first, where the pen already is.
  EXPECT_EQ(arcs.lines.size(), 4u + (1u + 8u) + (1u + 2u));
}

}  // namespace
}  // namespace nyplot
