// PE: numbers in both modes, flags, the fraction divisor, the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::lines_text;
using testing::run_on_text;

std::string bytes(std::initializer_list<int> values) {
  std::string result;
  for (int v : values) result += static_cast<char>(v);
  return result;
}

TEST(PolylineEncoded, DecodesPairsIntoMoves) {
  struct Case {
    std::string name;
    std::string pe;
    std::string lines;
  };
  const Case cases[] = {
      // 193 is +1, 194 is -1. 201 is 10, hence +5; 202 is 11, odd, hence -5. '<' lifts the pen.
      {"pen up move", "PE<" + bytes({201, 202}) + ";PD0,0;", "(5,-5)-(0,0)/0"},
      {"two-digit number", "PE" + bytes({'G', 194, 191}) + ";", "(0,0)-(100,0)/0"},
      {"seven-bit", "PE7" + bytes({'G', 'e', '_'}) + ";", "(0,0)-(100,0)/0"},
      {"pairs are relative", "PE" + bytes({193, 193, 193, 193}) + ";", "(0,0)-(1,1)/0 (1,1)-(2,2)/0"},
      {"absolute for one pair", "PE=" + bytes({'G', 194, 'G', 194, 193, 193}) + ";",
       "(0,0)-(100,100)/0 (100,100)-(101,101)/0"},
      {"fraction divisor", "PE>" + bytes({195, 207, 199}) + ";", "(0,0)-(2,1)/0"},
      {"pen selection", "PE:" + bytes({193, 193, 193}) + ";", "(0,0)-(1,1)/0"},
      // Line breaks, blanks, DEL and the bytes 128..160 and 255 carry no data.
      {"line feed before a number", "PE" + bytes({'\n', 193, 193}) + ";", "(0,0)-(1,1)/0"},
      {"line break inside a number", "PE" + bytes({'G', '\r', '\n', 194, ' ', 191}) + ";", "(0,0)-(100,0)/0"},
      {"ignored bytes", "PE" + bytes({0x7F, 'G', 128, 160, 255, 194, 9, 191}) + ";", "(0,0)-(100,0)/0"},
      {"seven-bit after the mask", "PE7" + bytes({'G', 0x8A, 'e', 0xA0, '_'}) + ";", "(0,0)-(100,0)/0"},
      {"flags after a line break", "PE\n<" + bytes({'\n', 201, 202}) + ";PD0,0;", "(5,-5)-(0,0)/0"},
      {"seven-bit end byte", "PE7" + bytes({'`', '`', 0xBB}) + "PD0,0;", "(0,0)-(0,0)/0 (0,0)-(0,0)/0"},
      // A Ctrl-Z ends the file, inside PE as anywhere.
      {"ctrl-z ends the data", "PE" + bytes({193, 193, 193, 193, 0x1A, 193, 193}) + ";",
       "(0,0)-(1,1)/0 (1,1)-(2,2)/0"},
      // Numbers longer than eight digits: 2 * 2^48 halved and divided by 2^31.
      {"nine digits", "PE>" + bytes({253, '?', '?', '?', '?', '?', '?', '?', '?', 193, 191}) + ";",
       "(0,0)-(131072,0)/0"},
      {"nine digits, odd", "PE>" + bytes({253, '@', '?', '?', '?', '?', '?', '?', '?', 193, 191}) + ";",
       "(0,0)-(-131072,0)/0"},
      // In 7-bit mode: 2 * 2^45 halved and divided by 2^15.
      {"ten digits in seven-bit mode", "PE7>~" + std::string(9, '?') + bytes({'a', '_'}) + ";",
       "(0,0)-(1073741824,0)/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lines_text(run_on_text("IN;" + c.pe).objects), c.lines);
  }
}

// One number of PE, in either mode: 2 * |n| + sign, least significant
// digit first.
std::string encoded(int n, bool sevenBit) {
  const int bits = sevenBit ? 5 : 6;
  const int terminalBase = sevenBit ? 95 : 191;
  unsigned value = n < 0 ? 2u * static_cast<unsigned>(-n) + 1 : 2u * static_cast<unsigned>(n);
  std::string out;
  while (value >> bits != 0) {
    out += static_cast<char>(63 + (value & ((1u << bits) - 1)));
    value >>= bits;
  }
  out += static_cast<char>(terminalBase + value);
  return out;
}

// A PE command longer than the stream's buffer, its data wrapped into
// lines, draws what the same pairs given to PR draw.
TEST(PolylineEncoded, LongDataDrawsAsRelativePairs) {
  for (const bool sevenBit : {false, true}) {
    SCOPED_TRACE(sevenBit ? "seven-bit" : "eight-bit");
    std::mt19937 random(5);
    std::string pe = sevenBit ? "IN;PE7" : "IN;PE";
    std::string pr = "IN;PD;PR";
    for (int i = 0; i < 12000; ++i) {
      const int dx = static_cast<int>(random() % 20001) - 10000, dy = static_cast<int>(random() % 201) - 100;
      pe += encoded(dx, sevenBit) + encoded(dy, sevenBit);
      if (i % 20 == 19) pe += "\r\n";
      pr += (i == 0 ? "" : ",") + std::to_string(dx) + "," + std::to_string(dy);
    }
    const std::string expected = lines_text(run_on_text(pr + ";").objects);
    ASSERT_EQ(std::count(expected.begin(), expected.end(), '/'), 12000);
    EXPECT_EQ(lines_text(run_on_text(pe + ";").objects), expected);
  }
}

// Every byte from 128 up written as its two UTF-8 bytes, as a text editor
// saves a plot.
std::string as_utf8(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
      continue;
    }
    out += static_cast<char>(0xC0 | byte >> 6);
    out += static_cast<char>(0x80 | (byte & 0x3F));
  }
  return out;
}

