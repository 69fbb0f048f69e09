#include "platform/posix/serial_custom_speed.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>

#include <cerrno>

// <sys/ioctl.h> drags in libc's termios types, which clash with the
// kernel's; the prototype is all that is needed here.
extern "C" int ioctl(int fd, unsigned long request, ...);

namespace nyplot {

int SetCustomLineSpeed(int fd, uint32_t baud) {
  struct termios2 line {};
  if (ioctl(fd, TCGETS2, &line) != 0) return errno;
  line.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
  line.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
  line.c_ispeed = baud;
  line.c_ospeed = baud;
  if (ioctl(fd, TCSETS2, &line) != 0) return errno;
  uint32_t now = 0;
  if (int error = ReadLineSpeed(fd, now)) return error;
  return now == baud ? 0 : EINVAL;
}

int ReadLineSpeed(int fd, uint32_t& baud) {
  struct termios2 line {};
  if (ioctl(fd, TCGETS2, &line) != 0) return errno;
  baud = line.c_ospeed;
  return 0;
}

}  // namespace nyplot
