// Line speeds beyond the fixed B-constants of <termios.h> (14400, 56000,
// 128000 ...), through the kernel's termios2 interface. Kept apart because
// the kernel's termios header cannot share a translation unit with libc's.
#ifndef NYPLOT_PLATFORM_POSIX_SERIAL_CUSTOM_SPEED_H
#define NYPLOT_PLATFORM_POSIX_SERIAL_CUSTOM_SPEED_H

#include <cstdint>

namespace nyplot {

// Sets input and output speed of the terminal `fd` to `baud`. Returns 0 or
// an errno value; EINVAL when the driver settles on another speed.
int SetCustomLineSpeed(int fd, uint32_t baud);

// The output speed the terminal `fd` runs at, custom or standard.
int ReadLineSpeed(int fd, uint32_t& baud);

}  // namespace nyplot

#endif
