// PE: coordinate pairs in base 64 (base 32 after the flag '7'), least
// significant digit first, each number stored as 2 * |n| + sign. Read
// straight from the stream, so a PE command may be of any length.
//
// Drivers put hundreds of thousands of pairs into one plot, so the decoder
// does little per byte: it scans the bytes where the stream buffered them,
// one table look-up says what a byte is and what it is worth, numbers are
// summed in integers while they are exact, and the sign costs no branch
// (random signs would mislead the processor's branch guess every other
// number).
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "commands.h"
#include "messages.h"
#include "polyline_bytes.h"

namespace nyplot {
namespace {

// What a byte is in either mode. The flags are recognised by the byte as
// read; the end of the command, and the bytes without data, after the mask.
enum class ByteKind : uint8_t {
  Digit,
  LastDigit,
  NoData,
  End,
  PenSelect,
  PenUp,
  Absolute,
  Fraction,
  SevenBit,
  FileEnd,  // a Ctrl-Z, which the stream reads as the end of the file
  // 8-bit mode: a byte no valid data holds, which after 0xC2 or 0xC3 marks
  // data re-encoded as UTF-8; otherwise read as it always was.
  Unexpected,
  Utf8Lead,  // 0xC2 or 0xC3 in data known to be re-encoded
};

struct ByteInfo {
  ByteKind kind;
  bool last;      // at or above the terminal base: the last digit of a number
  int16_t digit;  // its worth as a digit, which any byte but an end or a gap has
};

struct Encoding {
  int bitsPerDigit;
  int terminalBase;
  int mask;  // applied before looking for the end and for bytes without data
  ByteInfo bytes[256];
};

// Drivers wrap long PE data into lines: blanks, DEL, control characters
// and the bytes 128 to 160 and 255 carry no data and are passed over (in
// 7-bit mode after the top bit is masked off, as every byte is).
constexpr bool carries_no_data(int b) { return b <= ' ' || b == 0x7F || (b >= 128 && b <= 160) || b == 255; }

constexpr ByteKind kind_of(int c, int terminalBase, int mask) {
  if (c == PlotStream::kCtrlZ) return ByteKind::FileEnd;
  if (carries_no_data(c & mask)) return ByteKind::NoData;
  if ((c & mask) == ';') return ByteKind::End;
  switch (c) {
    case ':': return ByteKind::PenSelect;
    case '<': return ByteKind::PenUp;
    case '=': return ByteKind::Absolute;
    case '>': return ByteKind::Fraction;
    case '7': return ByteKind::SevenBit;
    default: return c < terminalBase ? ByteKind::Digit : ByteKind::LastDigit;
  }
}

constexpr Encoding make_encoding(int bitsPerDigit, int terminalBase, int mask) {
  Encoding encoding{bitsPerDigit, terminalBase, mask, {}};
  for (int c = 0; c < 256; ++c) {
    const bool last = c >= terminalBase;
    encoding.bytes[c] = {kind_of(c, terminalBase, mask), last, static_cast<int16_t>(c - (last ? terminalBase : 63))};
  }
  return encoding;
}

constexpr Encoding kEightBit = make_encoding(6, 191, 0xFF);
constexpr Encoding kSevenBit = make_encoding(5, 95, 0x7F);

// The bytes of 8-bit data that only damage brings go the slow way, where the
// decoder looks at the byte before them.
constexpr Encoding eight_bit_watching_for_utf8() {
  Encoding encoding = kEightBit;
  for (int c = 128; c <= 190; ++c) encoding.bytes[c].kind = ByteKind::Unexpected;
  return encoding;
}
// In data re-encoded as UTF-8 each lead byte and the byte after it are one.
constexpr Encoding eight_bit_reencoded() {
  Encoding encoding = kEightBit;
  encoding.bytes[0xC2].kind = encoding.bytes[0xC3].kind = ByteKind::Utf8Lead;
  return encoding;
}
constexpr Encoding kEightBitWatched = eight_bit_watching_for_utf8();
constexpr Encoding kEightBitReencoded = eight_bit_reencoded();

// What a byte is without the marks the UTF-8 damage needs.
ByteKind plain_kind(const Encoding& encoding, int c) {
  const ByteKind kind = encoding.bytes[c].kind;
  return kind == ByteKind::Unexpected || kind == ByteKind::Utf8Lead ? kEightBit.bytes[c].kind : kind;
}

// The number being read, digit by digit. Its state is two integers (the sum
// of its digits while that is exact, and the next digit's weight as a
// shift), which the decoder keeps in registers.
class EncodedNumber {
 public:
  void add(int digit, int bitsPerDigit) {
    if (shift_ <= kExactShift) {
      exact_ += int64_t{digit} * (int64_t{1} << shift_);
      shift_ += bitsPerDigit;
    } else {
      add_far_digit(digit, bitsPerDigit);
    }
  }

