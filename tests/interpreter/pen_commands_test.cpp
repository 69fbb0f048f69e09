// Pen motion and pen attributes, seen in the object file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::lines_text;
using testing::run_on_text;

TEST(PenMotion, MovesDrawTheExpectedLines) {
  struct Case {
    const char* plot;
    const char* lines;
  };
  const Case cases[] = {
      {"IN;PD10,10,20;", "(0,0)-(10,10)/0 (10,10)-(20,0)/0"},  // a missing y reads as 0
      {"IN;PD10,10;PU;PD20,20;", "(0,0)-(10,10)/0 (10,10)-(20,20)/0"},
      {"IN;PD5,5;PA10,20,LT;PD1,1;", "(0,0)-(5,5)/0 (5,5)-(10,20)/0 (10,20)-(1,1)/0"},
      {"IN;PD;PR0.5,0,0.5,0,0.5,0;", "(0,0)-(0,0)/0 (0,0)-(1,0)/0 (1,0)-(1,0)/0"},  // fractions are kept
      {"IN;PU50,50;PD;PR10,0;PA0,0;", "(50,50)-(60,50)/0 (60,50)-(0,0)/0"},
      {"IN;PD1,1;PG1,5;", "(0,0)-(1,1)/0 (1,1)-(1,5)/0"},       // PG with pairs is a move
      {"IN;PD1,1;PW0.3,2,5,5;", "(0,0)-(1,1)/0 (1,1)-(5,5)/0"},  // numbers after PW's are pairs
      {"IN;PD1,1;PDx;PD2,2;", "(0,0)-(1,1)/0 (1,1)-(2,2)/0"},
      // LT70 is no line type: the line keeps LT-3's (a record of 70 would
      // read as a polygon).
      {"IN;PD1,1;LT-3;PD2,2;LT70;PD3,3;LT;PD4,4;", "(0,0)-(1,1)/0 (1,1)-(2,2)/3 (2,2)-(3,3)/3 (3,3)-(4,4)/0"},
      // The pairs are read from the stream as the command text would hold them.
      {"IN;PD10,10,\r\nPD20,20;", "(0,0)-(10,10)/0 (10,10)-(20,20)/0"},  // a comma before the next P goes
      {"IN;PD1\n2,3\f4;", "(0,0)-(12,34)/0"},                           // line ends vanish inside numbers
      {"IN;PD,,;PD1,1;", "(0,0)-(1,1)/0"},                              // no digit, no move
      {"IN;PD-,1,2;", "(0,0)-(0,1)/0 (0,1)-(2,0)/0"},
      {"IN;PD+5 +6 7;", "(0,0)-(5,6)/0 (5,6)-(7,0)/0"},
      {"IN;PD;pd3,4;", "(0,0)-(3,4)/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plot);
    EXPECT_EQ(lines_text(run_on_text(c.plot).objects), c.lines);
  }
}

// GKS and the plotter manuals end pair lists with a comma; it adds no
// point, whichever road the pairs take: plain integers through the stream's
// buffer, fractions and line ends byte by byte, the rest of a PW or PG
// from the command's text.
TEST(PenMotion, AListEndingInACommaAddsNoPoint) {
  struct Case {
    const char* plot;
    const char* lines;
  };
  const Case cases[] = {
      {"IN;PU0,0;PD673,4271,673,7197,;PU;", "(0,0)-(673,4271)/0 (673,4271)-(673,7197)/0"},
      {"IN;PD;PA2000,6000,LO14;PD1,1;", "(0,0)-(2000,6000)/0 (2000,6000)-(1,1)/0"},
      {"IN;PA1000,1000,;PD1,1;", "(1000,1000)-(1,1)/0"},
      {"IN;PD10.5,10,20.5,20 , ;PU;", "(0,0)-(10,10)/0 (10,10)-(20,20)/0"},
      {"IN;PD10,10,\r\n;PU;", "(0,0)-(10,10)/0"},
      {"IN;PD10,10, PU;", "(0,0)-(10,10)/0"},
      {"IN;PD10,;", "(0,0)-(10,0)/0"},  // an odd number still gives a last y of 0
      {"IN;PD1,1;PW0.3,2,5,5,;PU;", "(0,0)-(1,1)/0 (1,1)-(5,5)/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plot);
    EXPECT_EQ(lines_text(run_on_text(c.plot).objects), c.lines);
  }
  // A Bezier curve's control points too: the curve ends on its last point.
  const ObjectFile curve = run_on_text("IN;PD;BZ0,10,10,10,10,0,;PU;").objects;
  ASSERT_FALSE(curve.lines.empty());
  EXPECT_EQ(curve.lines.back().x2, 10);
  EXPECT_EQ(curve.lines.back().y2, 0);
}

// The same for the commands that take their numbers from their text: an
// empty last number is no parameter.
TEST(PenMotion, ATrailingCommaIsNoParameter) {
  struct Case {
    const char* plot;
    const char* lines;
  };
  const Case cases[] = {
      {"IN;LT1,;PD10,0;", "(0,0)-(10,0)/1"},               // LT1,0 would be refused
      {"IN;PD;IW0,0,5,5,;PA10,0;", "(0,0)-(5,0)/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plot);
    EXPECT_EQ(lines_text(run_on_text(c.plot).objects), c.lines);
  }
}

TEST(PenMotion, CommentsDrawNothing) {
  const char* plots[] = {
      "IN;PU50,50;CO\"draw a rectangle ra100,100 and a circle ci50 here\";PD100,100;",
      "IN;PU50,50;CO ra100,100 ci50 ew5,0,90;PD100,100;",
      "IN;PU50,50;PD\"ci50\"100,100;",
  };
  for (const char* plot : plots) {
    SCOPED_TRACE(plot);
    const ObjectFile file = run_on_text(plot).objects;
    EXPECT_EQ(lines_text(file), "(50,50)-(100,100)/0");
    EXPECT_TRUE(file.rects.empty());
    EXPECT_TRUE(file.circles.empty());
    EXPECT_TRUE(file.wedges.empty());
    EXPECT_EQ(file.header.xMin, 50);
  }
}

TEST(PenMotion, CoordinateCommandsOfAnyLengthAreReadWhole) {
  std::string plot = "IN;SP1;PU0,0;PD";
  const int pairs = 6000;  // some 60 KB, three times the command buffer
  for (int i = 1; i <= pairs; ++i) plot += std::to_string(i) + "," + std::to_string(i % 7) + (i < pairs ? "," : "");
  plot += ";SP2;PD0,0;";
  const ObjectFile file = run_on_text(plot).objects;
  ASSERT_EQ(file.lines.size(), static_cast<std::size_t>(pairs) + 1);
  EXPECT_EQ(file.lines[pairs - 1].x2, pairs);
  EXPECT_EQ(file.lines[pairs - 1].y2, pairs % 7);
  EXPECT_EQ(file.lines[pairs].prefix.pen, 2);  // the command after it is intact
}


TEST(PenMotion, HeaderSizesComeFromTheExtents) {
  const ObjectHeader h = run_on_text("IN;PU-1000,0;PD0,0;PU12000,8000;PD0,0;").objects.header;
  EXPECT_EQ(h.xMin, -1000);
  EXPECT_EQ(h.xMax, 12000);
  EXPECT_EQ(h.widthMm, 325);   // 13000 units of 0.025 mm
  EXPECT_EQ(h.heightMm, 200);
  EXPECT_EQ(h.widthIn, 12);
  EXPECT_EQ(h.heightIn, 7);
}

TEST(PenAttributes, SelectionWidthsColoursAndTransparency) {
  const ObjectFile file = run_on_text(
                              "IN;PW0.35,2;PD1,1;SP2;PD2,2;PW0.5;PD3,3;SP7;PW3;PD4,4;"
                              "PC3,255,128,7;PC300,1,1,1;SP300;SP-1;PD5,5;TR1;PD6,6;TR0;SP0;PD7,7;")
                              .objects;
  ASSERT_EQ(file.lines.size(), 7u);
  const int pens[] = {1, 2, 2, 7, 7, 7, 1};
  // PW without a pen is every pen's; 3 mm is more than a byte holds.
  const int widths[] = {25, 35, 50, 255, 255, 255, 255};
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(file.lines[i].prefix.pen, pens[i]);
    EXPECT_EQ(file.lines[i].prefix.width, widths[i]);
  }
  EXPECT_EQ(file.lines[5].prefix.transparency, 1);
  EXPECT_EQ(file.lines[6].prefix.transparency, 0);
  const ObjectHeader& h = file.header;
  EXPECT_EQ(h.transparencyFlag, 1);
  EXPECT_EQ(h.pensUsed[0], 7);
  EXPECT_EQ(h.pensUsed[1] + h.pensUsed[2] + h.pensUsed[7], 3);
  EXPECT_EQ(h.penWidths[2], 255);
  EXPECT_EQ(h.penWidths[0], 25);
  EXPECT_EQ(h.penRed[3], 255);
  EXPECT_EQ(h.penGreen[3], 128);
  EXPECT_EQ(h.penBlue[3], 7);
  EXPECT_EQ(h.penRed[0], 1);    // some pen got a colour
  EXPECT_EQ(h.penGreen[0], 3);  // the highest such pen; 300 was ignored
}

TEST(PenAttributes, NoColourLeavesTheFlagsClear) {
  const ObjectHeader h = run_on_text("IN;SP2;PD1,1;PC0,9,9,9;").objects.header;
  EXPECT_EQ(h.penRed[0], 0);
  EXPECT_EQ(h.penGreen[0], 0);
  EXPECT_EQ(h.pensUsed[0], 2);
}

// Pen 0 stays pen 1 in the pen byte; once PC gave it a colour, what it draws
// is marked and the header holds the colour. Without PC0 the bytes are
// those of pen 1.
TEST(PenAttributes, PenZeroGivenAColourMarksWhatItDraws) {
  struct Case {
    const char* plot;
    std::vector<bool> penZero;  // per line record
    int32_t colour;
  };
  const Case cases[] = {
      {"IN;SP0;PD1,1;", {false}, 0},
      {"IN;PC0,235,235,235;SP0;PD1,1;SP1;PD2,2;", {true, false}, 0x01EBEBEB},
      {"IN;SP0;PC0,1,2,3;PD1,1;", {true}, 0x01010203},         // the pen in hand takes it at once
      {"IN;PC0,1,2,3;PD1,1;", {false}, 0x01010203},            // pen 1 is in hand
      {"IN;PC0,1,2,3;SP0;PD1,1;PC0;PD2,2;", {true, false}, 0},  // PC0; gives it back
      {"IN;PC0,9,9,9;SP0;LA1,4;PD1,1;LA;PD2,2;", {true, true}, 0x01090909},
      {"IN;PC0,9,9,9;PE:\xBF\xC1\xC1;", {true}, 0x01090909},  // pen 0 chosen inside PE
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plot);
    const ObjectFile file = run_on_text(c.plot).objects;
    ASSERT_EQ(file.lines.size(), c.penZero.size());
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
      EXPECT_EQ(file.lines[i].prefix.pen, 1);
      EXPECT_EQ(colour_pen(file.lines[i].prefix), c.penZero[i] ? 0 : 1);
    }
    EXPECT_EQ(file.header.penZeroColour, c.colour);
    EXPECT_EQ(file.header.penRed[0], 0);  // the other pens keep the viewer's colours
  }
  // LA's round end survives the mark and the mark LA;.
  const ObjectFile shaped = run_on_text("IN;PC0,9,9,9;SP0;LA1,4;PD1,1;").objects;
  EXPECT_EQ(line_end(shaped.lines[0].prefix), LineEnd::round);
}

