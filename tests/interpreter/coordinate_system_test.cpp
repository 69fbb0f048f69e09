// User units (SC on IP and IR), rotation (RO), the soft-clip window (IW) and
// what IN and DF reset, seen in the object file in plotter units of the page.
#include <gtest/gtest.h>

#include <string>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::lines_text;
using testing::run_on_text;

struct LinesCase {
  std::string name;
  std::string plot;
  std::string lines;
};

void expect_lines(const LinesCase (&cases)[], std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(lines_text(run_on_text("IN;SP1;" + cases[i].plot).objects), cases[i].lines);
  }
}

// The default page is A4 across, 11880 by 8400 plotter units, with P1 at
// (603, 521) and P2 at (10603, 7721) as an A4 pen plotter has them.
TEST(UserUnits, EveryCoordinateIsTakenInTheCurrentUnits) {
  const LinesCase cases[] = {
      {"anisotropic", "IP0,0,1000,2000;SC0,10,0,10;PU0,0;PD10,10;", "(0,0)-(1000,2000)/0"},
      {"isotropic, centred", "IP0,0,2000,1000;SC0,10,0,10,1;PU0,0;PD10,10;", "(500,0)-(1500,1000)/0"},
      {"isotropic, left and bottom", "IP0,0,2000,1000;SC0,10,0,10,1,0,0;PU0,0;PD10,10;", "(0,0)-(1000,1000)/0"},
      {"isotropic, right", "IP0,0,2000,1000;SC0,10,0,10,1,100,0;PU0,0;PD10,10;", "(1000,0)-(2000,1000)/0"},
      {"point factor", "IP100,100,200,200;SC5,2,5,3,2;PU5,5;PD15,10;", "(100,100)-(120,115)/0"},
      {"mirrored axes", "IP0,0,1000,1000;SC10,0,10,0;PU10,10;PD0,0;", "(0,0)-(1000,1000)/0"},
      {"relative moves", "IP0,0,1000,2000;SC0,10,0,10;PU1,1;PR;PD1,1;", "(100,200)-(200,400)/0"},
      {"Polyline Encoded", "IP0,0,1000,1000;SC0,10,0,10;PU0,0;PE\xC1\xC1;", "(0,0)-(100,100)/0"},
      {"turned off mid-plot", "IP0,0,1000,1000;SC0,10,0,10;PU1,1;PD2,2;SC;PD300,300;",
       "(100,100)-(200,200)/0 (200,200)-(300,300)/0"},
      {"changed mid-plot", "IP0,0,1000,1000;SC0,10,0,10;PU1,1;PD2,2;SC0,100,0,100;PD30,30;",
       "(100,100)-(200,200)/0 (200,200)-(300,300)/0"},
      // The pen keeps its place when P2 moves; the next user point lands anew.
      {"IP while scaling", "IP0,0,1000,1000;SC0,10,0,10;PU0,0;PD10,10;IP0,0,2000,2000;PD10,0;",
       "(0,0)-(1000,1000)/0 (1000,1000)-(2000,0)/0"},
      {"IP with P1 only moves P2 along", "IP0,0,1000,1000;SC0,10,0,10;IP500,500;PU0,0;PD10,10;",
       "(500,500)-(1500,1500)/0"},
      {"IR in per cent of the page", "IR0,0,50,50;SC0,10,0,10;PU0,0;PD10,10;", "(0,0)-(5940,4200)/0"},
      {"a scale the plotter refuses", "IP0,0,1000,1000;SC0,10,5,5;PU10,10;PD20,20;", "(10,10)-(20,20)/0"},
      {"ticks are shares of P1-P2", "IP0,0,1000,1000;SC0,10,0,10;PU1,1;TL50;XT;", "(100,100)-(100,600)/0"},
  };
  expect_lines(cases, std::size(cases));
}

TEST(UserUnits, ArcsHaveTheirCentreInUserUnits) {
  // As AA100,0,90 in plotter units: centre (100, 0), 8 chords to (100, -100).
  const ObjectFile file = run_on_text("IN;SP1;IP0,0,1000,1000;SC0,10,0,10;PU0,0;PD;AA1,0,90;").objects;
  ASSERT_EQ(file.lines.size(), 9u);
  EXPECT_EQ(file.lines.back().x2, 100);
  EXPECT_EQ(file.lines.back().y2, -100);
}

