// LA's line ends, joins and miter limit, and pens wider than a width byte
// holds, in the last three bytes of the record prefix: 0 wherever a plot
// keeps to the defaults, so that such plots give the bytes they always did.
#include <gtest/gtest.h>

#include <string>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::run_on_text;

struct Shape {
  int endsAndJoins, miterLimit, wideWidth, width;
  bool operator==(const Shape&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shape& s) {
  return out << "{ends/joins 0x" << std::hex << s.endsAndJoins << std::dec << ", miter " << s.miterLimit << ", wide "
             << s.wideWidth << ", width " << s.width << "}";
}

Shape ShapeOf(const RecordPrefix& prefix) {
  return {prefix.style.endsAndJoins, prefix.style.miterLimit, prefix.style.wideWidth, prefix.width};
}

TEST(LineAttributes, TheRecordPrefixCarriesThem) {
  struct Case {
    const char* name;
    const char* plot;  // before a line drawn in pen 1
    Shape shape;
  };
  const Case cases[] = {
      {"no LA", "", {0, 0, 0, 25}},
      {"round ends", "LA1,4;", {0x03, 0, 0, 25}},
      {"round ends and joins", "LA1,4,2,4;", {0x33, 0, 0, 25}},
      {"no join", "LA2,6;", {0x50, 0, 0, 25}},
      {"square ends, beveled joins", "LA2,5,1,2;", {0x41, 0, 0, 25}},
      {"a miter limit", "LA3,10;", {0, 10, 0, 25}},
      {"the default miter limit is 0", "LA3,10;LA3,5;", {0, 0, 0, 25}},
      {"a limit under 1 is 1", "LA3,0.2;", {0, 1, 0, 25}},
      {"a limit beyond a byte is 255", "LA3,1000;", {0, 255, 0, 25}},
      {"the defaults spelled out are 0", "LA1,1,2,1,3,5;", {0, 0, 0, 25}},
      {"an end out of range changes nothing", "LA1,4;LA1,5;", {0x03, 0, 0, 25}},
      {"a join out of range changes nothing", "LA2,0;", {0, 0, 0, 25}},
      {"a kind without a value changes nothing", "LA1;", {0, 0, 0, 25}},
      {"LA; is the defaults", "LA1,4,2,4,3,9;LA;", {0, 0, 0, 25}},
      {"IN resets them", "LA1,4,2,4;IN;", {0, 0, 0, 25}},
      {"DF resets them", "LA1,4,2,4;DF;", {0, 0, 0, 25}},
      {"a pen the byte holds", "PW2.55;", {0, 0, 0, 255}},
      {"a wide pen", "PW5;", {0, 0, 50, 255}},
      {"just past the byte", "PW2.6;", {0, 0, 26, 255}},
      {"wider than the tenths hold", "PW30;", {0, 0, 255, 255}},
      {"one pen wide, selected", "PW4,2;SP2;", {0, 0, 40, 255}},
      {"one pen wide, another selected", "PW4,2;SP2;SP3;", {0, 0, 0, 25}},
      {"a wide pen in per cent", "WU1;PW10;", {0, 0, 255, 255}},
      {"a wide pen and LA", "PW3;LA1,4;", {0x03, 0, 30, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectFile file = run_on_text(std::string("IN;SP1;") + c.plot + "PU0,0;PD100,0;").objects;
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(ShapeOf(file.lines[0].prefix), c.shape);
  }
}

// Lines, shapes, polygon runs and labels take the look in force when they
// were made, and each keeps its own.
TEST(LineAttributes, EveryRecordKeepsItsOwn) {
  const ObjectFile file = run_on_text(
                              "IN;SP1;PU0,0;PD10,0;LA1,4,2,4;PD20,0;PW3;EA50,50;CI10;EW10,0,90;"
                              "PM0;PD100,0,100,100;PM2;EP;LA;LBx\x03;")
                              .objects;
  ASSERT_EQ(file.lines.size(), 5u);
  EXPECT_EQ(ShapeOf(file.lines[0].prefix), (Shape{0, 0, 0, 25}));
  EXPECT_EQ(ShapeOf(file.lines[1].prefix), (Shape{0x33, 0, 0, 25}));
  for (std::size_t i = 2; i < 5; ++i) EXPECT_EQ(ShapeOf(file.lines[i].prefix), (Shape{0x33, 0, 30, 255})) << i;
  ASSERT_EQ(file.rects.size(), 1u);
  EXPECT_EQ(ShapeOf(file.rects[0].prefix), (Shape{0x33, 0, 30, 255}));
  ASSERT_EQ(file.circles.size(), 1u);
  EXPECT_EQ(ShapeOf(file.circles[0].prefix), (Shape{0x33, 0, 30, 255}));
  ASSERT_EQ(file.wedges.size(), 1u);
  EXPECT_EQ(ShapeOf(file.wedges[0].prefix), (Shape{0x33, 0, 30, 255}));
  ASSERT_EQ(file.labels.size(), 1u);
  EXPECT_EQ(ShapeOf(file.labels[0].prefix), (Shape{0, 0, 30, 255}));
}

// A plot may ask for more looks than a node's byte numbers: those beyond
// are drawn plainly, and those before keep theirs.
TEST(LineAttributes, LooksBeyondTheTableArePlain) {
  std::string plot = "IN;SP1;PU0,0;";
  for (int end = 1; end <= 4; ++end)
    for (int limit = 1; limit <= 100; ++limit)
      plot += "LA1," + std::to_string(end) + ",3," + std::to_string(limit) + ";PD" +
              std::to_string(end * 1000 + limit) + ",0;";
  const ObjectFile file = run_on_text(plot).objects;
  ASSERT_EQ(file.lines.size(), 400u);
  EXPECT_EQ(ShapeOf(file.lines[0].prefix), (Shape{0, 1, 0, 25}));
  EXPECT_EQ(ShapeOf(file.lines[150].prefix), (Shape{0x01, 51, 0, 25}));
  EXPECT_EQ(ShapeOf(file.lines[399].prefix), (Shape{0, 0, 0, 25}));
}

}  // namespace
}  // namespace nyplot
