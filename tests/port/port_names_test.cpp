// How port numbers, port names and destinations read and convert.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "port/ny_port.h"
#include "port/port_devices.h"
#include "port/port_error_text.h"

namespace nyplot {
namespace {

// One row of the table: apply works on a fresh port, and the three values below are read back
// afterwards. Being a function, it can chain two setters and so show what a refused second name
// leaves behind of the first.
struct TNameCase {
  const char* what;
  std::function<void(TNyPort&)> apply;
  // The number alone does not settle the kind of port: a new component holds 2 and reads LPT2,
  // "LPT1:" gives -1, and a refused COM256 after LPT2 leaves -2, which then reads COM2.
  int32_t port;
  std::string portName;
  // Upper-case port names lose their colon here ("COM12:" becomes "COM12"), while "lpt2:" stays as
  // written. Setting it leaves Port and PortName alone, hence the 2 and "LPT2" in those rows.
  std::string destination;
};

TEST(PortNamesTest, NamesNumbersAndDestinationsFollowThePortRules) {
  const TNameCase cases[] = {
      {"a new component", [](TNyPort&) {}, 2, "LPT2", ""},
      {"LPT1:", [](TNyPort& p) { p.SetPortName("LPT1:"); }, -1, "LPT1", ""},
      {"com3", [](TNyPort& p) { p.SetPortName("com3"); }, 3, "COM3", ""},
      {"COM255", [](TNyPort& p) { p.SetPortName("COM255"); }, 255, "COM255", ""},
      // Rejected, but the port now counts as parallel: COM3 reads LPT3.
      {"LPT4 after com3", [](TNyPort& p) { p.SetPortName("com3"); p.SetPortName("LPT4"); }, 3, "LPT3", ""},
      {"COM256 after LPT2", [](TNyPort& p) { p.SetPortName("LPT2"); p.SetPortName("COM256"); }, -2, "COM2", ""},
      {"a name without a port", [](TNyPort& p) { p.SetPortName("com1"); p.SetPortName("PLOTTER"); }, 1, "COM1", ""},
      {"COM without a number", [](TNyPort& p) { p.SetPortName("lpt3"); p.SetPortName("COM"); }, -3, "LPT3", ""},
      {"Port 0", [](TNyPort& p) { p.SetPort(0); }, 0, "", ""},
      {"a device path", [](TNyPort& p) { p.SetPortName("/dev/ttyUSB0"); }, 2, "/dev/ttyUSB0", ""},
      {"Port after a path", [](TNyPort& p) { p.SetPortName("/dev/ttyUSB0"); p.SetPort(4); }, 4, "COM4", ""},
      {"Destination LPT2:", [](TNyPort& p) { p.SetDestination("LPT2:"); }, 2, "LPT2", "LPT2"},
      {"Destination COM12:", [](TNyPort& p) { p.SetDestination("COM12:"); }, 2, "LPT2", "COM12"},
      {"Destination lpt2:", [](TNyPort& p) { p.SetDestination("lpt2:"); }, 2, "LPT2", "lpt2:"},
      {"Destination D:PLOT", [](TNyPort& p) { p.SetDestination("D:PLOT"); }, 2, "LPT2", "D:PLOT"},
      {"Destination C:\\PLOT.PLT", [](TNyPort& p) { p.SetDestination("C:\\PLOT.PLT"); }, 2, "LPT2", "C:\\PLOT.PLT"},
  };
  for (const TNameCase& c : cases) {
    SCOPED_TRACE(c.what);
    // New for each row, so a row that changes nothing still finds the initial 2 and "LPT2".
    TNyPort port;
    c.apply(port);
    EXPECT_EQ(port.Port(), c.port);
    EXPECT_EQ(port.PortName(), c.portName);
    EXPECT_EQ(port.Destination(), c.destination);
  }
}

// Port names count from 1 and devices from 0, so COM2 leads to ttyS1 and LPT3 to lp2. Case and a
// final colon do not matter; what is no port name, such as COM0 or COM1.PLT, comes back unchanged.
TEST(PortNamesTest, PortNamesLeadToTheirDevices) {
  const TPortDevices devices("/tmp/devs");
  const struct {
    const char* name;
    const char* path;
  } cases[] = {
      {"COM1", "/tmp/devs/ttyS0"},   {"com2:", "/tmp/devs/ttyS1"}, {"LPT1", "/tmp/devs/lp0"},
      {"lpt3:", "/tmp/devs/lp2"},    {"COM0", "COM0"},             {"COM1.PLT", "COM1.PLT"},
      {"D:PLOT", "D:PLOT"},          {"/dev/usb/lp0", "/dev/usb/lp0"},
  };
  for (const auto& c : cases) EXPECT_EQ(devices.PathOf(c.name), c.path) << c.name;
  EXPECT_TRUE(devices.IsDevicePath("/tmp/devs/usb/lp0"));
  EXPECT_FALSE(devices.IsDevicePath("/tmp/devs"));
  // Shares the leading text "/tmp/devs" but is another folder, so comparing prefixes without the
  // separator would wrongly accept it.
  EXPECT_FALSE(devices.IsDevicePath("/tmp/devs2/ttyS0"));
  EXPECT_FALSE(devices.IsDevicePath("plot.plt"));
}

// The codes -1 and -11 have texts of their own; -7 gets a general text with the number put at its
// end.
TEST(PortNamesTest, ErrorTextsOfPortCodes) {
  EXPECT_EQ(PortErrorText(-1), "Gerätenummer ist ungültig bzw. wird nicht unterstützt");
  EXPECT_EQ(PortErrorText(-11), "Spezifizierte Bytegröße ist ungültig.");
  EXPECT_EQ(PortErrorText(-7), "Kommunikationsfehler beim Öffnen aufgetreten-7");
}

}  // namespace
}  // namespace nyplot
