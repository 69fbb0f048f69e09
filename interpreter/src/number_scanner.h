// The one number reader behind every parameter, written once for any source
// of characters: the text of a command in the command buffer, or the plot
// stream itself for the coordinate commands, whose pairs are read as they
// come without a length limit. Each character is looked at once; plain
// integers, by far the most common coordinates, are valued on the way.
#ifndef NYPLOT_NUMBER_SCANNER_H
#define NYPLOT_NUMBER_SCANNER_H

#include <cstdint>

namespace nyplot {

// Numbers longer than this keep their first characters; the rest is read
// past so that it cannot turn into a number of its own.
constexpr int kMaxNumberLength = 19;

// The characters of one number: digits, '-' and '.'.
struct CollectedNumber {
  char text[kMaxNumberLength + 1];
  int length = 0;
  bool anyDigit = false;  // also among the characters beyond the kept ones
  // Set while the number is [-]digits with at most 9 digits: its value.
  bool plainInteger = true;
  bool negative = false;
  int32_t integerValue = 0;
};

// The longest decimal prefix of the collected text as a 32-bit float (0
// when it has none), as a C library's atof into a float would give it.
float collected_as_float(const CollectedNumber& number);
// The collected text as a decimal integer, saturated to 32 bits.
int32_t collected_as_integer(const CollectedNumber& number);

inline bool is_digit_char(int c) { return c >= '0' && c <= '9'; }

// A Source offers int peek() (the next character, negative at the end) and
// void advance() (past it).
template <class Source>
void skip_number_separators(Source& source) {
  for (int c = source.peek(); c == ' ' || c == ',' || c == '+'; c = source.peek()) source.advance();
}

// Collects digits, '-' and '.'; with `stopAtSecondPoint` a second '.'
// belongs to the next number.
template <class Source>
CollectedNumber collect_number(Source& source, bool stopAtSecondPoint) {
  CollectedNumber number;
  bool seenPoint = false;
  int digits = 0;
  for (int c = source.peek();; c = source.peek()) {
    if (is_digit_char(c)) {
      number.anyDigit = true;
      if (number.plainInteger) {
        if (++digits > 9)
          number.plainInteger = false;
        else
          number.integerValue = number.integerValue * 10 + (c - '0');
      }
    } else if (c == '.') {
      if (seenPoint && stopAtSecondPoint) break;
      seenPoint = true;
      number.plainInteger = false;
    } else if (c == '-') {
      if (number.length == 0)
        number.negative = true;
      else
        number.plainInteger = false;
    } else {
      break;
    }
    if (number.length < kMaxNumberLength) number.text[number.length++] = static_cast<char>(c);
    source.advance();
  }
  number.text[number.length] = '\0';
  if (digits == 0) number.plainInteger = false;
  return number;
}

// read_number on any source: separators skipped, the number collected and
// valued; a second point starts the next number, there is no exponent.
template <class Source>
float scan_number(Source& source, bool* anyDigit = nullptr) {
  skip_number_separators(source);
  const CollectedNumber number = collect_number(source, true);
  if (anyDigit != nullptr && number.anyDigit) *anyDigit = true;
  if (number.plainInteger) return static_cast<float>(number.negative ? -number.integerValue : number.integerValue);
  return collected_as_float(number);
}

template <class Source>
int32_t scan_integer(Source& source) {
  skip_number_separators(source);
  return collected_as_integer(collect_number(source, false));
}

// A command's parameter text in the command buffer, NUL-terminated.
struct TextSource {
  const char* cursor;
  int peek() const { return static_cast<unsigned char>(*cursor); }
  void advance() { ++cursor; }
};

}  // namespace nyplot

#endif
