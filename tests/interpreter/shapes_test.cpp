// Rectangles, wedges, circles and arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::lines_text;
using testing::run_on_text;

// Every plot draws one line first so that the run has extents.
const std::string kStart = "IN;PD0,0;";

TEST(Rectangles, AbsoluteAreNormalisedRelativeAreNot) {
  struct Case {
    const char* command;
    int x1, y1, x2, y2, fill;
  };
  const Case cases[] = {
      {"RA0,0;", 0, 100, 100, 0, 1},
      {"EA300,-50;", 100, 100, 300, -50, 0},
      {"RR-50,-50;", 100, 100, 50, 50, 1},
      {"ER20.7,30.2;", 100, 100, 120, 130, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const ObjectFile file = run_on_text(kStart + "PU100,100;" + c.command).objects;
    ASSERT_EQ(file.rects.size(), 1u);
    const RectRecord& r = file.rects[0];
    EXPECT_EQ(r.x1, c.x1);
    EXPECT_EQ(r.y1, c.y1);
    EXPECT_EQ(r.x2, c.x2);
    EXPECT_EQ(r.y2, c.y2);
    EXPECT_EQ(r.prefix.fill, c.fill);
  }
}

TEST(Rectangles, CornersEnterTheExtentsAndThePenStays) {
  const ObjectFile absolute = run_on_text("IN;PU100,100;EA300,-50;PD0,0;").objects;
  EXPECT_EQ(absolute.header.xMax, 300);
  EXPECT_EQ(absolute.header.yMin, -50);
  EXPECT_EQ(lines_text(absolute), "(100,100)-(0,0)/0");
  const ObjectHeader relative = run_on_text("IN;PU100,100;RR50,50;").objects.header;
  EXPECT_EQ(relative.xMin, 100);
  EXPECT_EQ(relative.yMax, 150);
}

TEST(Wedges, KeepStartAndSweepWithoutNormalising) {
  struct Case {
    const char* command;
    int radius, start, end, fill;
  };
  const Case cases[] = {
      {"WG100,0,-90;", 100, 0, -90, 1},
      {"EW50,300,120,5;", 50, 300, 420, 0},
      {"WG10.9,45.5,10.6;", 10, 45, 56, 1},
      {"EW-100,90,180;", 100, 270, 450, 0},  // a negative radius starts half a turn on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const ObjectFile file = run_on_text(kStart + "PU20,30;" + c.command).objects;
    ASSERT_EQ(file.wedges.size(), 1u);
    const WedgeRecord& w = file.wedges[0];
    EXPECT_EQ(w.x, 20);
    EXPECT_EQ(w.y, 30);
    EXPECT_EQ(w.radius, c.radius);
    EXPECT_EQ(w.startAngle, c.start);
    EXPECT_EQ(w.endAngle, c.end);
    EXPECT_EQ(w.prefix.fill, c.fill);
  }
}

TEST(Circles, CoarseChordsMakeThePolygonAPlotterDraws) {
  struct Case {
    std::string plot;
    std::size_t circles, lines;
  };
  // The fine chords of a circle of radius 1000: trunc(2 pi sqrt(200) + 1)
  // = 89; of radius 100, 29.
  const Case cases[] = {
      {"CI1000;", 1, 0},
      {"CI100,5;", 1, 0},      // 72 chords: finer than round needs
      {"CI1000,5;", 0, 72},    // coarser than the fine ones
      {"CI1000,45;", 0, 8},    // an octagon
      {"CI1000,120;", 0, 3},   // a triangle
      {"CT1;CI1000,300;", 0, 4},  // 2 acos(0.7) = 91.1 degrees: four chords
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plot);
    const ObjectFile file = run_on_text("IN;PU0,0;" + c.plot).objects;
    EXPECT_EQ(file.circles.size(), c.circles);
    ASSERT_EQ(file.lines.size(), c.lines);
    if (c.lines == 0) continue;
    EXPECT_EQ(file.lines.front().x1, 1000);  // from the point at 0 degrees
    EXPECT_EQ(file.lines.front().y1, 0);
    EXPECT_NEAR(file.lines.back().x2, 1000, 1);
  }
}

TEST(Circles, TakeTheCurrentPointAsCentre) {
  const ObjectFile file = run_on_text(kStart + "PU20,30;CI75.5,5;").objects;
  ASSERT_EQ(file.circles.size(), 1u);
  EXPECT_EQ(file.circles[0].x, 20);
  EXPECT_EQ(file.circles[0].y, 30);
  EXPECT_EQ(file.circles[0].radius, 75);
}

