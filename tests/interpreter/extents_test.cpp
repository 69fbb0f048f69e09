// What enters the drawing extents: everything that is drawn, whole.
#include <gtest/gtest.h>

#include <string>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::run_on_text;

TEST(Extents, HoldEverythingThatIsDrawn) {
  struct Case {
    std::string name;
    std::string plot;
    int xMin, yMin, xMax, yMax;
  };
  const Case cases[] = {
      {"both ends of a line", "IN;PU10,10;PD100,200;", 10, 10, 100, 200},
      {"a relative line", "IN;PU10,10;PR;PD-20,5;", -10, 10, 10, 15},
      {"an absolute rectangle", "IN;PU100,100;EA300,-50;", 100, -50, 300, 100},
      {"a relative rectangle", "IN;PU100,100;RR-50,20;", 50, 100, 100, 120},
      {"a circle", "IN;PU0,0;CI100;", -100, -100, 100, 100},
      {"a circle of negative radius", "IN;PU0,0;CI-50;", -50, -50, 50, 50},
      {"a quarter wedge", "IN;PU0,0;WG100,0,90;", 0, 0, 100, 100},
      {"a wedge across the x axis", "IN;PU0,0;WG100,-45,90;", 0, -70, 100, 70},
      {"a clockwise half wedge", "IN;PU0,0;EW100,90,-180;", 0, -100, 100, 100},
      // A character is 114 by 150 with the default size, and the next
      // one starts one and a half characters on: two of them span 285.
      {"a label", "IN;PU0,0;LBab\x03", 0, 0, 285, 150},
      {"a label turned upward", "IN;PU0,0;DI0,1;LBab\x03", -150, 0, 0, 285},
      {"a centred label", "IN;PU0,0;LO5;LBab\x03", -142, -75, 142, 75},
      // Half a character width and height off the point, which enters too.
      {"a label off its point", "IN;PU0,0;LO11;LBab\x03", 0, 0, 342, 225},
      {"a label off its top right", "IN;PU0,0;LO19;LBab\x03", -342, -225, 0, 0},
      {"a slanted label leans over", "IN;PU0,0;SL1;LBab\x03", 0, 0, 435, 150},
      {"a label of controls only", "IN;PU5,5;LB\x01\x02\x03", 5, 5, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = run_on_text(c.plot);
    ASSERT_FALSE(result.returnedName.empty());
    const ObjectHeader& h = result.objects.header;
    EXPECT_EQ(h.xMin, c.xMin);
    EXPECT_EQ(h.yMin, c.yMin);
    EXPECT_EQ(h.xMax, c.xMax);
    EXPECT_EQ(h.yMax, c.yMax);
  }
}

// Four words written in four directions from one point span a cross, not
// a single point.
TEST(Extents, LabelsFromOnePointInFourDirections) {
  const ObjectHeader h =
      run_on_text("IN;PU1000,1000;LBeast\x03;DI0,1;PU1000,1000;LBnorth\x03;DI-1,0;PU1000,1000;LBwest\x03;DI0,-1;"
                  "PU1000,1000;LBsouth\x03;")
          .objects.header;
  // Four characters span 3 x 1.5 + 1 character widths of 114, five 4 x 1.5 + 1.
  EXPECT_EQ(h.xMin, 1000 - 627);
  EXPECT_EQ(h.xMax, 1000 + 627);
  EXPECT_EQ(h.yMin, 1000 - 798);
  EXPECT_EQ(h.yMax, 1000 + 798);
}

}  // namespace
}  // namespace nyplot
