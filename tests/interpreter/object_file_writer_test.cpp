// The object file as the writer puts it together in blocks: whatever its
// size, every group is whole, in its place, and counted in the header.
#include <gtest/gtest.h>

#include <string>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::run_on_text;

TEST(ObjectFileWriter, FilesOfAnySizeAreWhole) {
  struct Case {
    const char* name;
    int segments;
  };
  // A block holds some 43000 line records: files within the first block,
  // ending just past it, and spanning several.
  const Case cases[] = {{"one block", 10}, {"just past a block", 43700}, {"several blocks", 150000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A rectangle before the lines, a filled triangle and a label after them.
    std::string plot = "IN;SP2;PA0,0;RA5,5;PA0,0;PD";
    for (int i = 1; i <= c.segments; ++i) plot += (i > 1 ? "," : "") + std::to_string(i) + "," + std::to_string(i % 7);
    plot += ";PU;PA0,0;PM0;PD100,0,100,100,0,0;PM2;FP;LBend\x03;";
    const ObjectFile file = run_on_text(plot).objects;
    EXPECT_FALSE(file.truncated);
    EXPECT_EQ(file.trailingBytes, 0u);
    ASSERT_EQ(file.rects.size(), 1u);
    EXPECT_EQ(file.rects[0].x2, 5);
    // The segments, then the four points of the triangle's vertex run.
    ASSERT_EQ(file.header.lineCount, c.segments + 4);
    ASSERT_EQ(file.lines.size(), static_cast<std::size_t>(c.segments + 4));
    const LineRecord& lastSegment = file.lines[c.segments - 1];
    EXPECT_EQ(lastSegment.x2, c.segments);
    EXPECT_EQ(lastSegment.y2, c.segments % 7);
    EXPECT_EQ(lastSegment.prefix.pen, 2);
    EXPECT_EQ(file.lines[c.segments].prefix.lineType, kPolygonFilled);
    EXPECT_EQ(file.lines.back().prefix.lineType, 0);
    ASSERT_EQ(file.labels.size(), 1u);
    EXPECT_STREQ(file.labels[0].text, "end");
  }
}

}  // namespace
}  // namespace nyplot
