// Line settings and control of a serial port opened as a TDeviceFile.
#ifndef NYPLOT_PLATFORM_SERIAL_LINE_H
#define NYPLOT_PLATFORM_SERIAL_LINE_H

#include <cstddef>
#include <cstdint>

#include "platform/device_file.h"

namespace nyplot {

enum class TLineParity { None, Odd, Even, Mark, Space };
enum class TLineStopBits { One, OnePointFive, Two };
enum class TLineFlowControl { None, RtsCts, XonXoff };

struct TSerialSettings {
  uint32_t BaudRate = 9600;
  TLineParity Parity = TLineParity::None;
  int DataBits = 8;  // 5 to 8
  TLineStopBits StopBits = TLineStopBits::One;
  TLineFlowControl FlowControl = TLineFlowControl::None;
};

// Puts the line into raw mode (bytes pass unchanged both ways) with the
// given framing. Speeds without a standard constant are set as custom
// speeds where the driver takes them. Returns 0 or an errno value; EINVAL
// for data bits outside 5..8.
[[nodiscard]] int ApplySerialSettings(const TDeviceFile& device, const TSerialSettings& settings);

// Stops the terminal layer from rewriting output (newline to CR LF and the
// like) and leaves speed and framing as the system has them, so that a
// copy to the port sends the plot bytes unchanged. Does nothing for
// anything but a terminal.
void KeepOutputUnchanged(const TDeviceFile& device);

// Discards what is queued in both directions.
void PurgeLine(const TDeviceFile& device);

// The bytes written to a terminal that it has not sent yet; 0 for anything
// but a terminal.
std::size_t QueuedOutput(const TDeviceFile& device);

// Drops the DTR line; lines without modem control are left alone.
void DropDtr(const TDeviceFile& device);

}  // namespace nyplot

#endif
