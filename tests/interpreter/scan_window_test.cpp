#include "scan_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_runner.h"

namespace nyplot {
namespace {

std::optional<int64_t> plot_start(const std::string& contents, int64_t windowStart = 0) {
  const testing::TempPlot plot(contents);
  PlotStream in;
  EXPECT_EQ(in.open(plot.path()), 0);
  in.seek(windowStart);
  std::vector<char> scratch(kScanWindowSize + 1);
  const auto start = find_plot_start(in, scratch.data());
  if (start) {
    EXPECT_EQ(in.tell(), *start);
  }
  return start;
}

TEST(ScanWindow, DecidesWhetherTheFileHoldsPlotterData) {
  struct Case {
    std::string contents;
    bool plausible;
  };
  const Case cases[] = {
      {"IN;PU0,0;", false},              // a move to the origin says nothing
      {"IN;PU0,0;SP1;PD;", true},        // a pen-down anywhere does
      {"pu100,100;pd200,200;", false},   // the check looks for upper case
      {"PA100,250;", true},
      {"PA100,0;", false},
      {"CR10,20", true},
      {"PW0.5", true},
      {"PE<=", true},
      {"hello world", false},
      {std::string("\0PD1,1;", 7), false},  // a NUL byte ends what is searched
      {"", false},
      // Every occurrence counts, and the shape, label and polygon commands
      // count like PD.
      {"IN;PU;SP1;PU100,200;", true},
      {"IN;SP1;PA0,0;EA4000,1000;", true},
      {"IN;PU0,0;CI100;", true},
      {"IN;PU0,0;WG100,0,90;", true},
      {"IN;PU;PM0;", true},
      {"IN;PU;LBtitle\x03", true},
      {"IN;PU;DT*;LBtitle*", true},
      {"IN;PU;PU0,0;PU100,0;", false},
      // Words that hold the letters of a command are no plot.
      {"CLEAR THE AREA, DRAW A CIRCLE; LB", false},
      {"#IFNDEF VER2", false},
      {"root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents);
    const auto start = plot_start(c.contents);
    EXPECT_EQ(start.has_value(), c.plausible);
    if (start) {
      EXPECT_EQ(*start, 0);
    }
  }
}

TEST(ScanWindow, FindsTheDataBehindWrappers) {
  const std::string esc = "\x1B%-1B";
  struct Case {
    std::string name;
    std::string contents;
    int64_t start;
  };
  const Case cases[] = {
      {"PCL entry at 300", std::string(300, 'x') + esc + "IN;", 300},
      {"PCL entry after CR LF lines", "\r\n\r\n" + esc + "IN;", 4},  // a true byte offset
      {"title", "BP1,\"my title\";PD1,1;", 14},
      {"title wins over PCL", esc + "BP1,\"t\";PD;", 12},
      {"title never closed", "junk BP1,\"abc", 0},
      {"PJL", "@PJL SET X=1\n@PJL ENTER LANGUAGE = HPGL2\nIN;", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = plot_start(c.contents);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(*start, c.start);
  }
}

TEST(ScanWindow, WindowStartsAtTheGivenOffset) {
  const std::string page = "PG;xxxxx";
  const auto start = plot_start("IN;PD1,1;" + page + std::string(100, ' ') + "PA5,5;", 9);
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(*start, 9);
  EXPECT_FALSE(plot_start("PD1,1;" + std::string(6000, ' ') + "PU0,0;", 6).has_value());
}

// Behind the printer's reset and the switch to HP-GL/2, commands without a
// separator after them are read from the first: the B of ESC%0B is no
// letter of theirs, and PS and RO take effect.
TEST(ScanWindow, ThePclEntryLeavesTheFollowingCommandsWhole) {
  const ObjectFile file =
      testing::run_on_text("\x1B" "E\x1B%0BBPINPS1640,1640ECRO180PA0,0;PD10,10;").objects;
  EXPECT_EQ(testing::lines_text(file), "(1640,1640)-(1630,1630)/0");
}

}  // namespace
}  // namespace nyplot
