// AT and RT: arcs through three points, as chains of line records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::lines_text;
using testing::run_on_text;

struct Extremes {
  int xMin = 1 << 30, xMax = -(1 << 30), yMin = 1 << 30, yMax = -(1 << 30);
};

Extremes extremes_of(const ObjectFile& file) {
  Extremes e;
  for (const LineRecord& l : file.lines) {
    for (const int x : {l.x1, l.x2}) e.xMin = std::min(e.xMin, x), e.xMax = std::max(e.xMax, x);
    for (const int y : {l.y1, l.y2}) e.yMin = std::min(e.yMin, y), e.yMax = std::max(e.yMax, y);
  }
  return e;
}

TEST(ThreePointArcs, ArcRunsThroughTheIntermediatePointToTheEnd) {
  // From (0,0) through (100,100) to (200,0): the upper half of the circle
  // of radius 100 round (100,0), clockwise; through (100,-100) the lower
  // half, counter-clockwise. The fine chords of a half circle of radius
  // 100 are trunc(pi * sqrt(20) + 1) = 15.
  struct Case {
    std::string name;
    std::string plot;
    std::size_t lines;
    int top, bottom;  // extremes in y
    int firstY;       // the first chord's end: the way round
  };
  const Case cases[] = {
      {"clockwise over the top", "AT100,100,200,0;", 15, 100, 0, 20},
      {"counter-clockwise below", "AT100,-100,200,0;", 15, 0, -100, -20},
      {"relative", "RT100,100,200,0;", 15, 100, 0, 20},
      {"chord angle given", "AT100,100,200,0,30;", 6, 100, 0, 50},  // 180 / 30
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectFile file = run_on_text("IN;PU0,0;PD;" + c.plot).objects;
    ASSERT_EQ(file.lines.size(), c.lines);
    const Extremes e = extremes_of(file);
    EXPECT_NEAR(e.yMax, c.top, 1);
    EXPECT_NEAR(e.yMin, c.bottom, 1);
    EXPECT_EQ(file.lines.front().x1, 0);
    EXPECT_EQ(file.lines.front().y1, 0);
    EXPECT_NEAR(file.lines.front().y2, c.firstY, 2);
    // The chain ends exactly on the end point.
    EXPECT_EQ(file.lines.back().x2, 200);
    EXPECT_EQ(file.lines.back().y2, 0);
    for (const LineRecord& l : file.lines) EXPECT_NEAR(std::hypot(l.x2 - 100, l.y2), 100, 1.5);
  }
}

TEST(ThreePointArcs, PointsOnALineOrOnTopOfEachOther) {
  struct Case {
    std::string name;
    std::string plot;
    std::string lines;
  };
  const Case cases[] = {
      {"intermediate on the start: a line", "AT0,0,200,0;", "(0,0)-(200,0)/0"},
      {"intermediate on the end: a line", "AT200,0,200,0;", "(0,0)-(200,0)/0"},
      {"all three on one point: a dot", "AT0,0,0,0;", "(0,0)-(0,0)/0"},
      {"intermediate between start and end", "AT100,0,200,0;", "(0,0)-(200,0)/0"},
      // Beyond the end the circle through the three has grown infinite: two
      // lines lead away from the gap between start and end, to the window.
      {"intermediate beyond the end", "IW-500,-10,800,10;AT300,0,200,0;PD200,5;",
       "(0,0)-(-500,0)/0 (800,0)-(200,0)/0 (200,0)-(200,5)/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lines_text(run_on_text("IN;PU0,0;PD;" + c.plot).objects), c.lines);
  }
}

TEST(ThreePointArcs, EndOnTheStartIsAFullCircleOverTheIntermediatePoint) {
  const ObjectFile file = run_on_text("IN;PU0,0;PD;AT200,0,0,0;").objects;
  // Diameter from (0,0) to (200,0): 2 pi sqrt(20) + 1 gives 29 chords.
  ASSERT_EQ(file.lines.size(), 29u);
  const Extremes e = extremes_of(file);
  EXPECT_NEAR(e.xMax, 200, 1);
  EXPECT_NEAR(e.yMax, 100, 1);
  EXPECT_NEAR(e.yMin, -100, 1);
  EXPECT_EQ(file.lines.back().x2, 0);
  EXPECT_EQ(file.lines.back().y2, 0);
}

TEST(ThreePointArcs, UnequalUserUnitsGiveTheEllipseOfTheirCircle) {
  // 20 plotter units per user unit across, 10 up: the user circle round
  // (50,50) of radius 50 is the ellipse round (1000,500) with half axes
  // 1000 and 500.
  const ObjectFile file = run_on_text("IN;IP0,0,2000,1000;SC0,100,0,100;PU0,50;PD;AT50,100,100,50;").objects;
  ASSERT_FALSE(file.lines.empty());
  for (const LineRecord& l : file.lines) {
    const double dx = (l.x2 - 1000) / 1000.0, dy = (l.y2 - 500) / 500.0;
    EXPECT_NEAR(dx * dx + dy * dy, 1, 0.005);
  }
  EXPECT_NEAR(extremes_of(file).yMax, 1000, 1);
  EXPECT_EQ(file.lines.back().x2, 2000);
  EXPECT_EQ(file.lines.back().y2, 500);
}

TEST(ThreePointArcs, PenUpMovesToTheEnd) {
  EXPECT_EQ(lines_text(run_on_text("IN;PU0,0;AT100,100,200,0;PD200,50;").objects), "(200,0)-(200,50)/0");
}

}  // namespace
}  // namespace nyplot
