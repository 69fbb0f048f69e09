// Serial ports for real: pseudo-terminals linked under the names of the
// port devices stand for COM and LPT ports with a plotter on them.
#include <termios.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/pseudo_terminal.h"
#include "platform/testing/recording_services.h"
#include "port/ny_port.h"
#include "port_test_files.h"

namespace nyplot::testing {
namespace {

using namespace std::chrono_literals;

// Gives the port a device folder of its own, where each test plugs in only the plotters it needs;
// the plot files lie in a second folder.
class SerialPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Needed for names like "usb/lp0", whose link goes into this subfolder.
    std::filesystem::create_directories(devices_.Path() / "usb");
    port_.SetDeviceDirectory(devices_.Path().string());
  }

  // A plotter on the device `name` of the device folder.
  TPseudoTerminal& Plug(const std::string& name) {
    // Held by pointer, so the references handed out by Plug stay valid when the vector grows.
    terminals_.push_back(std::make_unique<TPseudoTerminal>());
    terminals_.back()->LinkAs(devices_ / name);
    return *terminals_.back();
  }

  TTempFolder devices_;
  TTempFolder files_;
  std::vector<std::unique_ptr<TPseudoTerminal>> terminals_;
  TNyPort port_;
};

TEST_F(SerialPortTest, PlotterOnTheSerialPortGetsExactlyPrefixFileAndSuffix) {
  TPseudoTerminal& plotter = Plug("ttyS1");
  const std::string plot = PlotBytes(100000);  // with newlines the terminal must not widen
  WriteFile(files_ / "plot.plt", plot);
  // The final colon is accepted, and COM2 leads to ttyS1, the second serial device.
  port_.SetPortName("COM2:");
  port_.SetPrefix(kPclPrefix);
  port_.SetSuffix(kPclSuffix);

  port_.SendFile(files_ / "plot.plt");

  const std::string arrived = plotter.Arrived(100010, 20s);
  // ESC %E ESC %0B is seven bytes, ESC %E FF four.
  EXPECT_EQ(arrived.size(), 100011u);
  EXPECT_TRUE(arrived == kPclPrefix + plot + kPclSuffix);
}

TEST_F(SerialPortTest, DestinationNamingAPortGoesToThatPort) {
  TPseudoTerminal& plotter = Plug("lp1");
  WriteFile(files_ / "plot.plt", "IN;SP1;\n");
  port_.SetDirecttoPort(true);
  // A destination in lower case still leads to the device lp1 and not to a file called "lpt2:".
  port_.SetDestination("lpt2:");
  port_.SendFile(files_ / "plot.plt");
  EXPECT_EQ(plotter.Arrived(8, 10s), "IN;SP1;\n");
}

// The first five fields are set on the port; the last three are what the terminal must show after
// OpenPort.
struct TLineCase {
  TBaudRate baudRate;
  TParityBits parity;
  TDataBits dataBits;
  TStopBits stopBits;
  TFlowControl flow;
  // In plain baud. 14400 and 256000 have no B constant on Linux, so these rows need the speed set
  // as a number.
  uint32_t speed;
  // Even parity shows as 0 here, just like none, since it sets neither flag. Odd is PARODD, space
  // is CMSPAR, and mark is both together.
  tcflag_t parityFlags;  // of PARODD | CMSPAR
  // True for one and a half stop bits as well: termios has only CSTOPB for more than one.
  bool twoStopBits;
};

TEST_F(SerialPortTest, OpenPortConfiguresTheLineFromTheProperties) {
  // One terminal serves all rows, so each OpenPort also has to clear what the row before it set:
  // the XON/XOFF row must no longer show CRTSCTS.
  TPseudoTerminal& plotter = Plug("ttyS0");
  using enum TBaudRate;
  const TLineCase cases[] = {
      {br9600, TParityBits::pbNone, TDataBits::dbEight, TStopBits::sbOne, TFlowControl::fcNone, 9600, 0, false},
      {br19200, TParityBits::pbEven, TDataBits::dbSeven, TStopBits::sbTwo, TFlowControl::fcRTSCTS, 19200, 0, true},
      {br110, TParityBits::pbOdd, TDataBits::dbSix, TStopBits::sbOne, TFlowControl::fcXONXOFF, 110, PARODD, false},
      {br14400, TParityBits::pbMark, TDataBits::dbFive, TStopBits::sbOnePointFive, TFlowControl::fcNone, 14400,
       PARODD | CMSPAR, true},
      {br256000, TParityBits::pbSpace, TDataBits::dbEight, TStopBits::sbOne, TFlowControl::fcNone, 256000, CMSPAR,
       false},
  };
  port_.SetPortName("COM1");
  for (const TLineCase& c : cases) {
    SCOPED_TRACE(c.speed);
    port_.SetBaudRate(c.baudRate);
    port_.SetParityBits(c.parity);
    port_.SetDataBits(c.dataBits);
    port_.SetStopBits(c.stopBits);
    port_.SetFlowControl(c.flow);
    ASSERT_TRUE(port_.OpenPort()) << port_.TakeLastError();
    EXPECT_GE(port_.PortHandle(), 0);

    // Read while the port is still open, so these are the settings a plot would be sent with.
    const struct termios line = plotter.PortSettings();
    EXPECT_EQ(plotter.PortSpeed(), c.speed);
    // A pseudo-terminal keeps everything but the character size and the
    // parity switch, which its driver always sets to CS8 without parity;
    // which parity was asked for still shows in PARODD and CMSPAR.
    EXPECT_EQ(line.c_cflag & (PARODD | CMSPAR), c.parityFlags);
    EXPECT_EQ((line.c_cflag & CSTOPB) != 0, c.twoStopBits);
    EXPECT_EQ((line.c_cflag & CRTSCTS) != 0, c.flow == TFlowControl::fcRTSCTS);
    EXPECT_EQ((line.c_iflag & (IXON | IXOFF)) != 0, c.flow == TFlowControl::fcXONXOFF);
    // Raw: plot bytes pass unchanged both ways.
    EXPECT_EQ(line.c_oflag & OPOST, 0u);
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO), 0u);
    port_.ClosePort();
    EXPECT_EQ(port_.PortHandle(), -1);
  }
}