// Ticks go through the pen by TL's shares of P2 - P1 (here 1000 units on
// each axis), pen up or down, and leave the pen where and as it was.
TEST(TickMarks, GoThroughThePenAndLeaveItAsItWas) {
  struct Case {
    const char* commands;
    const char* lines;
  };
  const Case cases[] = {
      {"XT;YT;", "(10,5)-(10,15)/0 (5,10)-(15,10)/0"},  // half a per cent either way
      {"TL2;XT;YT;PA20,20;", "(10,10)-(10,30)/0 (10,10)-(30,10)/0"},  // the pen stays up
      {"PD;TL2;XT;PD20,20;", "(10,10)-(10,30)/0 (10,10)-(20,20)/0"},
      {"TL1,2;XT;", "(10,-10)-(10,20)/0"},
      {"TL0,1;YT;", "(0,10)-(10,10)/0"},
      {"TL1,2;TL;XT;", "(10,5)-(10,15)/0"},
      {"TL2;IN;IP0,0,1000,1000;PU10,10;XT;", "(10,5)-(10,15)/0"},
      {"PR;TL2;XT;PD5,5;", "(10,10)-(10,30)/0 (10,10)-(15,15)/0"},  // relative moves go on from the pen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    EXPECT_EQ(lines_text(run_on_text(std::string("IN;IP0,0,1000,1000;PU10,10;") + c.commands).objects), c.lines);
  }
  // The manual's tick on a line: the label after it is placed from the pen, not the tick's end.
  const ObjectFile file = run_on_text("IN;PA4000,7000;PD1000,7000;PU;PA2000,7000;XT;CP0,-.95;LBBELOW\x03").objects;
  ASSERT_EQ(file.labels.size(), 1u);
  EXPECT_EQ(file.labels[0].y, 7000 - 285);
}

}  // namespace
}  // namespace nyplot
