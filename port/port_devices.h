// Where the port names of the plotter world (COM1, LPT2:) live on this
// system: COMn is the serial device ttyS{n-1}, LPTn the parallel device
// lp{n-1}, both in one device directory (/dev unless told otherwise).
#ifndef NYPLOT_PORT_PORT_DEVICES_H
#define NYPLOT_PORT_PORT_DEVICES_H

#include <string>
#include <utility>
#include <vector>

namespace nyplot {

class TPortDevices {
 public:
  explicit TPortDevices(std::string directory = "/dev") : directory_(std::move(directory)) {}

  const std::string& Directory() const { return directory_; }

  // "COM3", "com3:", "LPT1" (any case, with or without the colon) give the
  // device's path; every other name is a path already and comes back as is.
  std::string PathOf(const std::string& name) const;

  // True for paths inside the device directory: devices, which are
  // written only when they exist.
  bool IsDevicePath(const std::string& path) const;

  // The USB serial adapters present (ttyUSB*, ttyACM*) and, unless
  // `serialOnly`, the USB printers (usb/lp*), by their paths in the device
  // directory, each kind in number order.
  std::vector<std::string> UsbDevices(bool serialOnly) const;

 private:
  std::string directory_;
};

}  // namespace nyplot

#endif
