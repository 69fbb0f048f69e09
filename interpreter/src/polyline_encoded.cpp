// PE: coordinate pairs in base 64 (base 32 after the flag '7'), least
// significant digit first, each number stored as 2 * |n| + sign. Read byte
// by byte straight from the stream, so a PE command may be of any length.
#include <cmath>

#include "commands.h"
#include "messages.h"

namespace nyplot {
namespace {

struct Encoding {
  int bitsPerDigit = 6;
  int terminalBase = 191;  // a byte at or above it ends a number
  int mask = 0xFF;

  void seven_bit() {
    bitsPerDigit = 5;
    terminalBase = 95;
    mask = 0x7F;
  }
};

// The number being read, digit by digit.
struct EncodedNumber {
  bool starting = true;
  bool negative = false;
  double value = 0;
  // 2 to the power of (digit index times bits per digit). Doubling is exact
  // for doubles and turns infinite on endless digit runs, where the number
  // is meaningless anyway.
  double weight = 1;

  // Adds one digit byte; true when it was the number's last digit.
  bool add(int c, const Encoding& encoding) {
    if (starting) {
      starting = false;
      value = 0;
      weight = 1;
      negative = (c - encoding.terminalBase) % 2 != 0;
    }
    if (c < encoding.terminalBase) {
      value += (c - 63) * weight;
      weight *= encoding.bitsPerDigit == 6 ? 64.0 : 32.0;
      return false;
    }
    value += (c - encoding.terminalBase) * weight;
    starting = true;
    return true;
  }
};

// Drivers wrap long PE data into lines: blanks, DEL, control characters
// and the bytes 128 to 160 and 255 carry no data and are passed over (in
// 7-bit mode after the top bit is masked off, as every byte is).
struct NoDataTable {
  bool value[256];
  constexpr NoDataTable() : value() {
    for (int b = 0; b < 256; ++b) value[b] = b <= ' ' || b == 0x7F || (b >= 128 && b <= 160) || b == 255;
  }
};
constexpr NoDataTable kNoData{};

// The next byte that carries data, or the end.
inline int next_data_byte(PlotStream& in, const Encoding& encoding) {
  for (;;) {
    const int c = in.get();
    if (c == PlotStream::kEnd || !kNoData.value[c & encoding.mask]) return c;
  }
}

float fraction_divisor(int d, const Encoding& encoding) {
  const int n = ((d & encoding.mask) - encoding.terminalBase) / 2;
  return n >= 0 ? std::ldexp(1.0f, n) : 2.0f;
}

// ':' selects a pen by an encoded number that follows, as SP would: CAD
// drivers pick every colour this way.
void select_encoded_pen(Interpreter& run, const Encoding& encoding) {
  EncodedNumber pen;
  for (;;) {
    const int d = next_data_byte(run.in, encoding);
    if (d == PlotStream::kEnd || (d & encoding.mask) == ';') {
      run.in.unget();  // the end of the command is read as such
      return;
    }
    if (pen.add(d, encoding)) break;
  }
  if (pen.value >= 0 && pen.value <= 2 * 255 + 1) use_pen(run.state, static_cast<int32_t>(pen.value) / 2);
}

}  // namespace

void polyline_encoded(Interpreter& run) {
  InterpreterState& state = run.state;
  PlotStream& in = run.in;
  const bool savedRelative = state.relative;
  state.penDown = true;
  state.relative = true;

  Encoding encoding;
  EncodedNumber number;
  long coordinates = 0;
  // The divisor is a power of two, so one product stands for the division
  // and the halving.
  float scale = 0.5f / state.fractionDivisor;
  for (;;) {
    const int c = next_data_byte(in, encoding);
    if (c == PlotStream::kEnd) {
      report(run.option, "Decode", "PE not terminated correctly !!");
      return;
    }
    if ((c & encoding.mask) == ';') {
      state.relative = savedRelative;
      return;
    }
    switch (c) {
      case ':': select_encoded_pen(run, encoding); continue;
      case '<': state.penDown = false; continue;
      case '=': state.relative = false; continue;
      case '>':
        state.fractionDivisor = fraction_divisor(next_data_byte(in, encoding), encoding);
        scale = 0.5f / state.fractionDivisor;
        continue;
      case '7': encoding.seven_bit(); continue;
      default: break;
    }
    if (!number.add(c, encoding)) continue;
    float coordinate = static_cast<float>(number.value);
    if (number.negative) coordinate = -(coordinate - 1);
    coordinate *= scale;
    if (++coordinates % 2 == 1) {
      state.targetX = coordinate;
    } else {
      state.targetY = coordinate;
      move_to(run);
      if (state.text.symbol != 0) draw_symbol(run);
      // '<' and '=' hold for one pair only.
      state.penDown = true;
      state.relative = true;
    }
  }
}

}  // namespace nyplot
