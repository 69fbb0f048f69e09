// HP Roman-8, the character set plotters use for the upper half of the byte
// range, as the Windows-1252 characters that labels are drawn in.
#ifndef NYPLOT_ROMAN8_H
#define NYPLOT_ROMAN8_H

namespace nyplot {

// The Windows-1252 byte for a Roman-8 byte 0xA0..0xFF. The few characters
// that Windows-1252 lacks become their nearest look-alike. Bytes below 0xA0
// are the same in both (0x80..0x9F being control codes in Roman-8, which
// the caller does not ask for).
unsigned char roman8_to_windows1252(unsigned char byte);

}  // namespace nyplot

#endif
