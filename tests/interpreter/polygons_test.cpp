// Polygon mode, fill and edge marks, and the vertex runs they become.
#include <gtest/gtest.h>

#include <string>

#include "nyplot/object_file.h"
#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::lines_text;
using testing::run_on_text;

const std::string kSquare = "PU0,0;PM0;PD100,0,100,100,0,100,0,0;PM2;";

TEST(Polygons, MarksBecomeVertexRuns) {
  struct Case {
    std::string name;
    std::string plot;
    std::string lines;
  };
  const Case cases[] = {
      {"filled square", kSquare + "FP;",
       "(0,0)-(100,0)/128 (100,0)-(100,100)/128 (100,100)-(0,100)/128 (0,100)-(0,0)/128 (0,0)-(0,0)/0"},
      // Edging also marks the node the polygon list opened with, which is
      // the first edge here: a two-point run of its own, then the rest.
      {"edged square", kSquare + "EP;",
       "(0,0)-(100,0)/64 (100,0)-(0,0)/0 "
       "(100,0)-(100,100)/64 (100,100)-(0,100)/64 (0,100)-(0,0)/64 (0,0)-(0,0)/0"},
      {"filled and edged", kSquare + "FP;EP;",
       "(0,0)-(100,0)/64 (100,0)-(0,0)/0 "
       "(100,0)-(100,100)/192 (100,100)-(0,100)/192 (0,100)-(0,0)/192 (0,0)-(0,0)/0"},
      {"a line before PM0 is edged as a run of its own", "PD50,50;" + kSquare + "EP;",
       "(0,0)-(50,50)/64 (50,50)-(0,0)/0 "
       "(0,0)-(100,0)/64 (100,0)-(100,100)/64 (100,100)-(0,100)/64 (0,100)-(0,0)/64 (0,0)-(0,0)/0"},
      {"neither filled nor edged", kSquare, ""},
      // FP marks the line drawn last, which then belongs to no closed run.
      {"FP after a later line", kSquare + "PU;PD5,5;FP;", ""},
      {"two subpolygons in one run", "PU0,0;PM0;PD10,0,10,10,0,10,0,0;PM1;PU20,20;PD30,20,30,30,20,30,20,20;PM2;FP;",
       "(0,0)-(10,0)/128 (10,0)-(10,10)/128 (10,10)-(0,10)/128 (0,10)-(20,20)/128 (20,20)-(30,20)/128 "
       "(30,20)-(30,30)/128 (30,30)-(20,30)/128 (20,30)-(20,20)/128 (20,20)-(0,0)/0"},
      {"PM1 without PM0 stays in the list", "PM1;PU0,0;PD5,0,5,5;PM2;FP;", "(0,0)-(5,0)/128 (5,0)-(5,5)/128 (5,5)-(0,0)/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lines_text(run_on_text("IN;" + c.plot).objects), c.lines);
  }
}

TEST(Polygons, ModeWithTheEndBitClosesEveryLine) {
  const ObjectFile file = run_on_text("IN;PM3;PD10,0,10,10;PM2;FP;").objects;
  // Each line is a run by itself; only the last got the fill mark.
  EXPECT_EQ(lines_text(file), "(10,0)-(10,10)/128 (10,10)-(0,0)/0");
}

TEST(Polygons, FillLevelGoesIntoTheRecords) {
  struct Case {
    const char* fill;
    int level;
  };
  const Case cases[] = {{"FT10,30;", 30}, {"FT1;", 100}, {"FT3,45;", 100}, {"FT10;", 0}, {"", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    const ObjectFile file = run_on_text(std::string("IN;") + c.fill + kSquare + "FP;CI5;").objects;
    ASSERT_EQ(file.lines.size(), 5u);
    EXPECT_EQ(file.lines[0].prefix.fill, c.level);
    ASSERT_EQ(file.circles.size(), 1u);
    EXPECT_EQ(file.circles[0].prefix.fill, c.level);
  }
}

TEST(Polygons, LongRunsAreSplitIntoJoinedRuns) {
  std::string plot = "IN;PU0,0;PM0;";
  const int edges = 9000;
  for (int i = 1; i <= edges; ++i) plot += "PD" + std::to_string(i) + ",0;";
  plot += "PD0,0;PM2;FP;";
  const ObjectFile file = run_on_text(plot).objects;
  // 9002 points in runs of at most 4000 that share their joints.
  ASSERT_EQ(file.lines.size(), 9004u);
  EXPECT_EQ(file.header.lineCount, 9004);
  int runs = 0;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    if (file.lines[i].prefix.lineType == 0) {
      ++runs;
      if (i + 1 < file.lines.size()) {
        EXPECT_EQ(file.lines[i + 1].x1, file.lines[i].x1);
      }
    }
  }
  EXPECT_EQ(runs, 3);
}

TEST(Polygons, ThousandsOfSubpolygonsStayInBounds) {
  std::string plot = "IN;PU0,0;PM0;";
  for (int i = 0; i < 7000; ++i) plot += "PD" + std::to_string(i) + ",1," + std::to_string(i) + ",2;PM1;";
  plot += "PM2;FP;EP;PD5,5;";
  const auto result = run_on_text(plot);
  EXPECT_FALSE(result.returnedName.empty());
  EXPECT_GT(result.objects.lines.size(), 7000u);
  EXPECT_FALSE(result.objects.truncated);
}

}  // namespace
}  // namespace nyplot
