#include "platform/serial_line.h"

#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>

#include "platform/posix/serial_custom_speed.h"

namespace nyplot {
namespace {

// 0 when the speed has no constant of its own.
speed_t StandardSpeed(uint32_t baud) {
  switch (baud) {
    case 110: return B110;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return 0;
  }
}

tcflag_t CharacterSize(int dataBits) {
  switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
  }
}

tcflag_t ParityFlags(TLineParity parity) {
  // Mark and space are a fixed parity bit: CMSPAR with PARODD giving mark.
  switch (parity) {
    case TLineParity::None: return 0;
    case TLineParity::Odd: return PARENB | PARODD;
    case TLineParity::Even: return PARENB;
    case TLineParity::Mark: return PARENB | CMSPAR | PARODD;
    case TLineParity::Space: return PARENB | CMSPAR;
  }
  return 0;
}

void SetFraming(struct termios& line, const TSerialSettings& settings) {
  cfmakeraw(&line);
  line.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  line.c_cflag |= CLOCAL | CREAD | CharacterSize(settings.DataBits) | ParityFlags(settings.Parity);
  // A UART sends one and a half stop bits when asked for two at five data
  // bits, which is the only width at which one and a half exists.
  if (settings.StopBits != TLineStopBits::One) line.c_cflag |= CSTOPB;
  line.c_iflag &= ~(IXON | IXOFF | IXANY);
  if (settings.FlowControl == TLineFlowControl::RtsCts) line.c_cflag |= CRTSCTS;
  if (settings.FlowControl == TLineFlowControl::XonXoff) line.c_iflag |= IXON | IXOFF;
  line.c_cc[VMIN] = 1;
  line.c_cc[VTIME] = 0;
}

}  // namespace

int ApplySerialSettings(const TDeviceFile& device, const TSerialSettings& settings) {
  if (settings.DataBits < 5 || settings.DataBits > 8) return EINVAL;
  if (!device.IsTerminal()) return ENOTTY;
  struct termios line {};
  if (tcgetattr(device.Handle(), &line) != 0) return errno;
  SetFraming(line, settings);
  const speed_t speed = StandardSpeed(settings.BaudRate);
  if (speed != 0) cfsetspeed(&line, speed);
  if (tcsetattr(device.Handle(), TCSANOW, &line) != 0) return errno;
  return speed != 0 ? 0 : SetCustomLineSpeed(device.Handle(), settings.BaudRate);
}

void KeepOutputUnchanged(const TDeviceFile& device) {
  if (!device.IsTerminal()) return;
  struct termios line {};
  if (tcgetattr(device.Handle(), &line) != 0) return;
  line.c_oflag &= ~OPOST;
  (void)tcsetattr(device.Handle(), TCSANOW, &line);
}

void PurgeLine(const TDeviceFile& device) {
  if (device.IsTerminal()) (void)tcflush(device.Handle(), TCIOFLUSH);
}

std::size_t QueuedOutput(const TDeviceFile& device) {
  int queued = 0;
  if (!device.IsTerminal() || ioctl(device.Handle(), TIOCOUTQ, &queued) != 0 || queued < 0) return 0;
  return static_cast<std::size_t>(queued);
}

void DropDtr(const TDeviceFile& device) {
  if (!device.IsTerminal()) return;
  int lines = TIOCM_DTR;
  // Pseudo-terminals and some adapters have no modem lines: nothing to drop.
  (void)ioctl(device.Handle(), TIOCMBIC, &lines);
}

}  // namespace nyplot
