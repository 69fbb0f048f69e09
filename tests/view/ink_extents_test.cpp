// How far the ink of pens drawn as wide as the plot says reaches beyond the
// plot's coordinates: the extents every fit of the whole plot takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_test_support.h"
#include "view/ink_extents.h"

namespace nyplot {
namespace {

using testing::Circle;
using testing::Label;
using testing::Line;
using testing::Prefix;
using testing::TObjectFileBuilder;

// A 1 mm pen: half its width is 20 plot units.
constexpr uint8_t kMillimetre = 100;

RecordPrefix Pen(LineEnd end, LineJoin join = LineJoin::mitered, uint8_t lineType = 0) {
  RecordPrefix prefix = Prefix(1, lineType, 0, kMillimetre);
  prefix.style.endsAndJoins = static_cast<uint8_t>(static_cast<int>(end) | static_cast<int>(join) << 4);
  return prefix;
}

struct TExtents {
  int32_t xMin, yMin, xMax, yMax;
  bool operator==(const TExtents&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TExtents& e) {
  return out << "(" << e.xMin << ", " << e.yMin << ") - (" << e.xMax << ", " << e.yMax << ")";
}

class InkExtentsTest : public ::testing::Test {
 protected:
  TObjectFileBuilder plot;
  TRenderOptions options;

  void SetUp() override { plot.Extents(0, 0, 4000, 2000); }

  TExtents Extents() const {
    const TPlotDocument document = TPlotDocument::FromBytes(plot.Bytes());
    const ObjectHeader header = InkExtents(document, options);
    return {header.xMin, header.yMin, header.xMax, header.yMax};
  }
};

TEST_F(InkExtentsTest, EachShapeGrowsTheExtentsByTheInkItPutsBeyondThem) {
  const struct {
    const char* shape;
    std::vector<LineRecord> lines;
    std::vector<CircleRecord> circles;
    TExtents ink;
  } cases[] = {
      {"butt ends end where the line does", {Line(Pen(LineEnd::butt), 0, 0, 4000, 0)}, {}, {0, -20, 4000, 2000}},
      {"square ends reach half a width on", {Line(Pen(LineEnd::square), 0, 0, 4000, 0)}, {}, {-20, -20, 4020, 2000}},
      {"round ends too", {Line(Pen(LineEnd::round), 0, 2000, 4000, 2000)}, {}, {-20, 0, 4020, 2020}},
      {"a mitered corner reaches out on both axes",
       {Line(Pen(LineEnd::butt), 4000, 0, 0, 0), Line(Pen(LineEnd::butt), 0, 0, 0, 2000)},
       {},
       {-20, -20, 4000, 2000}},
      {"a circle by its radius and half the pen",
       {},
       {Circle(Pen(LineEnd::butt), 4000, 1000, 500)},
       {0, 0, 4520, 2000}},
      {"a line inside the extents keeps them",
       {Line(Pen(LineEnd::round), 100, 100, 3900, 1900)},
       {},
       {0, 0, 4000, 2000}},
      {"an invisible pen puts down no ink",
       {Line(Pen(LineEnd::square, LineJoin::mitered, 5), 0, 0, 4000, 0)},
       {},
       {0, 0, 4000, 2000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    plot.lines = c.lines;
    plot.circles = c.circles;
    EXPECT_EQ(Extents(), c.ink);
  }
}

TEST_F(InkExtentsTest, ASharpTurnReachesNoFurtherThanItsJoinLets) {
  // Back along itself 2.5 units apart: the miter would be 80 widths long.
  const struct {
    LineJoin join;
    int32_t nearest, furthest;  // the right extent
  } cases[] = {
      {LineJoin::mitered, 4020, 4100},  // cut at the limit of 5
      {LineJoin::miteredBeveled, 4000, 4020},
      {LineJoin::round, 4020, 4020},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.join));
    plot.lines = {Line(Pen(LineEnd::butt, c.join), 0, 1000, 4000, 1000),
                  Line(Pen(LineEnd::butt, c.join), 4000, 1000, 0, 1100)};
    const TExtents ink = Extents();
    EXPECT_GE(ink.xMax, c.nearest);
    EXPECT_LE(ink.xMax, c.furthest);
    // The slanting line's butt end leans out by a fraction of a unit.
    EXPECT_NEAR(ink.xMin, 0, 1);
  }
}

TEST_F(InkExtentsTest, StrokeFontDescendersReachBelowTheBaseline) {
  // A 3 mm high label standing on the bottom edge (origin 1: the point is
  // the start of its baseline).
  plot.labels = {Label(Prefix(1, 0, 0, 35), 100, 0, "gjpqy", 0, 110, 120, 1)};
  const TExtents ink = Extents();
  EXPECT_LT(ink.yMin, 0);
  EXPECT_GT(ink.yMin, -120);
  // Outline characters are the font's own business.
  options.StrokeFont = false;
  EXPECT_EQ(Extents(), (TExtents{0, 0, 4000, 2000}));
}

TEST_F(InkExtentsTest, WithoutTrueWidthsTheCoordinatesAreTheExtents) {
  plot.lines = {Line(Pen(LineEnd::square), 0, 0, 4000, 0)};
  plot.labels = {Label(Prefix(1, 0), 100, 0, "gjpqy", 0, 110, 120, 1)};
  options.TrueWidths = false;
  EXPECT_EQ(Extents(), (TExtents{0, 0, 4000, 2000}));
  const TPlotDocument document = TPlotDocument::FromBytes(plot.Bytes());
  EXPECT_EQ(InkReach(document, options), TInkReach{});
  options.TrueWidths = true;
  const TInkReach reach = InkReach(document, options);
  EXPECT_EQ(reach.Left, 20);
  EXPECT_EQ(reach.Right, 20);
  EXPECT_EQ(reach.Top, 0);
  EXPECT_GT(reach.Bottom, 20) << "the descenders reach below the line's ink";
}

}  // namespace
}  // namespace nyplot
