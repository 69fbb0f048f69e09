// Raster fills (RF with FT11, the printer's patterns of FT22), the
// printer's cross-hatch patterns (FT21) and the raster operations of MC,
// as the fills of the object file carry them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::run_on_text;

const std::string kSquare = "PU0,0;PM0;PD1000,0,1000,1000,0,1000,0,0;PM2;FP;";

// The fill level of each filled vertex run, and how many rectangle records.
struct Fills {
  std::vector<int> levels;
  std::size_t rects = 0;
  bool operator==(const Fills&) const = default;
};

void PrintTo(const Fills& f, std::ostream* out) {
  *out << "levels";
  for (int level : f.levels) *out << ' ' << level;
  *out << ", " << f.rects << " rects";
}

Fills fills_of(const std::string& plot) {
  const ObjectFile file = run_on_text("IN;SP1;" + plot).objects;
  Fills fills;
  fills.rects = file.rects.size();
  bool inRun = false;
  for (const LineRecord& line : file.lines) {
    if (!inRun && line.prefix.lineType >= kPolygonMarkerMin) {
      if (line.prefix.lineType & kPolygonFilled) fills.levels.push_back(line.prefix.fill);
      inRun = true;
    }
    if (line.prefix.lineType == 0) inRun = false;
  }
  return fills;
}

// A pattern of 4 by 4 pixels, `set` of them set (by pen 1) row by row.
std::string pattern(int index, int set) {
  std::string rf = "RF" + std::to_string(index) + ",4,4";
  for (int i = 0; i < 16; ++i) rf += i < set ? ",1" : ",0";
  return rf + ";";
}

TEST(RasterFills, APatternFillsByTheShareOfItsSetPixels) {
  struct Case {
    std::string name;
    std::string plot;
    Fills fills;
  };
  const Case cases[] = {
      {"half set", pattern(1, 8) + "FT11,1;" + kSquare, {{50}, 0}},
      {"a pen number is a set pixel", "RF2,2,2,3,0,7,9;FT11,2;" + kSquare, {{75}, 0}},
      {"pixels left out are clear", "RF1,2,2,1;FT11,1;" + kSquare, {{25}, 0}},
      {"an undefined pattern fills solid", "FT11,5;" + kSquare, {{100}, 0}},
      {"RF after FT11", "FT11,1;" + pattern(1, 4) + kSquare, {{25}, 0}},
      {"RF1 takes it away", pattern(1, 4) + "RF1;FT11,1;" + kSquare, {{100}, 0}},
      {"IN takes them away", pattern(1, 4) + "IN;SP1;FT11,1;" + kSquare, {{100}, 0}},
      {"too wide a pattern changes nothing", pattern(1, 4) + "RF1,256,1,1;FT11,1;" + kSquare, {{25}, 0}},
      // Rectangles and wedges of a level go out as filled runs, which carry it.
      {"a rectangle", pattern(1, 8) + "FT11,1;PU0,0;RA100,100;", {{50}, 0}},
      {"a shaded rectangle", "FT10,30;PU0,0;RR100,100;", {{30}, 0}},
      {"a solid rectangle stays one", "FT1;PU0,0;RA100,100;", {{}, 1}},
      {"a wedge", pattern(1, 12) + "FT11,1;PU0,0;WG100,0,90;", {{75}, 0}},
      {"the fill type of FP counts, not of the edges", "FT10,20;PU0,0;PM0;PD10,0,10,10,0,0;PM2;FT10,60;FP;",
       {{60}, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fills_of(c.plot), c.fills);
  }
}

// White is 1 in a raster operation: over a black area, the operation says
// what becomes of the paper where the pattern prints and where it is clear.
TEST(RasterFills, MergeControlDecidesWhatAFillLeaves) {
  struct Case {
    std::string commands;
    Fills fills;
  };
  const std::string quarter = pattern(1, 4) + "FT11,1;";
  const Case cases[] = {
      {"MC0;", {{25}, 0}},
      {"MC1,252;", {{25}, 0}},   // the pattern, opaque
      {"MC1;", {{25}, 0}},       // 168: the pattern, over what lies under
      {"MC1,238;", {{}, 0}},     // the paper or the area: nothing changes
      {"MC1,170;", {{}, 0}},     // the destination itself
      {"MC1,136;", {{100}, 0}},  // the area's black alone
      {"MC1,10;", {{75}, 0}},    // prints where the pattern is clear
      {"MC1,300;", {{25}, 0}},   // out of range: the default
      {"MC1,238;IN;SP1;" + pattern(1, 4) + "FT11,1;", {{25}, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    EXPECT_EQ(fills_of(quarter + c.commands + kSquare), c.fills);
  }
  // A solid fill that leaves the paper alone draws nothing, a rectangle too.
  EXPECT_EQ(fills_of("MC1,238;PU0,0;RA100,100;" + kSquare), (Fills{{}, 0}));
  // Hatch lines are lines, which the raster operation leaves as they are.
  EXPECT_FALSE(run_on_text("IN;SP1;MC1,238;FT3,100;" + kSquare).objects.lines.empty());
}

TEST(RasterFills, ThePrintersCrossHatchPatterns) {
  struct Case {
    int pattern;
    int horizontal, vertical, slanted;
  };
  // 54 units apart over a square of 1000: 19 lines across (the one on an
  // edge where the lines run out of the square is not drawn), 26 along a
  // diagonal of 1414.
  const Case cases[] = {
      {1, 19, 0, 0}, {2, 0, 18, 0}, {3, 0, 0, 26}, {4, 0, 0, 26}, {5, 19, 18, 0}, {6, 0, 0, 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const ObjectFile file = run_on_text("IN;SP1;FT21," + std::to_string(c.pattern) + ";PU0,0;RA1000,1000;").objects;
    int horizontal = 0, vertical = 0, slanted = 0;
    for (const LineRecord& line : file.lines) {
      if (line.y1 == line.y2)
        ++horizontal;
      else if (line.x1 == line.x2)
        ++vertical;
      else
        ++slanted;
    }
    EXPECT_EQ(horizontal, c.horizontal);
    EXPECT_EQ(vertical, c.vertical);
    EXPECT_NEAR(slanted, c.slanted, 2);
    EXPECT_TRUE(file.rects.empty());
  }
}

// The printer's own patterns come in PCL: ESC*c#G names one, ESC*c#W
// brings its header and rows, a bit a pixel.
TEST(RasterFills, APatternThePlotDownloadedInPcl) {
  const std::string header = std::string("\0\0\1\0\0\2\0\x08", 8);  // 1 bit a pixel, 2 rows of 8
  const std::string plot = "\x1B%0BIN;SP1;PD;PU;\x1B%0A\x1B*c7G\x1B*c10W" + header + std::string("\xF0\0", 2) +
                           "\x1B%0BFT22,7;" + kSquare + "FT22,8;" + kSquare;
  const ObjectFile file = run_on_text(plot).objects;
  std::vector<int> levels;
  for (const LineRecord& line : file.lines)
    if (line.prefix.lineType == kPolygonFilled) levels.push_back(line.prefix.fill);
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.front(), 25);  // 4 of 16 pixels
  EXPECT_EQ(levels.back(), 100);  // an ID it never got fills solid
}

}  // namespace
}  // namespace nyplot
