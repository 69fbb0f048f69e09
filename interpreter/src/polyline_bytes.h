// Bytes of 8-bit Polyline Encoded data that went through a text editor or a
// transcoding step: every byte from 128 up written as two, 0xC2 or 0xC3 and
// a byte from 0x80 to 0xBF. Valid 8-bit data never holds a byte from 128 to
// 190 (its digits are 63 to 126 and 191 to 254), so such a pair with a
// second byte up to 0xBE is the mark of the damage; 0xBF after the lead can
// also be two real digits and is read as one byte only in a plot marked so.
#ifndef NYPLOT_POLYLINE_BYTES_H
#define NYPLOT_POLYLINE_BYTES_H

namespace nyplot {

inline constexpr bool is_utf8_lead(unsigned char byte) { return byte == 0xC2 || byte == 0xC3; }
inline constexpr bool is_utf8_continuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

// A pair that no valid 8-bit data holds.
inline constexpr bool is_utf8_reencoded(unsigned char lead, unsigned char next) {
  return is_utf8_lead(lead) && next >= 0x80 && next <= 0xBE;
}

// The byte a lead and a continuation byte stand for.
inline constexpr unsigned char utf8_decoded(unsigned char lead, unsigned char next) {
  return static_cast<unsigned char>(((lead & 0x03) << 6) | (next & 0x3F));
}

}  // namespace nyplot

#endif
