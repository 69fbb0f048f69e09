#include "number_reader.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace nyplot {
namespace {

// Numbers longer than this keep their first characters; the rest is read
// past so that it cannot turn into a number of its own.
constexpr int kMaxNumberLength = 19;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

struct Collected {
  char text[kMaxNumberLength + 1];
  int length = 0;
};

void skip_separators(const char*& cursor) {
  while (*cursor == ' ' || *cursor == ',' || *cursor == '+') ++cursor;
}

// Collects digits, '-' and '.'; with `stopAtSecondPoint` a second '.'
// belongs to the next number.
Collected collect(const char*& cursor, bool stopAtSecondPoint) {
  Collected result;
  bool seenPoint = false;
  for (;; ++cursor) {
    const char c = *cursor;
    if (c == '.') {
      if (seenPoint && stopAtSecondPoint) break;
      seenPoint = true;
    } else if (!is_digit(c) && c != '-') {
      break;
    }
    if (result.length < kMaxNumberLength) result.text[result.length++] = c;
  }
  result.text[result.length] = '\0';
  return result;
}

// Length of the longest prefix of the form [-]digits[.digits] with at
// least one digit, 0 when there is none.
int decimal_prefix(const Collected& number, bool allowFraction) {
  int i = 0;
  if (i < number.length && number.text[i] == '-') ++i;
  int digits = 0;
  while (i < number.length && is_digit(number.text[i])) ++i, ++digits;
  if (allowFraction && i < number.length && number.text[i] == '.') {
    int j = i + 1;
    int fraction = 0;
    while (j < number.length && is_digit(number.text[j])) ++j, ++fraction;
    if (digits + fraction > 0) return j;
  }
  return digits > 0 ? i : 0;
}

int32_t saturated(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Decimal digits with an optional sign to an integer, saturated to 32 bits.
int32_t parse_integer(const char* text, int length) {
  int i = 0;
  bool negative = false;
  if (i < length && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < length && is_digit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > (int64_t{1} << 40)) break;  // already beyond 32 bits
  }
  return saturated(negative ? -value : value);
}

}  // namespace

float read_number(const char*& cursor) {
  skip_separators(cursor);
  const Collected number = collect(cursor, true);
  const int length = decimal_prefix(number, true);
  if (length == 0) return 0.0f;
  // Plain integers, by far the most common coordinates, take the short road.
  const int sign = number.text[0] == '-' ? 1 : 0;
  if (length - sign <= 9) {
    bool integral = true;
    for (int i = sign; i < length; ++i) integral = integral && is_digit(number.text[i]);
    if (integral) {
      const int32_t value = parse_integer(number.text, length);
      return static_cast<float>(value);
    }
  }
  // Converted as a double and then rounded to float, as a C library's atof
  // into a float variable would; from_chars ignores the process locale.
  double value = 0.0;
  const char* begin = number.text;
  const char* end = number.text + length;
  // from_chars wants at least one digit before a lone trailing point.
  char digits[kMaxNumberLength + 2];
  int n = 0;
  for (const char* p = begin; p != end; ++p) digits[n++] = *p;
  if (digits[n - 1] == '.') --n;
  std::from_chars(digits, digits + n, value, std::chars_format::fixed);
  return static_cast<float>(value);
}

int32_t read_integer(const char*& cursor) {
  skip_separators(cursor);
  const Collected number = collect(cursor, false);
  return parse_integer(number.text, number.length);
}

int32_t leading_integer(const char* text) {
  while (*text == ' ' || *text == '\t' || *text == '\v') ++text;
  int length = 0;
  if (text[length] == '-' || text[length] == '+') ++length;
  while (is_digit(text[length])) ++length;
  return parse_integer(text, length);
}

void skip_parameters(const char*& cursor) {
  while (!is_terminator(*cursor)) read_number(cursor);
}

bool has_no_digit(const char* text) {
  for (; *text != '\0'; ++text)
    if (is_digit(*text)) return false;
  return true;
}

void skip_blanks(const char*& cursor) {
  while (*cursor == ' ') ++cursor;
}

}  // namespace nyplot
