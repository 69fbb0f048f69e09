// Coordinate pairs as the pen commands read them: from a command's text, or
// straight from the plot stream, pair by pair, so that a PA, PR, PD or PU
// of any length is read whole. Commands with pair lists of their own use
// the same reader.
#ifndef NYPLOT_PAIR_READER_H
#define NYPLOT_PAIR_READER_H

#include "number_reader.h"
#include "number_scanner.h"
#include "plot_stream.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace nyplot {

// The parameters of a command read from the stream as the command reader
// would have stored them: line and form feeds vanish, and a quoted string
// is passed over whole, as one blank.
class StreamSource {
 public:
  explicit StreamSource(PlotStream& in) : in_(in) {}
  int peek() {
    if (!have_) fetch();
    return c_;
  }
  void advance() { have_ = false; }
  // Ends the command: a ';' or ':' belongs to it, any other character
  // starts what follows and goes back to the stream.
  void finish() {
    const int c = peek();
    if (c == ';' || c == ':') return advance();
    if (c != PlotStream::kEnd) in_.unget();
    have_ = false;
  }

  // Nearly every pair of a large plot is two integers of a few digits
  // between commas and blanks. Such a pair is read here straight from the
  // stream's buffer, a byte looked at once, to the same values and the same
  // place in the stream as peek() and advance() would give; anything else
  // (a fraction, a line end, a quote, the buffer's end) is left untouched
  // for them. Called where read_pairs starts on a pair; the blanks after
  // the pair are passed as well.
  bool plain_pair(float& x, float& y);

 private:
  void fetch() {
    have_ = true;
    int c = in_.get();
    while (c == '\n' || c == '\f') c = in_.get();
    fromBuffer_ = c != '"';
    if (c == '"') {
      do c = in_.get();
      while (c != '"' && c != PlotStream::kEnd);
      c = c == PlotStream::kEnd ? c : ' ';
    }
    c_ = c;
  }

  PlotStream& in_;
  int c_ = 0;
  bool have_ = false;
  bool fromBuffer_ = false;  // c_ is the byte before the stream's position
};

namespace detail {

// Bytes that the stream or StreamSource drop or turn into something else,
// and that so may not end a number read from the buffer.
inline bool changes_in_stream(unsigned char c) {
  return c == '\r' || c == '\n' || c == '\f' || c == '"' || c == PlotStream::kCtrlZ;
}

// How many of the eight bytes in `word` (the first one lowest) are decimal
// digits before the first that is not; 8 when all are. A byte's own test
// can be upset only by a carry out of a byte before it that is no digit.
inline int leading_digits(uint64_t word) {
  constexpr uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0, kThrees = 0x3030303030303030;
  constexpr uint64_t kSixes = 0x0606060606060606, kLow7 = 0x7F7F7F7F7F7F7F7F;
  // A byte stays 0 in both when its high half is 3 and its low half at most 9.
  const uint64_t other = ((word & kHighNibbles) ^ kThrees) | (((word + kSixes) & kHighNibbles) ^ kThrees);
  // The top bit of every byte that is not 0.
  const uint64_t marks = (((other & kLow7) + kLow7) | other) & ~kLow7;
  return marks == 0 ? 8 : std::countr_zero(marks) / 8;
}

// The value of the first `digits` (1 to 8) bytes of `word`, all digits,
// the first the most significant: four steps of pairs.
inline int32_t digits_value(uint64_t word, int digits) {
  uint64_t v = (word & 0x0F0F0F0F0F0F0F0F) << (8 * (8 - digits));
  v = (v * 2561) >> 8 & 0x00FF00FF00FF00FF;          // 10 * 2^8 + 1: pairs of digits
  v = (v * 6553601) >> 16 & 0x0000FFFF0000FFFF;      // 100 * 2^16 + 1: groups of four
  return static_cast<int32_t>((v * 42949672960001) >> 32);  // 10000 * 2^32 + 1
}

// One plain integer at bytes[at]: separators, an optional '-', 1 to 9
// digits, and then a byte that cannot continue the number. False, with
// `at` wherever, for anything else.
[[gnu::always_inline]] inline bool plain_integer(std::span<const unsigned char> bytes, std::size_t& at, int32_t& value) {
  const std::size_t n = bytes.size();
  std::size_t i = at;
  while (i < n && (bytes[i] == ' ' || bytes[i] == ',' || bytes[i] == '+')) ++i;
  const bool negative = i < n && bytes[i] == '-';
  if (negative) ++i;
  const std::size_t digits = i;
  int32_t magnitude = 0;
  // Eight bytes at once hold the whole of nearly every coordinate and the
  // byte after it.
  uint64_t word = 0;
  int count = 8;
  if (n - i >= sizeof word) {
    std::memcpy(&word, bytes.data() + i, sizeof word);
    count = leading_digits(word);
  }
  if (count < 8) {
    if (count == 0) return false;
    magnitude = digits_value(word, count);
    i += static_cast<std::size_t>(count);
  } else {
    for (; i < n && is_digit_char(bytes[i]); ++i) {
      if (i - digits == 9) return false;  // beyond a plain integer, as the scanner counts
      magnitude = magnitude * 10 + (bytes[i] - '0');
    }
    if (i == digits || i == n) return false;
  }
  const unsigned char next = bytes[i];
  if (next == '.' || next == '-' || changes_in_stream(next)) return false;
  value = negative ? -magnitude : magnitude;
  at = i;
  return true;
}

}  // namespace detail

