// Labels, character sizes, direction, origin and CP, and the label file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::run_on_text;

const std::string kStart = "IN;PD0,0;PU10,20;";

struct Placed {
  std::string text;
  int x, y, origin;
  bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* out) {
  *out << '"' << p.text << "\" " << p.x << ',' << p.y << " LO" << p.origin;
}

LabelRecord only_label(const std::string& plot) {
  const ObjectFile file = run_on_text(kStart + plot).objects;
  EXPECT_EQ(file.labels.size(), 1u);
  return file.labels.empty() ? LabelRecord{} : file.labels.back();
}

TEST(Labels, SizesFollowTheCharacterCommands) {
  struct Case {
    std::string commands;
    int width, height;
  };
  // Relative sizes are per cent of P2 - P1, by default 10000 by 7200 units
  // (25 by 18 cm).
  const Case cases[] = {
      {"", 157, 188},
      {"SI0.2,0.3;", 111, 151},  // float sizes: 0.2 cm times 550 is a hair above 110
      {"SI;", 61, 55},
      {"SI0,1;", 61, 500},
      {"SC0,1000,0,1000;SI1,2;", 550, 1000},  // centimetres on paper, whatever the scaling
      {"IP0,0,1000,1000;", 157, 188},          // new scaling points leave absolute sizes alone
      {"SR2,4;", 275, 361},                    // 0.5 cm of 25, 0.72 cm of 18 (a float above)
      {"SC0,100,0,200;SR2,4;", 275, 361},      // the scaling does not matter
      {"SR;", 104, 136},                       // 0.75 % and 1.5 %
      {"SR1,0;", 138, 55},                     // a size of 0 becomes 0.11 cm
      {"SR2,4;IP0,0,4000,2000;", 111, 101},    // relative sizes follow P1 and P2
      {"SR2,4;SI;IP0,0,4000,2000;", 61, 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    const LabelRecord label = only_label(c.commands + "LBx\x03");
    EXPECT_EQ(label.charWidth, c.width);
    EXPECT_EQ(label.charHeight, c.height);
  }
}

TEST(Labels, DirectionFromRunAndRise) {
  struct Case {
    const char* command;
    int direction;
  };
  // The angle of the vector (run, rise), whatever its length.
  const Case cases[] = {
      {"DI0,1;", 900},          {"DI0,-10;", 2700},        {"DI-1,0;", 1800},
      {"DI0.7071,0.7071;", 450}, {"DI1,1;", 450},          {"DI-0.7071,-0.7071;", -1350},
      {"DI0,5;", 900},          {"DI100,0;", 0},           {"DI1,2;", 634},
      {"DI-3,1;", 1616},        {"DI2,-1;", -266},
      {"DI;", 300},             {"DI0,0;", 300},           // no vector: left unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // DI0.866,0.5 first sets 300 (acos of 0.866, truncated).
    EXPECT_EQ(only_label(std::string("DI0.866,0.5;") + c.command + "LBx\x03").direction, c.direction);
  }
}

TEST(Labels, TextPositionAndTerminators) {
  struct Case {
    std::string plot;
    std::string text;
  };
  const Case cases[] = {
      {"LBHello\x03;", "Hello"},
      {"DT*;LBstar*PU;", "star"},
      {"DT*;DT;LBabc;\x03", "abc;"},  // DT; puts ETX back
      {"DT*,0;LBstar*PU;", "star*"},  // mode 0 prints the terminator
      {"DT*,1;LBstar*PU;", "star"},
      {"DT*,0;DF;PU10,20;LBabc\x03", "abc"},  // DF (and IN) put ETX back, not printed
      {"LBa\x07\x7F\fb\x03", "ab"},   // control codes that do nothing
      {"LB" + std::string(300, 'x') + "\x03", std::string(255, 'x')},
      {"LB" + std::string(30000, 'y') + "\x03", std::string(255, 'y')},
      {std::string("LBnul\0text\x03", 11), "nultext"},  // a NUL shows nothing and ends nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plot.substr(0, 20));
    const LabelRecord label = only_label(c.plot);
    EXPECT_EQ(std::string(label.text), c.text);
    EXPECT_EQ(label.x, 10);
    EXPECT_EQ(label.y, 20);
  }
}

// Control codes that are no label controls are characters of the label:
// they end neither the label nor the file, and the labels after them stay.
// TD1 prints every code as a character; TD0, TD; and IN let them act again.
TEST(Labels, ControlCodesAndTransparentData) {
  struct Case {
    std::string name;
    std::string plot;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"NUL", std::string("LBA\0B\x03LBC\x03", 10), {"AB", "C"}},
      {"Ctrl-Z", "LBA\x1A" "B\x03LBC\x03", {"AB", "C"}},
      {"escape and others", "LBA\x1B\x01\x1F" "B\x03LBC\x03", {"AB", "C"}},
      {"transparent", "TD1;LBa\rb\n\x01\x0E" "c\x03LBd\x03", {"a\rb\n\x01\x0E" "c", "d"}},
      {"transparent shows a blank for what the set leaves out", "CS277;TD1;LBa\x85" "b\x03", {"a b"}},
      {"TD0", "TD1;TD0;LBa\r\nb\x03", {"a", "b"}},
      {"TD;", "TD1;TD;LBa\r\nb\x03", {"a", "b"}},
      {"IN", "TD1;IN;PU10,20;LBa\r\nb\x03", {"a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectFile file = run_on_text(kStart + c.plot).objects;
    std::vector<std::string> texts;
    for (const LabelRecord& label : file.labels) texts.push_back(label.text);
    EXPECT_EQ(texts, c.texts);
  }
}

// BL keeps a label, PB prints it at the pen in the label settings of then.
TEST(Labels, BufferedLabelsPrintAtThePen) {
  struct Case {
    std::string name;
    std::string plot;
    std::vector<Placed> records;
  };
  const Case cases[] = {
      {"kept, not drawn", "BLsaved\x03", {}},
      {"printed where the pen is then", "BLsaved\x03PU100,200;PB;PU300,400;PB;",
       {{"saved", 100, 200, 1}, {"saved", 300, 400, 1}}},
      {"in the origin of then", "BLa\rb\x03LO14;PU100,200;PB;", {{"a", 100, 200, 14}, {"b", 100, 200, 14}}},
      {"the next BL replaces it", "BLa\x03" "BLb\x03PB;", {{"b", 10, 20, 1}}},
      {"nothing kept, nothing printed", "PB;", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Placed> records;
    for (const LabelRecord& l : run_on_text(kStart + c.plot).objects.labels) records.push_back({l.text, l.x, l.y, l.origin});
    EXPECT_EQ(records, c.records);
  }
  const ObjectFile sized = run_on_text(kStart + "BLx\x03SI0.5,0.5;PB;").objects;
  ASSERT_EQ(sized.labels.size(), 1u);
  EXPECT_EQ(sized.labels[0].charWidth, 275);
}

TEST(Labels, PrefixOriginAndExtents) {
  const ObjectFile file = run_on_text("IN;SP3;LT2;TR1;PW0.5;LO5;PU10,20;PD0,0;PU-300,900;LBa\x03LBb\x03").objects;
  ASSERT_EQ(file.labels.size(), 2u);
  const LabelRecord& label = file.labels[0];
  EXPECT_EQ(label.prefix.pen, 3);
  EXPECT_EQ(label.prefix.lineType, 2);
  EXPECT_EQ(label.prefix.fill, 0);
  EXPECT_EQ(label.prefix.transparency, 1);
  EXPECT_EQ(label.prefix.width, 50);
  EXPECT_EQ(label.origin, 5);
  // A centred label leaves the pen where it was.
  EXPECT_EQ(file.labels[1].x, -300);
  EXPECT_EQ(file.labels[1].y, 900);
  // Origin 5 centres the character of 114 by 150 on the reference point.
  EXPECT_EQ(file.header.xMin, -300 - 57);
  EXPECT_EQ(file.header.yMax, 900 + 75);
}

TEST(Labels, LabelAtTheEndOfTheFileIsDropped) {
  EXPECT_TRUE(run_on_text(kStart + "LBunterminated").objects.labels.empty());
}

// A cell is 1.5 x 0.285 cm = 171 units wide, a line 2 x 0.375 cm = 300
// units high: the plotter's character cell.
TEST(CharacterPlot, MovesByCells) {
  struct Case {
    const char* command;
    int x, y;
  };
  const Case cases[] = {
      {"CP;", 1000, 700},  // carriage return and line feed
      {"CP2,1;", 1342, 1300},
      {"CP-1,-2;", 829, 400},
      {"CP0,0;", 1000, 1000},
      {"CP0.5,0;", 1085, 1000},
      {"DI0,1;CP1,1;", 700, 1171},  // along the label direction, lines to its left
      {"SI0.5,1;CP1,-1;", 1300, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const ObjectFile file = run_on_text(std::string("IN;PU1000,1000;") + c.command + "PD;PD0,0;").objects;
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(file.lines[0].x1, c.x);
    EXPECT_EQ(file.lines[0].y1, c.y);
  }
}

TEST(LabelFile, OneLinePerLabelWithCrLf) {
  struct Case {
    std::string plot;
    std::string file;
  };
  const Case cases[] = {
      {"LBone\x03LB\x03LBthree\x03", "one\r\n\r\nthree\r\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto result = run_on_text(kStart + c.plot, 0, RunOutput::Labels);
    ASSERT_FALSE(result.returnedName.empty());
    EXPECT_EQ(result.labelText, c.file);
  }
}


// The default cell: 1.5 x 0.285 cm = 171 units along, lines 2 x 0.375 cm
// = 300 apart, characters 150 high.
TEST(LabelLayout, LinesAndThePenAfterTheLabel) {
  struct Case {
    std::string name;
    std::string plot;  // after PU1000,1000
    std::vector<Placed> records;
    int penX, penY;
  };
  const Case cases[] = {
      {"carriage return and line feed", "LBab\r\ncd\x03", {{"ab", 1000, 1000, 1}, {"cd", 1000, 700, 1}}, 1342, 700},
      {"line feed alone keeps the column", "LBab\ncd\x03", {{"ab", 1000, 1000, 1}, {"cd", 1342, 700, 1}}, 1684, 700},
      {"carriage return alone writes over", "LBab\rcd\x03", {{"ab", 1000, 1000, 1}, {"cd", 1000, 1000, 1}}, 1342, 1000},
      {"a label goes on after the last", "LBabc\x03LBdef\x03",
       {{"abc", 1000, 1000, 1}, {"def", 1513, 1000, 1}}, 2026, 1000},
      {"and returns to where the first began", "LBab\x03LB\rcd\x03",
       {{"ab", 1000, 1000, 1}, {"cd", 1000, 1000, 1}}, 1342, 1000},
      {"backspace writes over the last character", "LBab\bc\x03",
       {{"a", 1000, 1000, 1}, {"b", 1171, 1000, 1}, {"c", 1171, 1000, 1}}, 1342, 1000},
      {"horizontal tab goes half a cell back", "LBab\tc\x03",
       {{"a", 1000, 1000, 1}, {"b", 1171, 1000, 1}, {"c", 1256, 1000, 1}}, 1427, 1000},
      {"lines follow the direction", "DI0,1;LBab\r\ncd\x03",
       {{"ab", 1000, 1000, 1}, {"cd", 1300, 1000, 1}}, 1300, 1342},
      // Down the page each character takes a line; the label origin puts
      // the column's box on the point, and only the top row lets the next
      // label go on below.
      {"path down", "DV1;LBab\x03", {{"a", 1000, 1300, 1}, {"b", 1000, 1000, 1}}, 1000, 1000},
      {"path down from the top", "DV1;LO3;LBab\x03", {{"a", 1000, 850, 1}, {"b", 1000, 550, 1}}, 1000, 400},
      {"path left", "DV2;LBab\x03", {{"a", 1171, 1000, 1}, {"b", 1000, 1000, 1}}, 1000, 1000},
      {"path up", "DV3;LBab\x03", {{"a", 1000, 1000, 1}, {"b", 1000, 1300, 1}}, 1000, 1600},
      {"reverse line feed", "DV0,1;LBa\r\nb\x03", {{"a", 1000, 1000, 1}, {"b", 1000, 1300, 1}}, 1171, 1300},
      {"extra space between characters", "ES0.5;LBab\x03", {{"a", 1000, 1000, 1}, {"b", 1256, 1000, 1}}, 1513, 1000},
      {"extra space between lines", "ES0,1;LBa\r\nb\x03", {{"a", 1000, 1000, 1}, {"b", 1000, 400, 1}}, 1171, 400},
      // Character by character the label origin places the characters as
      // it places a line of one record: from the first one's left edge to
      // the last one's right (114 on), without the space after it.
      {"centred character by character", "ES0.5;LO5;LBab\x03", {{"a", 814, 925, 1}, {"b", 1071, 925, 1}}, 1000, 1000},
      {"off the point character by character", "ES0.5;LO11;LBab\x03",
       {{"a", 1057, 1075, 1}, {"b", 1313, 1075, 1}}, 1513, 1000},
      {"centred labels keep the pen", "LO5;LBab\x03LBcd\x03",
       {{"ab", 1000, 1000, 5}, {"cd", 1000, 1000, 5}}, 1000, 1000},
      {"left-aligned origins go on", "LO3;LBab\x03", {{"ab", 1000, 1000, 3}}, 1342, 1000},
      {"right-aligned origins keep the pen", "LO7;LBab\x03", {{"ab", 1000, 1000, 7}}, 1000, 1000},
      // The manuals' examples: line feeds take the carriage return point
      // with them, and CP; is one more line at that margin.
      {"CP; returns to the margin under the last line", "LBBELOW THE LINE\r\n\r\nWITH A NEAT\x03" "CP;LBMARGIN\x03",
       {{"BELOW THE LINE", 1000, 1000, 1}, {"WITH A NEAT", 1000, 400, 1}, {"MARGIN", 1000, 100, 1}}, 2026, 100},
      {"CP lines take the margin along", "LBab\x03" "CP1,-1;LB\rcd\x03",
       {{"ab", 1000, 1000, 1}, {"cd", 1000, 700, 1}}, 1342, 700},
      {"a line feed then a carriage return start the next line", "LBab\n\r\x03LBcd\x03",
       {{"ab", 1000, 1000, 1}, {"cd", 1000, 700, 1}}, 1342, 700},
      {"down the page that is the next column to the left", "DV1;LBab\n\r\x03LBcd\x03",
       {{"a", 1000, 1300, 1}, {"b", 1000, 1000, 1}, {"c", 829, 1300, 1}, {"d", 829, 1000, 1}}, 829, 1000},
      {"a move starts a new label", "LBab\x03PU1000,500;LB\rcd\x03",
       {{"ab", 1000, 1000, 1}, {"cd", 1000, 500, 1}}, 1342, 500},
      {"a new direction too", "LBab\x03" "DI1,0;LB\rcd\x03", {{"ab", 1000, 1000, 1}, {"cd", 1342, 1000, 1}}, 1684, 1000},
      // The rotated system turns the lines with it: 11880 is the page's width.
      {"rotated", "RO90;PU1000,1000;LBab\r\ncd\x03", {{"ab", 10880, 1000, 1}, {"cd", 11180, 1000, 1}}, 11180, 1342},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectFile file = run_on_text("IN;PU1000,1000;" + c.plot + "PD;PR0,-10;").objects;
    std::vector<Placed> records;
    for (const LabelRecord& l : file.labels) records.push_back({l.text, l.x, l.y, l.origin});
    EXPECT_EQ(records, c.records);
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(file.lines[0].x1, c.penX);
    EXPECT_EQ(file.lines[0].y1, c.penY);
  }
}

TEST(LabelLayout, ALongTextIsCutInItsRecordButNotOnPaper) {
  const ObjectFile file = run_on_text("IN;PU1000,1000;LB" + std::string(300, 'x') + "\x03LBy\x03").objects;
  ASSERT_EQ(file.labels.size(), 2u);
  EXPECT_EQ(std::string(file.labels[0].text).size(), 255u);
  EXPECT_EQ(file.labels[1].x, 1000 + 300 * 171);
}

TEST(LabelLayout, SlantAndRelativeDirection) {
  struct Case {
    std::string commands;
    int slant;  // the fill byte as a signed byte
    int direction;
  };
  // DR is per cent of P2 - P1, by default 10000 by 7200 units: DR1,1 is the
  // vector (100, 72), 35.76 degrees.
  const Case cases[] = {
      {"", 0, 0},
      {"SL0.4;", 22, 0},   // atan 0.4 = 21.8 degrees
      {"SL-1;", -45, 0},
      {"SL1000;", 89, 0},
      {"SL1;SL;", 0, 0},
      {"SL1;IN;", 0, 0},
      {"DR1,1;", 0, 358},
      {"DR1,1;IP0,0,1000,1000;", 0, 450},  // the direction follows P1 and P2
      {"DR1,1;DI1,0;IP0,0,1000,1000;", 0, 0},
      {"DR-1,0;", 0, 1800},
      {"DI0,1;DR;", 0, 0},
      {"DI0,1;DR0,0;", 0, 900},  // no vector: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    const LabelRecord label = only_label(c.commands + "PU10,20;LBx\x03");
    EXPECT_EQ(static_cast<int8_t>(label.prefix.fill), c.slant);
    EXPECT_EQ(label.direction, c.direction);
  }
}

TEST(LabelFile, OneLinePerLineOfText) {
  struct Case {
    std::string plot;
    std::string file;
  };
  const Case cases[] = {
      {"LBab\r\ncd\x03", "ab\r\ncd\r\n"},
      {"DV1;LBab\x03LBcd\x03", "ab\r\ncd\r\n"},  // laid out by character, written by line
      {"LBab\bc\x03LBx\x03", "abc\r\nx\r\n"},
      {"LB\r\n\x03", "\r\n"},
      // A long text keeps its whole length here, though its record holds 255.
      {"LB" + std::string(300, 'x') + "\x03LBy\x03", std::string(300, 'x') + "\r\ny\r\n"},
      {"LB" + std::string(19000, 'z') + "\x03", std::string(19000, 'z') + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(run_on_text(kStart + c.plot, 0, RunOutput::Labels).labelText, c.file);
  }
}

}  // namespace
}  // namespace nyplot
