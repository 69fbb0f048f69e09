// TNyPort sends a plot file unchanged to a plotter: copied to a port (COM1,
// LPT2 ...), to a file or device, or as a raw job through the current
// printer, with a prefix before and a suffix after the file. It also names
// and lists ports and can open and configure a serial port.
#ifndef NYPLOT_PORT_NY_PORT_H
#define NYPLOT_PORT_NY_PORT_H

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/device_file.h"
#include "platform/raw_print_job.h"
#include "port/copy_file_with_frame.h"
#include "port/port_devices.h"
#include "port/port_types.h"

namespace nyplot {

class TNyPort {
 public:
  TNyPort() = default;
  ~TNyPort();
  TNyPort(const TNyPort&) = delete;
  TNyPort& operator=(const TNyPort&) = delete;

  // 1..255 are COM1..COM255, -1..-3 LPT1..LPT3, 0 none. Out-of-range
  // values are ignored, but still decide whether the port counts as serial.
  int32_t Port() const { return port_; }
  void SetPort(int32_t value);

  // "COM3", "LPT1" or empty; a device path (/dev/ttyUSB0) when one was set.
  std::string PortName() const;
  // Takes "LPT1:", "com2" ... (names without COM or LPT and a number leave
  // the port as it is) and device paths starting with "/".
  void SetPortName(const std::string& name);

  // SendFile goes to Destination (or the printer) when true, else to the port.
  bool DirecttoPort() const { return directToPort_; }
  void SetDirecttoPort(bool value) { directToPort_ = value; }

  // File or device SendDirect copies to; empty sends through the printer.
  const std::string& Destination() const { return destination_; }
  void SetDestination(const std::string& value);

  TBaudRate BaudRate() const { return baudRate_; }
  void SetBaudRate(TBaudRate value) { baudRate_ = value; }
  TParityBits ParityBits() const { return parityBits_; }
  void SetParityBits(TParityBits value) { parityBits_ = value; }
  TDataBits DataBits() const { return dataBits_; }
  void SetDataBits(TDataBits value) { dataBits_ = value; }
  TStopBits StopBits() const { return stopBits_; }
  void SetStopBits(TStopBits value) { stopBits_ = value; }
  TFlowControl FlowControl() const { return flowControl_; }
  void SetFlowControl(TFlowControl value) { flowControl_ = value; }

  // The bytes sent before and after the plot file.
  const std::string& Prefix() const { return prefix_; }
  void SetPrefix(const std::string& value) { prefix_ = value; }
  const std::string& Suffix() const { return suffix_; }
  void SetSuffix(const std::string& value) { suffix_ = value; }

  // Raised again and again while SendFile runs, also while a slow or
  // stalled port keeps the data waiting, so that the owner can show how far
  // it got and stay responsive. A cancel stops sending the file; to a port,
  // a file or a device the suffix still follows, a printer job is dropped
  // as a whole (the printer has seen nothing of it yet).
  void SetOnProgress(TNotifyProgressEvent handler) { onProgress_ = std::move(handler); }

  // Where COMn and LPTn devices are found ("/dev").
  const TPortDevices& Devices() const { return devices_; }
  void SetDeviceDirectory(const std::string& directory) { devices_ = TPortDevices(directory); }

  // The printer that SendViaPrinter hands its jobs to (not owned); nullptr
  // goes back to the system's default print queue.
  void SetRawPrinter(TRawPrinter* printer) { rawPrinter_ = printer; }

  // To the destination or the printer when DirecttoPort, else to the port.
  void SendFile(const std::string& fileName);
  void SendToPort(const std::string& fileName);
  void SendDirect(const std::string& fileName);
  void SendViaPrinter(const std::string& fileName);

  // Adds the names of the ports that open (COM1..COM4, then LPT1..LPT3
  // unless `serialOnly`), then the USB devices present. Port stays.
  void ListPorts(std::vector<std::string>& list, bool serialOnly = false);

  // Opens the port; a serial port is configured from the properties unless
  // ports are being listed. On failure the reason waits in TakeLastError.
  bool OpenPort();
  // Drops DTR, purges both queues and closes the port.
  void ClosePort();
  // Opens `deviceName` (a port name or path) for reading and writing and
  // purges it; the queues are the system's. The handle, or -1.
  int OpenPortHandle(const std::string& deviceName);
  int PortHandle() const { return portDevice_.IsOpen() ? portDevice_.Handle() : -1; }

  std::string TakeLastError();

 private:
  TRawPrinter& Printer();
  void ShowSendError(const std::string& text);
  // OnProgress as the copy routine asks for it; empty without a handler.
  TCopyProgress CopyProgress();

  int32_t port_ = 2;
  bool isComPort_ = false;
  std::string portPath_;
  bool directToPort_ = false;
  std::string destination_;
  TBaudRate baudRate_ = TBaudRate::br9600;
  TParityBits parityBits_ = TParityBits::pbNone;
  TDataBits dataBits_ = TDataBits::dbEight;
  TStopBits stopBits_ = TStopBits::sbOne;
  TFlowControl flowControl_ = TFlowControl::fcNone;
  std::string prefix_;
  std::string suffix_;
  bool scanning_ = false;
  TDeviceFile portDevice_;
  std::string lastError_;
  TPortDevices devices_;
  TRawPrinter* rawPrinter_ = nullptr;
  TNotifyProgressEvent onProgress_;
  std::unique_ptr<TRawPrinter> defaultPrinter_;
};

}  // namespace nyplot

#endif
