// TNyPort: opening, configuring, closing and listing ports.
#include "platform/serial_line.h"
#include "port/ny_port.h"
#include "port/port_error_text.h"

namespace nyplot {
namespace {

constexpr uint32_t kBaudRates[] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 128000, 256000};

TLineParity LineParity(TParityBits parity) {
  switch (parity) {
    case TParityBits::pbNone: return TLineParity::None;
    case TParityBits::pbOdd: return TLineParity::Odd;
    case TParityBits::pbEven: return TLineParity::Even;
    case TParityBits::pbMark: return TLineParity::Mark;
    case TParityBits::pbSpace: return TLineParity::Space;
  }
  return TLineParity::None;
}

TLineStopBits LineStopBits(TStopBits stopBits) {
  switch (stopBits) {
    case TStopBits::sbOne: return TLineStopBits::One;
    case TStopBits::sbOnePointFive: return TLineStopBits::OnePointFive;
    case TStopBits::sbTwo: return TLineStopBits::Two;
  }
  return TLineStopBits::One;
}

TLineFlowControl LineFlowControl(TFlowControl flow) {
  switch (flow) {
    case TFlowControl::fcNone: return TLineFlowControl::None;
    case TFlowControl::fcRTSCTS: return TLineFlowControl::RtsCts;
    case TFlowControl::fcXONXOFF: return TLineFlowControl::XonXoff;
  }
  return TLineFlowControl::None;
}

}  // namespace

bool TNyPort::OpenPort() {
  if (port_ == 0 && portPath_.empty()) return false;
  ClosePort();
  int handle = OpenPortHandle(PortName());
  if (handle < 0) {
    lastError_ = PortErrorText(handle);
    return false;
  }
  if (scanning_ || !isComPort_) return true;
  // A terminal line has five to eight data bits; four cannot be set.
  if (dataBits_ == TDataBits::dbFour) {
    ClosePort();
    lastError_ = PortErrorText(-11);
    return false;
  }
  TSerialSettings settings;
  settings.BaudRate = kBaudRates[static_cast<int>(baudRate_)];
  settings.Parity = LineParity(parityBits_);
  settings.DataBits = static_cast<int>(dataBits_) + 4;
  settings.StopBits = LineStopBits(stopBits_);
  settings.FlowControl = LineFlowControl(flowControl_);
  // A driver that takes only part of the settings still gets the port
  // opened, as on the systems the plotter users came from.
  (void)ApplySerialSettings(portDevice_, settings);
  return true;
}

void TNyPort::ClosePort() {
  if (!portDevice_.IsOpen()) return;
  DropDtr(portDevice_);
  PurgeLine(portDevice_);
  (void)portDevice_.Close();
}

int TNyPort::OpenPortHandle(const std::string& deviceName) {
  ClosePort();
  TDeviceFile device;
  if (device.Open(devices_.PathOf(deviceName), TDeviceAccess::ReadWriteExisting) != 0) return -1;
  PurgeLine(device);
  portDevice_ = std::move(device);
  return portDevice_.Handle();
}

void TNyPort::ListPorts(std::vector<std::string>& list, bool serialOnly) {
  // Probing moves Port through every candidate; the port chosen before,
  // its name included, comes back however the probing ends.
  struct TRestore {
    TNyPort& port;
    int32_t number = port.port_;
    bool isCom = port.isComPort_;
    std::string path = port.portPath_;
    ~TRestore() {
      port.ClosePort();
      port.scanning_ = false;
      port.port_ = number;
      port.isComPort_ = isCom;
      port.portPath_ = path;
    }
  } restore{*this};
  scanning_ = true;

  auto probe = [&](int32_t number) {
    SetPort(number);
    if (OpenPort()) list.push_back(PortName());
    (void)TakeLastError();
  };
  for (int32_t n = 1; n <= 4; ++n) probe(n);
  if (!serialOnly)
    for (int32_t n = -1; n >= -3; --n) probe(n);
  for (auto& path : devices_.UsbDevices(serialOnly)) list.push_back(std::move(path));
}

}  // namespace nyplot
