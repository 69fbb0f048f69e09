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

constexpr int kMaxDigits = 1024;

// The number being read, digit by digit.
struct EncodedNumber {
  bool starting = true;
  bool negative = false;
  double value = 0;
  int digit = 0;

  // Adds one digit byte; true when it was the number's last digit.
  bool add(int c, const Encoding& encoding) {
    if (starting) {
      starting = false;
      value = 0;
      digit = 0;
      negative = (c - encoding.terminalBase) % 2 != 0;
    }
    const double weight = std::ldexp(1.0, digit * encoding.bitsPerDigit);
    // Past a few hundred digits the weight is infinite anyway; the cap keeps
    // the exponent from overflowing on endless digit runs.
    if (digit < kMaxDigits) ++digit;
    if (c < encoding.terminalBase) {
      value += (c - 63) * weight;
      return false;
    }
    value += (c - encoding.terminalBase) * weight;
    starting = true;
    return true;
  }
};

float fraction_divisor(int d, const Encoding& encoding) {
  const int n = ((d & encoding.mask) - encoding.terminalBase) / 2;
  return n >= 0 ? std::ldexp(1.0f, n) : 2.0f;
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
  for (;;) {
    const int c = in.get();
    if (c == PlotStream::kEnd) {
      report(run.option, "Decode", "PE not terminated correctly !!");
      return;
    }
    if ((c & encoding.mask) == ';') {
      state.relative = savedRelative;
      return;
    }
    switch (c) {
      case ':': in.get(); continue;  // pen selection, not applied
      case '<': state.penDown = false; continue;
      case '=': state.relative = false; continue;
      case '>': state.fractionDivisor = fraction_divisor(in.get(), encoding); continue;
      case '7': encoding.seven_bit(); continue;
      default: break;
    }
    if (!number.add(c, encoding)) continue;
    float coordinate = static_cast<float>(number.value);
    if (number.negative) coordinate = -(coordinate - 1);
    coordinate = static_cast<float>(coordinate / state.fractionDivisor * 0.5);
    if (++coordinates % 2 == 1) {
      state.targetX = coordinate;
    } else {
      state.targetY = coordinate;
      move_to(run);
      // '<' and '=' hold for one pair only.
      state.penDown = true;
      state.relative = true;
    }
  }
}

}  // namespace nyplot