TEST(UserUnits, ShapesAndLabelsAreConverted) {
  const ObjectFile file = run_on_text(
                              "IN;SP1;IP0,0,1000,2000;SC0,10,0,10;PU1,1;RA2,3;ER1,1;WG2,0,90;LBx\x03;"
                              "SC10,0,0,10;WG2,0,90;")
                              .objects;
  ASSERT_EQ(file.rects.size(), 2u);
  EXPECT_EQ(file.rects[0].x1, 100);
  EXPECT_EQ(file.rects[0].y1, 600);
  EXPECT_EQ(file.rects[0].x2, 200);
  EXPECT_EQ(file.rects[0].y2, 200);
  EXPECT_EQ(file.rects[1].x2, 200);
  EXPECT_EQ(file.rects[1].y2, 400);
  ASSERT_EQ(file.wedges.size(), 2u);
  EXPECT_EQ(file.wedges[0].radius, 200);
  EXPECT_EQ(file.wedges[0].startAngle, 0);
  EXPECT_EQ(file.wedges[0].endAngle, 90);
  // With x mirrored the wedge opens the other way.
  EXPECT_EQ(file.wedges[1].startAngle, 180);
  EXPECT_EQ(file.wedges[1].endAngle, 90);
  ASSERT_EQ(file.labels.size(), 1u);
  EXPECT_EQ(file.labels[0].x, 100);
  EXPECT_EQ(file.labels[0].y, 200);
}

// Circles and arcs are round in user units: where the units are of one size
// on both axes a circle stays a circle (its radius measured along x); where
// they differ it is the ellipse a plotter draws, chords in the object file.
TEST(UserUnits, CirclesAndArcsAreRoundInUserUnits) {
  const ObjectFile round = run_on_text("IN;SP1;IP0,0,1000,1000;SC0,10,0,10;PU1,1;CI2;").objects;
  ASSERT_EQ(round.circles.size(), 1u);
  EXPECT_EQ(round.circles[0].radius, 200);
  for (const char* plot : {"IN;SP1;IP0,0,1000,2000;SC0,10,0,10;PU5,5;CI2;",
                           "IN;SP1;IP0,0,1000,2000;SC0,10,0,10;PU7,5;PD;AA5,5,360;",
                           "IN;SP1;IP0,0,1000,2000;SC0,10,0,10;PU7,5;PD;AR-2,0,360;",
                           "IN;SP1;IP1000,0,0,2000;SC0,10,0,10;PU7,5;PD;AA5,5,360;"}) {  // x mirrored
    SCOPED_TRACE(plot);
    const ObjectFile file = run_on_text(plot).objects;
    EXPECT_TRUE(file.circles.empty());
    ASSERT_GT(file.lines.size(), 20u);
    // Around (500, 1000), 200 units across x and 400 along y.
    EXPECT_NEAR(file.header.xMin, 300, 2);
    EXPECT_NEAR(file.header.xMax, 700, 2);
    EXPECT_NEAR(file.header.yMin, 600, 2);
    EXPECT_NEAR(file.header.yMax, 1400, 2);
  }
}

TEST(Rotation, TurnsTheSystemOnThePage) {
  const LinesCase cases[] = {
      {"RO90", "RO90;PU100,200;PD300,200;", "(11680,100)-(11680,300)/0"},
      {"RO180", "RO180;PU100,200;PD300,200;", "(11780,8200)-(11580,8200)/0"},
      {"RO270", "RO270;PU100,200;PD300,200;", "(200,8300)-(200,8100)/0"},
      {"RO; turns back", "RO90;RO;PU100,200;PD300,200;", "(100,200)-(300,200)/0"},
      {"other angles are refused", "RO45;PU100,200;PD300,200;", "(100,200)-(300,200)/0"},
      {"the page comes from PS", "PS2000,1000;RO90;PU0,0;PD100,0;", "(2000,0)-(2000,100)/0"},
      // The pen keeps its place on the page through the turn.
      {"the pen stays", "PU100,200;RO90;PD0,0;", "(100,200)-(11880,0)/0"},
      // IP; after the turn puts P1 and P2 on the turned page's corners.
      {"P1 and P2 turn", "RO90;IP;SC0,10,0,10;PU0,0;PD10,10;", "(10603,521)-(603,7721)/0"},
      {"with PS they sit on the page's corners", "PS2000,1000;RO90;IP;SC0,10,0,10;PU0,0;PD10,10;",
       "(2000,0)-(0,1000)/0"},
  };
  expect_lines(cases, std::size(cases));
}