// 8-bit data that went through UTF-8 draws as it did before: a lead byte and
// the byte after it are read as the one byte they were, once the damage
// shows (in the first 5000 bytes, or at its first mark inside PE).
TEST(PolylineEncoded, DataReencodedAsUtf8ReadsAsTheBytesItWas) {
  std::mt19937 random(7);
  std::string pe = "IN;SP1;PE";
  for (int i = 0; i < 3000; ++i) {
    // 0 as well, whose last digit 191 becomes the pair C2 BF.
    pe += encoded(static_cast<int>(random() % 401) - 200, false) + encoded(i % 50 == 0 ? 0 : 7, false);
    if (i % 100 == 99) pe += ";PE";
  }
  pe += ";";
  const std::string expected = lines_text(run_on_text(pe).objects);
  EXPECT_EQ(lines_text(run_on_text(as_utf8(pe)).objects), expected);

  // Marked only past the first 5000 bytes: the lead byte of the first mark
  // has gone as a digit of its own (the first pair, -7,1, comes out as
  // 2,1), and the pairs after it read right (2,1).
  const std::string late = "IN;SP1;PD;PU" + std::string(6000, ' ') + ";PE" + as_utf8(bytes({206, 193, 195, 193})) + ";";
  EXPECT_EQ(lines_text(run_on_text(late).objects), "(0,0)-(2,1)/0 (2,1)-(4,2)/0");

  // Real data may hold 0xC2 and 0xC3 before 0xBF: two last digits of their own.
  EXPECT_EQ(lines_text(run_on_text("IN;PE" + bytes({194, 191}) + ";").objects), "(0,0)-(-1,0)/0");
}

TEST(PolylineEncoded, PenFlagSelectsThePen) {
  // ":" and the pen number encoded as a coordinate is: 195 is 2, (67 - 63) + 64 * 7 = 452 is 226.
  const std::string plot = "IN;PW0.5,2;PE:" + bytes({195, 193, 193}) + ":" + bytes({'C', 198, 193, 193}) + ":;";
  const ObjectFile file = run_on_text(plot).objects;
  ASSERT_EQ(file.lines.size(), 2u);
  EXPECT_EQ(file.lines[0].prefix.pen, 2);
  EXPECT_EQ(file.lines[0].prefix.width, 50);
  EXPECT_EQ(file.lines[1].prefix.pen, 226);
  EXPECT_EQ(file.header.pensUsed[0], 226);
}

TEST(PolylineEncoded, FractionDivisorPersistsAcrossCommands) {
  const std::string plot = "IN;PE>" + bytes({195}) + ";PE" + bytes({207, 199}) + ";";
  EXPECT_EQ(lines_text(run_on_text(plot).objects), "(0,0)-(2,1)/0");
}

TEST(PolylineEncoded, RestoresRelativeModeAndLeavesThePenDown) {
  const std::string plot = "IN;PA;PU;PE" + bytes({193, 193}) + ";PA10,10;";
  EXPECT_EQ(lines_text(run_on_text(plot).objects), "(0,0)-(1,1)/0 (1,1)-(10,10)/0");
}

TEST(PolylineEncoded, UnterminatedAtTheEndDrawsTheCompletePairs) {
  const std::string plot = "IN;PE" + bytes({193, 193, 196});
  ::testing::internal::CaptureStderr();
  const auto result = run_on_text(plot, 1);
  const std::string messages = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(lines_text(result.objects), "(0,0)-(1,1)/0");
  EXPECT_NE(messages.find("Decode: PE not terminated correctly !!\n"), std::string::npos);
}

TEST(PolylineEncoded, EndlessDigitsDoNotBreakTheRun) {
  const std::string plot = "IN;PD1,1;PE" + std::string(100000, 'A') + bytes({194, 194}) + ";";
  EXPECT_FALSE(run_on_text(plot).returnedName.empty());
}

}  // namespace
}  // namespace nyplot
