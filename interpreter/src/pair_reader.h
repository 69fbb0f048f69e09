// Coordinate pairs as the pen commands read them: from a command's text, or
// straight from the plot stream, pair by pair, so that a PA, PR, PD or PU
// of any length is read whole. Commands with pair lists of their own use
// the same reader.
#ifndef NYPLOT_PAIR_READER_H
#define NYPLOT_PAIR_READER_H

#include "number_reader.h"
#include "number_scanner.h"
#include "plot_stream.h"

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

 private:
  void fetch() {
    have_ = true;
    int c = in_.get();
    while (c == '\n' || c == '\f') c = in_.get();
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
};

// Reads x,y pairs until a terminator and hands each to `on_pair(x, y)`. A
// missing y reads as 0. A list without a single digit moves nothing, and a
// comma right before the P of the next command is a separator, not an empty
// last pair.
template <class Source, class OnPair>
void read_pairs(Source& source, OnPair on_pair) {
  bool anyDigit = false;
  long digitless = 0;  // pairs read before the first digit: they count only if one follows
  for (;;) {
    const int c = source.peek();
    if (c == ',') {
      source.advance();
      if (source.peek() == 'P') return;
    } else if (is_terminator(c)) {
      return;
    }
    bool digit = false;
    const float x = scan_number(source, &digit);
    const float y = scan_number(source, &digit);
    if (!digit && !anyDigit) {
      ++digitless;
    } else {
      if (!anyDigit) {
        anyDigit = true;
        for (; digitless > 0; --digitless) on_pair(0.0f, 0.0f);
      }
      on_pair(x, y);
    }
    while (source.peek() == ' ') source.advance();
  }
}

}  // namespace nyplot

#endif