TEST(Rotation, LabelsAndWedgesTurnWithIt) {
  const ObjectFile file = run_on_text("IN;SP1;PD0,0;RO90;PU100,200;LBx\x03;DI1,1;LBy\x03;WG50,10,90;").objects;
  ASSERT_EQ(file.labels.size(), 2u);
  EXPECT_EQ(file.labels[0].direction, 900);
  EXPECT_EQ(file.labels[0].x, 11680);
  EXPECT_EQ(file.labels[0].y, 100);
  EXPECT_EQ(file.labels[1].direction, 1350);
  ASSERT_EQ(file.wedges.size(), 1u);
  EXPECT_EQ(file.wedges[0].startAngle, 100);
  EXPECT_EQ(file.wedges[0].endAngle, 190);
}

TEST(SoftClip, CutsWhatCrossesTheWindow) {
  const LinesCase cases[] = {
      {"a line is cut", "IW0,0,100,100;PU50,50;PD150,50;", "(50,50)-(100,50)/0"},
      {"a line outside is dropped", "IW0,0,100,100;PU200,200;PD300,300;PD50,50;", "(100,100)-(50,50)/0"},
      {"the corners may come in any order", "IW100,100,0,0;PU50,50;PD150,50;", "(50,50)-(100,50)/0"},
      {"IW; ends clipping", "IW0,0,100,100;PU50,50;PD150,50;IW;PD200,50;", "(50,50)-(100,50)/0 (150,50)-(200,50)/0"},
      {"in user units", "IP0,0,1000,1000;SC0,10,0,10;IW0,0,5,5;PU0,0;PD10,0;", "(0,0)-(500,0)/0"},
      {"the window turns with the system", "IW0,0,100,100;RO90;PU50,50;PD150,50;", "(11830,50)-(11830,100)/0"},
      {"an outline rectangle keeps its edges inside", "IW0,0,100,100;PU50,50;EA150,150;",
       "(50,50)-(100,50)/0 (50,100)-(50,50)/0"},
      {"arcs are cut", "IW0,0,1000,50;PU0,0;PD;AA100,0,-90;", "(0,0)-(0,0)/0 (0,0)-(1,19)/0 (1,19)-(7,38)/0 (7,38)-(13,50)/0"},
  };
  expect_lines(cases, std::size(cases));
}

// With PS the page is the hard-clip limits: nothing beyond it is drawn or
// counts in the extents, and IW; and IN put the window back on it. The x
// axis runs along the page's longer side. Without PS nothing is clipped.
TEST(SoftClip, ThePageOfPsClips) {
  const LinesCase cases[] = {
      {"PS clips", "PS4000,3000;PU0,0;PD5000,0;", "(0,0)-(4000,0)/0"},
      {"IW; is the page again", "PS4000,3000;IW0,0,100,100;IW;PU0,0;PD5000,0;", "(0,0)-(4000,0)/0"},
      {"IN keeps the page", "PS4000,3000;IN;PU0,0;PD5000,0;", "(0,0)-(4000,0)/0"},
      {"a window reaches no further", "PS4000,3000;IW0,0,9000,9000;PU0,0;PD5000,0;", "(0,0)-(4000,0)/0"},
      {"length and width either way round", "PS3000,4000;PU0,0;PD5000,0;", "(0,0)-(4000,0)/0"},
      {"the page stays when the system turns", "PS4000,3000;RO90;PU0,0;PD0,5000;", "(4000,0)-(0,0)/0"},
      {"beyond the page altogether", "PS4000,3000;PU19800,19800;PD20200,19800;PU0,0;PD1,1;", "(0,0)-(1,1)/0"},
      {"without PS nothing clips", "IW;PU0,0;PD20000,0;", "(0,0)-(20000,0)/0"},
  };
  expect_lines(cases, std::size(cases));
  // The hp2xx test plot iw.hp: a box 20000 units out does not stretch the extents.
  const ObjectFile file = run_on_text("PS 11840 8100\nIP 0 0 11440 7700\nIW\nSC -5720 5720 -3850 3850\nSP3\n"
                                      "PUPA-5200 -3800\nPDPA5200 -3800\nPDPA5200 3800\nSP6\nPUPA19800 19800\n"
                                      "PDPA20200 19800\nPDPA20200 20200\nSP0\n").objects;
  EXPECT_EQ(file.lines.size(), 2u);
  EXPECT_EQ(file.header.xMax, 10920);
  EXPECT_EQ(file.header.yMax, 7650);
  const ObjectFile labels = run_on_text("PS4000,3000;PU100,100;LBin\x03PU5000,100;LBout\x03").objects;
  ASSERT_EQ(labels.labels.size(), 1u);
  EXPECT_STREQ(labels.labels[0].text, "in");
}