struct ArcCase {
  std::string name;
  std::string plot;
  std::size_t lines;
  int endX, endY;
};

TEST(Arcs, ChordCountsAndEndPoints) {
  const ArcCase cases[] = {
      // Centre (100, 0), start angle 180, 8 chords.
      {"counter-clockwise", "AA100,0,90;", 9, 100, -100},
      {"clockwise", "AA100,0,-90;", 9, 100, 100},
      {"relative centre", "AR100,0,90;", 9, 100, -100},
      {"chord angle given", "AA100,0,90,5;", 19, 100, -100},  // 18 chords of 5 degrees
      {"coarse chord angle", "AA100,0,90,30;", 4, 100, -100},
      {"chord angle below the least", "AA100,0,90,0.1;", 181, 100, -100},  // clamped to 0.5
      // CT1: the chord is the deviation, here 2 units from a radius of 100,
      // a chord angle of 2 acos(0.98) = 22.96 degrees: 8 chords for 180.
      {"chord deviation", "CT1;AA100,0,180,2;", 9, 200, 0},
      {"deviation in current units", "IP0,0,1000,1000;SC0,100,0,100;CT1;AA10,0,180,0.2;", 9, 200, 0},
      {"CT; takes angles again", "CT1;CT;AA100,0,90,30;", 4, 100, -100},
      {"IN takes angles again", "CT1;IN;PD;AA100,0,90,30;", 4, 100, -100},
      {"zero sweep is a full circle", "AA100,0,0;", 0, 0, 0},
      {"zero radius", "AR0,0,90;", 3, 0, 0},
      // A dashed arc visits points 1, 3, 5, 7 and ends short.
      {"dashed", "LT2;AA100,0,90;", 4, 0, 0},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectFile file = run_on_text("IN;PU0,0;PD;" + c.plot).objects;
    if (c.lines) {
      ASSERT_EQ(file.lines.size(), c.lines);
    }
    if (c.name == "dashed" || c.name == "zero sweep is a full circle") continue;
    EXPECT_EQ(file.lines.back().x2, c.endX);
    EXPECT_EQ(file.lines.back().y2, c.endY);
  }
}

TEST(Arcs, FullCircleClosesOnItsStart) {
  const ObjectFile file = run_on_text("IN;PU0,0;PD;AA100,0,0;").objects;
  // 2 pi * sqrt(20) + 1 gives 29 chords, all 30 points visited.
  ASSERT_EQ(file.lines.size(), 30u);
  EXPECT_NEAR(file.lines.back().x2, 0, 1);
  EXPECT_NEAR(file.lines.back().y2, 0, 1);
}

TEST(Arcs, DashedArcEndsAtTheLastOddPoint) {
  const ObjectFile file = run_on_text("IN;PU0,0;PD;LT2;AA100,0,90;").objects;
  ASSERT_EQ(file.lines.size(), 4u);
  const double step = M_PI / 2 / 8;
  const double angle = M_PI + 7 * step;
  EXPECT_EQ(file.lines.back().x2, static_cast<int>(100 + 100 * std::cos(angle)));
  EXPECT_EQ(file.lines.back().y2, static_cast<int>(100 * std::sin(angle)));
}

TEST(Arcs, LargeArcsAreDrawnWhole) {
  // A full circle of radius 4000 needs 178 chords, and gets all of them.
  const ObjectFile file = run_on_text("IN;PU0,0;PD;AA4000,0,360;").objects;
  ASSERT_EQ(file.lines.size(), 179u);
  EXPECT_NEAR(file.lines.back().x2, 0, 2);
  EXPECT_NEAR(file.lines.back().y2, 0, 2);
  EXPECT_NEAR(file.header.xMax, 8000, 2);
}

TEST(Arcs, RelativeModeSurvivesTheArc) {
  const ObjectFile file = run_on_text("IN;PU0,0;PR;PD;AR0,0,90;PD10,10;").objects;
  ASSERT_EQ(file.lines.size(), 4u);
  EXPECT_EQ(file.lines.back().x2, 10);
  EXPECT_EQ(file.lines.back().y2, 10);
}

TEST(Arcs, StartPointsEnterTheExtents) {
  const ObjectHeader h = run_on_text("IN;PU0,0;PD;AA100,0,-180;").objects.header;
  EXPECT_EQ(h.xMin, 0);
  EXPECT_GE(h.yMax, 99);
  EXPECT_LE(h.xMax, 200);
  EXPECT_GE(h.xMax, 190);
}

}  // namespace
}  // namespace nyplot
