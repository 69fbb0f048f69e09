// SM: a symbol character centred on every point the pen moves to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::run_on_text;

struct Symbol {
  std::string text;
  int x, y;
  bool operator==(const Symbol&) const = default;
};

std::vector<Symbol> labels_of(const ObjectFile& file) {
  std::vector<Symbol> result;
  for (const LabelRecord& l : file.labels) result.push_back({l.text, l.x, l.y});
  return result;
}

TEST(SymbolMode, EveryPointOfTheCoordinateCommandsGetsTheSymbol) {
  struct Case {
    std::string name;
    std::string plot;
    std::vector<Symbol> symbols;
    std::size_t lines;
  };
  const Case cases[] = {
      {"pen up and down", "SM*;PU100,100;PD200,100,300,100;", {{"*", 100, 100}, {"*", 200, 100}, {"*", 300, 100}}, 2},
      {"relative", "SM+;PU100,100;PR50,0;PD0,50;", {{"+", 100, 100}, {"+", 150, 100}, {"+", 150, 150}}, 1},
      {"encoded", "SMx;PU100,100;PE<=\xBF\xBF\xBF\xBF;", {{"x", 100, 100}, {"x", 0, 0}, {"x", 0, 0}}, 1},
      {"SM; ends it", "SM*;PU100,100;SM;PD200,100;", {{"*", 100, 100}}, 1},
      {"a letter needs no separator", "SMAPU100,100;", {{"A", 100, 100}}, 0},
      {"a quote is a symbol too", "SM\"PU100,100;", {{"\"", 100, 100}}, 0},
      {"IN ends it", "SM*;IN;PU100,100;", {}, 0},
      {"not in polygon mode", "SM*;PU100,100;PM0;PD200,100;PM2;EP;", {{"*", 100, 100}}, 2},
      {"not at a move without a point", "SM*;PU100,100;PD;PU;", {{"*", 100, 100}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectFile file = run_on_text("IN;" + c.plot).objects;
    EXPECT_EQ(labels_of(file), c.symbols);
    EXPECT_EQ(file.lines.size(), c.lines);
  }
}

TEST(SymbolMode, SymbolsAreCentredInTheLabelSettingsAndLeaveThePen) {
  const ObjectFile file = run_on_text("IN;SI0.2,0.3;DI0,1;SL1;SMo;PU100,100;SM;LBtext\x03").objects;
  ASSERT_EQ(file.labels.size(), 2u);
  const LabelRecord& symbol = file.labels[0];
  EXPECT_EQ(symbol.origin, 5);
  EXPECT_EQ(symbol.direction, 900);
  EXPECT_EQ(symbol.charWidth, 111);
  EXPECT_EQ(symbol.prefix.fill, 45);  // the slant
  // The label that follows starts on the point, not beside the symbol.
  EXPECT_EQ(file.labels[1].x, 100);
  EXPECT_EQ(file.labels[1].y, 100);
}

TEST(SymbolMode, SymbolsAreNoTextOfTheLabelFile) {
  const auto result = run_on_text("IN;SM*;PU100,100;PU200,200;LBtext\x03", 0, RunOutput::Labels);
  EXPECT_EQ(result.labelText, "text\r\n");
}

}  // namespace
}  // namespace nyplot