TEST(SoftClip, ShapesAndLabels) {
  const ObjectFile file = run_on_text(
                              "IN;SP1;PD0,0;IW0,0,100,100;PU50,50;RA150,150;PU20,20;CI10;PU100,50;CI20;"
                              "PU10,10;WG5,0,90;PU90,50;EW20,0,90;LBin\x03;PU150,50;LBout\x03;")
                              .objects;
  ASSERT_EQ(file.rects.size(), 1u);  // a filled rectangle is cut to the window
  EXPECT_EQ(file.rects[0].x1, 50);
  EXPECT_EQ(file.rects[0].y1, 100);
  EXPECT_EQ(file.rects[0].x2, 100);
  EXPECT_EQ(file.rects[0].y2, 50);
  ASSERT_EQ(file.circles.size(), 1u);  // the one inside; the other becomes chords
  EXPECT_EQ(file.circles[0].x, 20);
  ASSERT_EQ(file.wedges.size(), 1u);
  EXPECT_GT(file.lines.size(), 10u);
  for (const LineRecord& line : file.lines) {
    EXPECT_LE(line.x1, 100);
    EXPECT_LE(line.x2, 100);
  }
  ASSERT_EQ(file.labels.size(), 1u);  // a label whose point is outside is dropped
  EXPECT_STREQ(file.labels[0].text, "in");
}

TEST(SoftClip, PolygonsAreFilledInsideAndEdgedOnlyThere) {
  const std::string square = "PU0,0;PM0;PD200,0,200,200,0,200,0,0;PM2;";
  // Filled: one run whose outline runs along the window where the square
  // leaves it, so that exactly the window is filled.
  const ObjectFile filled = run_on_text("IN;SP1;IW0,0,100,100;" + square + "FP;").objects;
  ASSERT_FALSE(filled.lines.empty());
  for (const LineRecord& line : filled.lines) {
    EXPECT_GE(line.prefix.lineType == 0 || line.prefix.lineType == kPolygonFilled, true);
    EXPECT_LE(line.x1, 100);
    EXPECT_LE(line.y1, 100);
  }
  EXPECT_EQ(filled.header.xMax, 100);
  EXPECT_EQ(filled.header.yMax, 100);
  // Edged: only the two edges inside, as lines. (EP also makes the first
  // edge, which PM0 marked, a run of its own.)
  const ObjectFile edged = run_on_text("IN;SP1;IW0,0,100,100;" + square + "EP;").objects;
  EXPECT_EQ(lines_text(edged), "(0,0)-(100,0)/64 (100,0)-(0,0)/0 (0,100)-(0,0)/0");
}

TEST(Resets, InAndDfResetWhatTheLanguageSays) {
  const LinesCase cases[] = {
      {"IN: scaling, window, rotation, pen, mode and line type",
       "IP0,0,1000,1000;SC0,10,0,10;IW0,0,5,5;RO90;LT2;PR;PD;IN;PA50,50;PD100,100;", "(50,50)-(100,100)/0"},
      {"IN puts P1 and P2 back", "IP0,0,1000,1000;IN;SC0,10,0,10;PU0,0;PD10,10;", "(603,521)-(10603,7721)/0"},
      {"DF keeps P1 and P2", "IP0,0,1000,1000;DF;SC0,10,0,10;PU0,0;PD10,10;", "(0,0)-(1000,1000)/0"},
      {"DF keeps the rotation", "RO90;DF;PU0,0;PD100,0;", "(11880,0)-(11880,100)/0"},
      {"DF ends scaling and the window", "IP0,0,1000,1000;SC0,10,0,10;IW0,0,5,5;DF;PA50,50;PD500,50;",
       "(50,50)-(500,50)/0"},
  };
  expect_lines(cases, std::size(cases));
}

// With option 2 the scaling points enter the extents; P2 follows P1 when
// only P1 is given.
TEST(ScalingPoints, EnterTheExtentsWithOptionTwo) {
  const ObjectHeader silent = run_on_text("IN;IP100,100;PU50,50;PD60,60;", 0).objects.header;
  EXPECT_EQ(silent.xMin, 50);
  EXPECT_EQ(silent.xMax, 60);
  const ObjectHeader withPoints = run_on_text("IN;IP100,100;PU50,50;PD60,60;", 2).objects.header;
  EXPECT_EQ(withPoints.xMin, 50);
  EXPECT_EQ(withPoints.xMax, 10100);  // P2 keeps its distance from P1
  EXPECT_EQ(withPoints.yMax, 7300);
  const ObjectHeader both = run_on_text("IN;IP100,100,300,400;SC0,10,0,10;PA1,1;PD2,2;", 2).objects.header;
  EXPECT_EQ(both.xMin, 100);
  EXPECT_EQ(both.xMax, 300);
  EXPECT_EQ(both.yMax, 400);
}

}  // namespace
}  // namespace nyplot
