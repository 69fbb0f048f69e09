// BZ and BR: cubic Bezier curves as chains of line records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::run_on_text;

struct Point {
  double x, y;
};

Point bezier_at(const Point (&p)[4], double t) {
  const double u = 1 - t;
  return {u * u * u * p[0].x + 3 * u * u * t * p[1].x + 3 * u * t * t * p[2].x + t * t * t * p[3].x,
          u * u * u * p[0].y + 3 * u * u * t * p[1].y + 3 * u * t * t * p[2].y + t * t * t * p[3].y};
}

double distance_to_segment(Point p, const LineRecord& l) {
  const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - l.x1) * dx + (p.y - l.y1) * dy) / len2 : 0;
  t = std::fmax(0, std::fmin(1, t));
  return std::hypot(p.x - (l.x1 + t * dx), p.y - (l.y1 + t * dy));
}

// An arch from (0,0) over control points (0,1000) and (1000,1000) to
// (1000,0): its middle, at t = 1/2, is (500, 750). The larger second
// difference is |(1000,-1000)| = 1414, so 42 equal steps keep the chords
// within 0.625 units of it.
const std::string kArch = "BZ0,1000,1000,1000,1000,0;";
constexpr Point kArchPoints[4] = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};

TEST(Bezier, CurvesBecomeChainsThroughTheirPoints) {
  struct Case {
    std::string name;
    std::string plot;
    std::size_t lines;
    Point middle;  // end of the middle line
    Point end;
  };
  const Case cases[] = {
      {"absolute", "PU0,0;PD;" + kArch, 42, {500, 750}, {1000, 0}},
      {"relative to the start", "PU100,100;PD;BR0,1000,1000,1000,1000,0;", 42, {600, 850}, {1100, 100}},
      {"in user units", "IP0,0,1000,1000;SC0,10,0,10;PU0,0;PD;BZ0,10,10,10,10,0;", 42, {500, 750}, {1000, 0}},
      {"straight control points make one line", "PU0,0;PD;BZ100,0,200,0,300,0;", 1, {300, 0}, {300, 0}},
      {"a curve short of its points is not drawn", "PU0,0;PD;BZ0,1000,1000,1000;", 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectFile file = run_on_text("IN;" + c.plot).objects;
    ASSERT_EQ(file.lines.size(), c.lines);
    if (c.lines == 0) continue;
    const LineRecord& middle = file.lines[(c.lines - 1) / 2];
    EXPECT_NEAR(middle.x2, c.middle.x, 1);
    EXPECT_NEAR(middle.y2, c.middle.y, 1);
    EXPECT_EQ(file.lines.back().x2, c.end.x);
    EXPECT_EQ(file.lines.back().y2, c.end.y);
    for (std::size_t i = 1; i < file.lines.size(); ++i) {
      EXPECT_EQ(file.lines[i].x1, file.lines[i - 1].x2);
      EXPECT_EQ(file.lines[i].y1, file.lines[i - 1].y2);
    }
  }
}

TEST(Bezier, ChordsStayWithinTheFlatness) {
  const ObjectFile file = run_on_text("IN;PU0,0;PD;" + kArch).objects;
  ASSERT_EQ(file.lines.size(), 42u);
  // Between its chord's ends the curve strays at most the flatness from the
  // chord (plus the truncation of the end points to whole units).
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const Point between = bezier_at(kArchPoints, (i + 0.5) / 42);
    EXPECT_LE(distance_to_segment(between, file.lines[i]), 0.625 + 1.5) << "chord " << i;
  }
}

TEST(Bezier, SeveralCurvesEachStartWhereTheLastEnded) {
  // BR takes each curve's points from that curve's own start.
  const ObjectFile file = run_on_text("IN;PU0,0;PD;BR0,100,100,100,100,0,0,-100,100,-100,100,0;PR0,50;").objects;
  ASSERT_GE(file.lines.size(), 3u);
  const LineRecord& last = file.lines.back();
  EXPECT_EQ(last.x1, 200);  // the pen ends where the second curve does
  EXPECT_EQ(last.y1, 0);
  EXPECT_EQ(last.y2, 50);
  bool belowTheAxis = false;
  for (const LineRecord& l : file.lines) belowTheAxis = belowTheAxis || l.y2 < -50;
  EXPECT_TRUE(belowTheAxis);
}

TEST(Bezier, PenUpMovesToTheEndAndDrawsNothing) {
  const ObjectFile file = run_on_text("IN;PU0,0;" + kArch + "PD1000,500;").objects;
  ASSERT_EQ(file.lines.size(), 1u);
  EXPECT_EQ(file.lines[0].x1, 1000);
  EXPECT_EQ(file.lines[0].y1, 0);
}

TEST(Bezier, ALongListIsReadWhole) {
  // More than the command buffer holds: every curve is drawn.
  std::string curves;
  for (int i = 0; i < 2000; ++i) curves += ",0,10,10,10,10,0";
  const ObjectFile file = run_on_text("IN;PU0,0;PD;BR" + curves.substr(1) + ";").objects;
  ASSERT_FALSE(file.lines.empty());
  EXPECT_EQ(file.lines.back().x2, 20000);
  EXPECT_EQ(file.lines.back().y2, 0);
}

}  // namespace
}  // namespace nyplot
