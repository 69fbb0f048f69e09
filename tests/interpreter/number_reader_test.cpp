#include "number_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nyplot {
namespace {

// Reads numbers until the text runs out of them.
std::vector<float> numbers_in(const std::string& text) {
  std::vector<float> result;
  const char* cursor = text.c_str();
  while (*cursor != '\0' && !is_terminator(*cursor)) result.push_back(read_number(cursor));
  return result;
}

TEST(ReadNumber, SplitsTextIntoNumbers) {
  struct Case {
    const char* text;
    std::vector<float> numbers;
  };
  const Case cases[] = {
      {"10,20", {10, 20}},
      {"12.5.25", {12.5f, 0.25f}},   // a second point starts the next number
      {"1.5.5", {1.5f, 0.5f}},
      {"10-20", {10}},               // collected whole, read as its prefix
      {" +5, -7", {5, -7}},
      {"-.5", {-0.5f}},
      {"5.", {5}},
      {"-", {0}},
      {".", {0}},
      {"1234567.875", {1234567.875f}},
      {"-2147483649", {-2147483649.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numbers_in(c.text), c.numbers);
  }
}

TEST(ReadNumber, StopsAtExponentAndKeepsCursor) {
  const std::string text = "1E3";
  const char* cursor = text.c_str();
  EXPECT_EQ(read_number(cursor), 1.0f);
  EXPECT_EQ(*cursor, 'E');
  EXPECT_EQ(read_number(cursor), 0.0f);  // at a terminator nothing is read
  EXPECT_EQ(*cursor, 'E');
}

TEST(ReadNumber, OverlongNumberKeepsItsFirstDigitsAndIsReadPast) {
  const std::string text = std::string(5000, '7') + ",3;";
  const char* cursor = text.c_str();
  EXPECT_FLOAT_EQ(read_number(cursor), 7777777777777777777.0f);
  EXPECT_EQ(*cursor, ',');
  EXPECT_EQ(read_number(cursor), 3.0f);
}

TEST(ReadInteger, ReadsTheIntegerPartAndSaturates) {
  struct Case {
    const char* text;
    int32_t value;
    char stopsAt;
  };
  const Case cases[] = {
      {"2.9;", 2, ';'},
      {"1.2.3;", 1, ';'},  // no limit on points
      {"-40,5", -40, ','},
      {"", 0, '\0'},
      {"99999999999999;", INT32_MAX, ';'},
      {"-99999999999999;", INT32_MIN, ';'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const char* cursor = c.text;
    EXPECT_EQ(read_integer(cursor), c.value);
    EXPECT_EQ(*cursor, c.stopsAt);
  }
}

TEST(LeadingInteger, TakesSignAndDigitsOnly) {
  EXPECT_EQ(leading_integer("  -3;"), -3);
  EXPECT_EQ(leading_integer("+7x"), 7);
  EXPECT_EQ(leading_integer(",4"), 0);
  EXPECT_EQ(leading_integer(""), 0);
  EXPECT_EQ(leading_integer(std::string(3000, '9').c_str()), INT32_MAX);
}

TEST(Terminators, DigitsAndSeparatorsContinueEverythingElseEnds) {
  for (char c : std::string("0123456789. -+,\r\n\f")) EXPECT_FALSE(is_terminator(c)) << int{c};
  for (char c : std::string("ABPz;:\"*\t")) EXPECT_TRUE(is_terminator(c)) << int{c};
  EXPECT_TRUE(is_terminator('\0'));
  EXPECT_TRUE(is_terminator(-1));  // the end of the file
}

TEST(SkipParameters, StopsAtTheFirstTerminator) {
  const std::string text = "1,2.5.5 -3,,+4PD";
  const char* cursor = text.c_str();
  skip_parameters(cursor);
  EXPECT_STREQ(cursor, "PD");
  EXPECT_TRUE(has_no_digit(";"));
  EXPECT_FALSE(has_no_digit("a1"));
}

}  // namespace
}  // namespace nyplot