  // After the last digit: the number as a coordinate, n for an even sum n
  // and -(n - 1) for an odd one; the next digit begins a new number. The
  // sign rule takes no branch: subtracting 0 changes no float, and the
  // negation is the sign bit.
  float take_coordinate() {
    const uint32_t odd = static_cast<uint32_t>(exact_ & 1);
    const float magnitude = (shift_ == kFar ? static_cast<float>(far_) : static_cast<float>(exact_)) -
                            static_cast<float>(odd);
    restart();
    return std::bit_cast<float>(std::bit_cast<uint32_t>(magnitude) ^ (odd << 31));
  }

  // After the last digit: the sum of the digits.
  double take_value() {
    const double value = shift_ == kFar ? far_ : static_cast<double>(exact_);
    restart();
    return value;
  }

 private:
  // Digits up to this weight are summed exactly in 64 bits, the sums staying
  // within a double's 53 bits, so that they are the sums a double would
  // hold. The rare numbers that go on are summed as doubles, whose weights
  // grow on to infinity on endless digit runs, where the number is
  // meaningless anyway.
  static constexpr int kExactShift = 44;
  static constexpr int kFar = 1 << 30;

  // The exact sum keeps its lowest bit, which is the first digit's and so
  // the sign's.
  void add_far_digit(int digit, int bitsPerDigit) {
    if (shift_ != kFar) {
      far_ = static_cast<double>(exact_);
      farWeight_ = std::ldexp(1.0, shift_);
      shift_ = kFar;
    }
    far_ += digit * farWeight_;
    farWeight_ *= bitsPerDigit == 6 ? 64.0 : 32.0;
  }

  void restart() {
    exact_ = 0;
    shift_ = 0;
  }