[[gnu::always_inline]] inline bool StreamSource::plain_pair(float& x, float& y) {
  if (have_) {
    // A byte taken as it lay in the buffer can go back; a blank that
    // stood for a quoted string cannot.
    if (!fromBuffer_ || c_ == PlotStream::kEnd) return false;
    in_.unget();
    have_ = false;
  }
  const std::span<const unsigned char> bytes = in_.buffered();
  const std::size_t n = bytes.size();
  // What read_pairs looks at first: a terminator, or a comma before a P,
  // ends the list; both are its to handle.
  if (n < 2 || is_terminator(static_cast<int>(bytes[0])) || (bytes[0] == ',' && bytes[1] == 'P')) return false;
  std::size_t at = 0;
  int32_t first = 0, second = 0;
  if (!detail::plain_integer(bytes, at, first) || !detail::plain_integer(bytes, at, second)) return false;
  x = static_cast<float>(first);
  y = static_cast<float>(second);
  // The blanks after the pair go too. Where a byte the stream changes, or
  // the buffer's end, comes before what follows them, peek() passes them.
  std::size_t past = at;
  while (past < n && bytes[past] == ' ') ++past;
  const bool blanksPassed = past < n && !detail::changes_in_stream(bytes[past]);
  in_.consume(blanksPassed ? past : at);
  if (!blanksPassed)
    while (peek() == ' ') advance();
  return true;
}

// Reads x,y pairs until a terminator and hands each to `on_pair(x, y)`. A
// missing y reads as 0. A list without a single digit moves nothing, and a
// comma that only blanks separate from the terminator (the ';', or the next
// command's letter) ends the list: it is no empty last pair.
template <class Source, class OnPair>
void read_pairs(Source& source, OnPair on_pair) {
  bool anyDigit = false;
  long digitless = 0;  // pairs read before the first digit: they count only if one follows
  const auto take = [&](float x, float y) {
    if (!anyDigit) {
      anyDigit = true;
      for (; digitless > 0; --digitless) on_pair(0.0f, 0.0f);
    }
    on_pair(x, y);
  };
  for (;;) {
    if constexpr (requires(float v) { source.plain_pair(v, v); }) {
      float x, y;
      if (source.plain_pair(x, y)) {
        take(x, y);
        continue;
      }
    }
    const int c = source.peek();
    if (c == ',') {
      source.advance();
      while (source.peek() == ' ') source.advance();
      if (is_terminator(source.peek())) return;
    } else if (is_terminator(c)) {
      return;
    }
    bool digit = false;
    const float x = scan_number(source, &digit);
    const float y = scan_number(source, &digit);
    if (!digit && !anyDigit)
      ++digitless;
    else
      take(x, y);
    while (source.peek() == ' ') source.advance();
  }
}

}  // namespace nyplot

#endif