TEST_F(SerialPortTest, OpenPortFailuresLeaveTheirText) {
  Plug("ttyS0");
  port_.SetPortName("COM1");
  // termios knows sizes from five to eight bits only, so four cannot be set and the port must not
  // stay open.
  port_.SetDataBits(TDataBits::dbFour);
  EXPECT_FALSE(port_.OpenPort());
  EXPECT_EQ(port_.PortHandle(), -1);
  EXPECT_EQ(port_.TakeLastError(), "Spezifizierte Bytegröße ist ungültig.");
  // Taking the text also clears it; a second call finds nothing.
  EXPECT_EQ(port_.TakeLastError(), "");

  // Four data bits are still set, yet the missing device is what gets reported: the device comes
  // before the line settings.
  port_.SetPortName("COM3");  // nothing there
  EXPECT_FALSE(port_.OpenPort());
  EXPECT_EQ(port_.TakeLastError(), "Gerätenummer ist ungültig bzw. wird nicht unterstützt");

  // No port is chosen, so OpenPort fails without leaving a text.
  port_.SetPort(0);
  EXPECT_FALSE(port_.OpenPort());
  EXPECT_EQ(port_.TakeLastError(), "");
}

TEST_F(SerialPortTest, ListPortsNamesThePortsThatOpenAndTheUsbDevices) {
  Plug("ttyS0");
  Plug("ttyS1");
  Plug("lp0");
  // Plugged in before ttyUSB2 to test the order: sorted as text, ttyUSB10 would come first, but
  // the list has to go by number.
  Plug("ttyUSB10");
  Plug("ttyUSB2");
  Plug("ttyACM0");
  Plug("usb/lp0");
  WriteFile(devices_ / "ttyUSBx", "");  // not a numbered device
  const std::string dir = devices_.Path().string();
  // A port with nothing on it, chosen so that the checks below can show that listing puts the
  // selection back as it was.
  port_.SetPortName("lpt3");

  std::vector<std::string> all;
  port_.ListPorts(all);
  // COM ports come first, then LPT, then USB serial, ACM and USB printer devices. The USB ones are
  // listed by full path, as they have no port name.
  const std::vector<std::string> expected = {"COM1", "COM2", "LPT1", dir + "/ttyUSB2", dir + "/ttyUSB10",
                                             dir + "/ttyACM0", dir + "/usb/lp0"};
  EXPECT_EQ(all, expected);
  EXPECT_EQ(port_.Port(), -3);
  EXPECT_EQ(port_.PortName(), "LPT3");
  EXPECT_EQ(port_.PortHandle(), -1);
  // Ports that did not open while listing must not leave an error for the next caller.
  EXPECT_EQ(port_.TakeLastError(), "");

  std::vector<std::string> serial;
  // With true, only serial ports are listed, so LPT1 and usb/lp0 drop out.
  port_.ListPorts(serial, true);
  EXPECT_EQ(serial, (std::vector<std::string>{"COM1", "COM2", dir + "/ttyUSB2", dir + "/ttyUSB10", dir + "/ttyACM0"}));
}

TEST_F(SerialPortTest, ListedUsbAdapterIsAPortToSendTo) {
  TPseudoTerminal& plotter = Plug("ttyUSB0");
  std::vector<std::string> ports;
  port_.ListPorts(ports, true);
  ASSERT_EQ(ports.size(), 1u);
  // The entry is a full device path, and SetPortName has to take it just as ListPorts returned it.
  port_.SetPortName(ports[0]);
  WriteFile(files_ / "plot.plt", "PA10,10;\n");
  port_.SendFile(files_ / "plot.plt");
  EXPECT_EQ(plotter.Arrived(9, 10s), "PA10,10;\n");
}

}  // namespace
}  // namespace nyplot::testing
