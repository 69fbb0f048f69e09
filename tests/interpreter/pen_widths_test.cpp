// Pen widths: PW in millimetres or, after WU1, in per cent of the P1-P2
// diagonal; without a pen number PW is every pen's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::run_on_text;

TEST(PenWidths, WidthsInTheirUnit) {
  struct Case {
    const char* name;
    const char* plot;
    std::vector<int> widths;  // of the lines in order, 1/100 mm
  };
  // P1-P2 has a diagonal of 5000 units (125 mm): 0.1 per cent of it is
  // 0.125 mm.
  const Case cases[] = {
      {"without a pen, every pen's", "PW0.5;PD1,0;SP2;PD2,0;", {50, 50}},
      {"one pen's", "PW0.5,2;PD1,0;SP2;PD2,0;SP1;PD3,0;", {25, 50, 25}},
      {"the pen in hand's at once", "SP2;PW0.5,2;PD1,0;", {50}},
      {"PW; gives the default", "PW;PD1,0;SP3;PD2,0;", {35, 35}},
      {"relative", "WU1;PW0.1;PD1,0;", {12}},
      {"relative, one pen", "WU1;PW1,2;SP2;PD1,0;", {125}},
      {"relative to P1-P2 when PW comes", "WU1;IP0,0,6000,8000;PW0.1;PD1,0;", {25}},
      {"WU1 gives every pen 0.1 per cent", "PW0.5;WU1;PD1,0;SP4;PD2,0;", {12, 12}},
      {"WU0 gives every pen 0.35 mm", "WU0;PD1,0;", {35}},
      {"WU; is millimetres", "WU1;WU;PW0.5;PD1,0;", {50}},
      {"WU2 is refused", "PW0.5;WU2;PD1,0;", {50}},
      // A byte holds 2.55 mm: wider pens stay at that, never wrap round.
      {"wide pens", "PW3;PD1,0;WU1;PW10;PD2,0;", {255, 255}},
      {"negative is the thinnest", "PW-1;PD1,0;", {0}},
      {"IN keeps the widths and returns to millimetres", "WU1;PW1;IN;PD1,0;PW0.5;PD2,0;", {125, 50}},
      {"DF keeps the unit", "WU1;DF;PW1;PD1,0;", {125}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectFile file = run_on_text(std::string("IN;IP0,0,3000,4000;PU0,0;") + c.plot).objects;
    std::vector<int> widths;
    for (const LineRecord& line : file.lines) widths.push_back(line.prefix.width);
    EXPECT_EQ(widths, c.widths);
  }
}

TEST(PenWidths, TheHeaderTableHoldsEveryPensWidth) {
  const ObjectHeader h = run_on_text("IN;PW0.7;PW0.18,3;PD1,1;").objects.header;
  EXPECT_EQ(h.penWidths[1], 70);
  EXPECT_EQ(h.penWidths[3], 18);
  EXPECT_EQ(h.penWidths[255], 70);
  EXPECT_EQ(h.penWidths[0], 25);
}

}  // namespace
}  // namespace nyplot
