#include "command_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_runner.h"

namespace nyplot {
namespace {

constexpr const char* kNone = "<none>";

struct ReadResult {
  std::vector<std::string> commands;
  char terminator;
};

// Every command read from `input` up to the end of the file.
ReadResult read_all(const std::string& input, std::size_t limit = 50) {
  const testing::TempPlot plot(input);
  PlotStream in;
  EXPECT_EQ(in.open(plot.path()), 0);
  std::vector<char> buffer(kCommandBufferSize);
  char terminator = kDefaultLabelTerminator;
  CommandReader reader{in, buffer.data(), terminator, 0};
  ReadResult result;
  while (!in.at_end() && result.commands.size() < limit) {
    const char* command = read_command(reader);
    result.commands.push_back(command ? std::string(command) : kNone);
  }
  // At the end of the file the reader makes one last read of the end itself.
  if (!result.commands.empty() && result.commands.back() == "\xFF\xFF") result.commands.pop_back();
  result.terminator = terminator;
  return result;
}

TEST(ReadCommand, CutsTheStreamIntoCommands) {
  struct Case {
    std::string input;
    std::vector<std::string> commands;
  };
  const Case cases[] = {
      {"SC10,20PW30,40;", {"SC10,20", "PW30,40;"}},
      {"SC10,20,PW30,40;", {"SC10,20", "PW30,40;"}},   // the comma before P goes
      {"SC10,20,SP2;", {"SC10,20", "SP2;"}},            // and before any other letter
      {"SC10,20, ;SP2;", {"SC10,20;", "SP2;"}},         // a list never ends in an empty number
      {"PW;;PG;", {"PW;", kNone, "PG;"}},
      {"sc10 ,20;", {"SC10 ,20;"}},                     // mnemonics are upper-cased
      {"SC1,\r\n2;", {"SC1,2;"}},                      // line ends vanish
      // The coordinate commands and PE read their parameters themselves.
      {"PA10,20;PR;PD;PU;PE;", {"PA", "10,20;", "PR", kNone, "PD", kNone, "PU", kNone, "PE", kNone}},
      {" \n\fSP1;", {"SP1;"}},
      {"IN:SP1", {"IN:", "SP1"}},
      {"LBHello\x03;SP;", {"LBHello\x03;", "SP;"}},
      {"LBHello\x03SP;", {"LBHello\x03", "SP;"}},       // the character after ETX is pushed back
      {"LBa\r\nb\x03", {"LBa\r\nb\x03"}},            // carriage returns and line feeds stay in labels
      {"LBno end", {kNone}},                            // a label the file ends in is dropped
      {"DT*;LBabc*;", {"DT*;", "LBabc*;"}},
      {"DT*,0;LBabc*;", {"DT*,0;", "LBabc*;"}},         // the mode follows the terminator
      {"DT;LBabc;\x03", {"DT;", "LBabc;\x03"}},        // DT; puts ETX back
      {"DT\nLBabc;\x03", {"DT;", "LBabc;\x03"}},      // a line feed cannot end labels
      // BZ and BR read their pairs themselves, like PA.
      {"BZ1,2,3,4,5,6;BR;", {"BZ", "1,2,3,4,5,6;", "BR", kNone}},
      {"SC1\x1A" "PD2,2;", {"SC1"}},                    // Ctrl-Z ends the file
      // Quoted strings are passed over whole, as one blank.
      {"CO\"draw a circle: ci ra ew\";SP1;", {"CO ;", "SP1;"}},
      {"BP5,\"PD ci\",1;SP1;", {"BP5, ,1;", "SP1;"}},
      {"CO\"never closed", {"CO "}},
      {"CO a bare comment, ra ci \"; quoted\";SP1;", {"CO ", "SP1;"}},  // to its ';'
      {"CO;SP1;", {"CO", "SP1;"}},
      // SM takes the next character as its symbol, whatever it is.
      {"SM\";SP1;", {"SM\"", "SP1;"}},
      {"SM*PA1,1;", {"SM*", "PA", "1,1;"}},
      {"SMPPA1,1;", {"SMP", "PA", "1,1;"}},
      {"SM;SP1;", {"SM", "SP1;"}},
      {"SM\nSP1;", {"SM", "SP1;"}},
      // PCL escape sequences are passed over whole, the data that W and &p X
      // announce too, whatever bytes it holds.
      {"\x1B" "E\x1B%0BBPIN;", {kNone, kNone, "BP", "IN;"}},
      {"\x1B%-12345X\x1B&l1o2A" "SP1;", {kNone, kNone, "SP1;"}},
      {std::string("\x1B*b4W\x1A\r;\0SP1;", 13), {kNone, "SP1;"}},
      {"\x1B*r1b0A" "SP1;", {kNone, "SP1;"}},
      {"\x1B&p2XIN" "SP1;", {kNone, "SP1;"}},
      {"SC1,2\x1B%0ASP1;", {"SC1,2", kNone, "SP1;"}},
      {"\x1B\nSP1;", {kNone, "SP1;"}},  // a control code after ESC is the plot's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(read_all(c.input).commands, c.commands);
  }
}

TEST(ReadCommand, LabelTerminatorEndsAMnemonicToo) {
  const ReadResult result = read_all("DT#;#SC1,1;");
  EXPECT_EQ(result.terminator, '#');
  EXPECT_EQ(result.commands, (std::vector<std::string>{"DT#;", kNone, "SC1,1;"}));
}

TEST(ReadCommand, OverlongCommandKeepsItsStartAndTheNextCommandIsIntact) {
  const std::string digits(30000, '1');
  const ReadResult result = read_all("SC" + digits + ";SP2;");
  ASSERT_GE(result.commands.size(), 2u);
  EXPECT_EQ(result.commands[0].size(), kCommandBufferSize - 1);
  EXPECT_EQ(result.commands[0].substr(0, 4), "SC11");
  EXPECT_EQ(result.commands[1], "SP2;");
}

TEST(ReadCommand, OverlongCommandIsReportedOncePerCommand) {
  const testing::TempPlot plot("IN;PD1,1;LT" + std::string(30000, '1') + ";LB" + std::string(25000, 'x') + "\x03;");
  ::testing::internal::CaptureStderr();
  testing::run_on_name(plot.path(), 1);
  const std::string messages = ::testing::internal::GetCapturedStderr();
  const std::string line = "Reading commands: Buffer overflow at 18801\n";
  int reports = 0;
  for (std::size_t at = messages.find(line); at != std::string::npos; at = messages.find(line, at + 1)) ++reports;
  EXPECT_EQ(reports, 2) << messages.substr(0, 200);  // once for each of the two commands
  EXPECT_EQ(messages.find("Buffer overflow at 18802"), std::string::npos);
}

TEST(ReadCommand, OverlongLabelStillEndsAtItsTerminator) {
  const ReadResult result = read_all("LB" + std::string(30000, 'x') + "\x03;SP3;");
  ASSERT_GE(result.commands.size(), 2u);
  EXPECT_EQ(result.commands[0].size(), kCommandBufferSize - 1);
  EXPECT_EQ(result.commands[1], "SP3;");
}

}  // namespace
}  // namespace nyplot