  int64_t exact_ = 0;
  int shift_ = 0;
  double far_ = 0;
  double farWeight_ = 1;
};

// The next byte that carries data, or the end.
int next_data_byte(PlotStream& in, const Encoding& encoding) {
  for (;;) {
    const int c = in.get();
    if (c == PlotStream::kEnd || plain_kind(encoding, c) != ByteKind::NoData) return c;
  }
}

float fraction_divisor(int d, const Encoding& encoding) {
  const int n = ((d & encoding.mask) - encoding.terminalBase) / 2;
  return n >= 0 ? std::ldexp(1.0f, n) : 2.0f;
}

// ':' selects a pen by an encoded number that follows, as SP would: CAD
// drivers pick every colour this way. Whatever byte comes counts as a
// digit of it, up to the end of the command.
void select_encoded_pen(Interpreter& run, const Encoding& encoding) {
  EncodedNumber pen;
  for (;;) {
    const int d = next_data_byte(run.in, encoding);
    if (d == PlotStream::kEnd || encoding.bytes[d].kind == ByteKind::End) {
      run.in.unget();  // the end of the command is read as such
      return;
    }
    pen.add(encoding.bytes[d].digit, encoding.bitsPerDigit);
    if (encoding.bytes[d].last) break;
  }
  const double value = pen.take_value();
  if (value >= 0 && value <= 2 * 255 + 1) use_pen(run.state, static_cast<int32_t>(value) / 2);
}

}  // namespace

void polyline_encoded(Interpreter& run) {
  InterpreterState& state = run.state;
  PlotStream& in = run.in;
  const bool savedRelative = state.relative;
  state.penDown = true;
  state.relative = true;

  const Encoding* encoding = state.utf8ReencodedPe ? &kEightBitReencoded : &kEightBitWatched;
  EncodedNumber number;
  bool wantX = true;
  // The divisor is a power of two, so one product stands for the division
  // and the halving.
  float scale = 0.5f / state.fractionDivisor;

  // Digits and bytes without data, where the stream buffered them: how many
  // of `bytes` are such, up to the first that is something else.
  const auto scan_numbers = [&](std::span<const unsigned char> bytes, const Encoding& in) {
    const ByteInfo* const table = in.bytes;
    const int bitsPerDigit = in.bitsPerDigit;
    std::size_t i = 0;
    for (; i < bytes.size(); ++i) {
      const ByteInfo info = table[bytes[i]];
      if (info.kind > ByteKind::LastDigit) {
        if (info.kind == ByteKind::NoData) continue;
        break;
      }
      number.add(info.digit, bitsPerDigit);
      if (!info.last) continue;
      const float coordinate = number.take_coordinate() * scale;
      wantX = !wantX;
      if (!wantX) {
        state.targetX = coordinate;
        continue;
      }
      state.targetY = coordinate;
      move_to(run);
      if (state.text.symbol != 0) draw_symbol(run);
      // '<' and '=' hold for one pair only.
      state.penDown = true;
      state.relative = true;
    }
    return i;
  };
  // A byte the damage of UTF-8 hid, to be read as it plainly is (a digit,
  // or nothing) before the stream goes on.
  unsigned char restored = 0;
  bool haveRestored = false;
  const auto take_data_byte = [&](unsigned char byte) {
    restored = byte;
    haveRestored = true;
  };

  for (;;) {
    // One place reads digits, so that it stays one tight loop.
    std::span<const unsigned char> bytes{&restored, 1};
    if (!haveRestored) {
      bytes = in.buffered();
      if (bytes.empty()) break;
    }
    const std::size_t digits = scan_numbers(bytes, haveRestored ? kEightBit : *encoding);
    if (haveRestored) {
      haveRestored = false;
      continue;
    }
    in.consume(digits);
    if (digits == bytes.size()) continue;
    const ByteKind kind = encoding->bytes[bytes[digits]].kind;
    if (kind == ByteKind::FileEnd) {
      in.end_here();
      break;
    }
    const unsigned char byte = bytes[digits];
    const bool afterLead = digits > 0 && is_utf8_lead(bytes[digits - 1]);
    in.consume(1);
    switch (kind) {
      case ByteKind::Unexpected:
        // The first sign of UTF-8 damage: what follows is read as the
        // bytes they were. The lead before it has gone as a digit.
        if (afterLead && is_utf8_reencoded(bytes[digits - 1], byte)) {
          state.utf8ReencodedPe = true;
          encoding = &kEightBitReencoded;
        }
        take_data_byte(byte);
        break;
      case ByteKind::Utf8Lead: {
        const int next = in.get();
        if (next != PlotStream::kEnd && is_utf8_continuation(static_cast<unsigned char>(next))) {
          take_data_byte(utf8_decoded(byte, static_cast<unsigned char>(next)));
        } else {
          if (next != PlotStream::kEnd) in.unget();
          take_data_byte(byte);
        }
        break;
      }
      case ByteKind::End: state.relative = savedRelative; return;
      case ByteKind::PenSelect: select_encoded_pen(run, *encoding); break;
      case ByteKind::PenUp: state.penDown = false; break;
      case ByteKind::Absolute: state.relative = false; break;
      case ByteKind::Fraction:
        state.fractionDivisor = fraction_divisor(next_data_byte(in, *encoding), *encoding);
        scale = 0.5f / state.fractionDivisor;
        break;
      case ByteKind::SevenBit: encoding = &kSevenBit; break;
      default: break;
    }
  }
  report(run.option, "Decode", "PE not terminated correctly !!");
}

}  // namespace nyplot
