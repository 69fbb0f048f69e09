// The printer route, against a recording print queue, and how SendFile
// picks its route.
#include <gtest/gtest.h>

#include <string>

#include "platform/exceptions.h"
#include "platform/testing/recording_raw_printer.h"
#include "platform/testing/recording_services.h"
#include "port/ny_port.h"
#include "port_test_files.h"

namespace nyplot::testing {
namespace {

// The caption expected on both failure boxes; the text inside the box is the print queue's own
// message.
const char kCaption[] = "Fehler beim Schreiben auf Anschluß";

// Connects the port to a recording queue: what would be printed ends up in printer_.jobs, and
// message boxes and busy requests in services_.
class PrinterRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    port_.SetRawPrinter(&printer_);
    port_.SetPrefix(kPclPrefix);
    port_.SetSuffix(kPclSuffix);
  }

  TTempFolder folder_;
  TScopedRecordingServices services_;
  // Declared before port_, which is given its address: members are destroyed in reverse order, so
  // the port goes first.
  TRecordingRawPrinter printer_;
  TNyPort port_;
};

TEST_F(PrinterRouteTest, JobCarriesExactlyPrefixFileAndSuffix) {
  // Zero bytes and a length past every old block size: nothing is cut,
  // nothing is added between blocks.
  for (std::size_t size : {0u, 300u, 100000u}) {
    SCOPED_TRACE(size);
    // With size 0 the job still has to carry the frame, 7 bytes of prefix and 4 of suffix.
    const std::string plot = PlotBytes(size);
    WriteFile(folder_ / "drawing.plt", plot);
    // Jobs pile up in the recorder; emptying it lets each round expect exactly one, at index 0.
    printer_.jobs.clear();
    port_.SendViaPrinter(folder_ / "drawing.plt");

    ASSERT_EQ(printer_.jobs.size(), 1u);
    EXPECT_EQ(printer_.jobs[0].title, "drawing.plt");
    // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both strings, up to
    // 100,011 bytes of binary data.
    EXPECT_TRUE(printer_.jobs[0].bytes == kPclPrefix + plot + kPclSuffix);
    EXPECT_TRUE(printer_.jobs[0].finished);
  }
  EXPECT_TRUE(services_.messages.empty());
  // One request for each of the three sends, and a depth of 0 shows that each was ended again.
  EXPECT_EQ(services_.busyRequests, 3);
  EXPECT_EQ(services_.busyDepth, 0);
}

// A file that is not there ends the send before any job is begun, and without a message box.
TEST_F(PrinterRouteTest, MissingFileSendsNothingAndSaysNothing) {
  port_.SendViaPrinter(folder_ / "missing.plt");
  EXPECT_TRUE(printer_.jobs.empty());
  EXPECT_TRUE(services_.messages.empty());
}

TEST_F(PrinterRouteTest, RefusedJobIsShownInTheSendErrorBox) {
  WriteFile(folder_ / "drawing.plt", "IN;");
  printer_.refuseWith = "No default printer is set up";
  port_.SendViaPrinter(folder_ / "drawing.plt");
  ASSERT_EQ(services_.messages.size(), 1u);
  EXPECT_EQ(services_.messages[0].text, "No default printer is set up");
  EXPECT_EQ(services_.messages[0].caption, kCaption);
  EXPECT_EQ(services_.messages[0].icon, TMessageIcon::Error);
  // The busy state has to be released on the failing path too.
  EXPECT_EQ(services_.busyDepth, 0);
}

TEST_F(PrinterRouteTest, BrokenJobIsShownOnceAndNotPrintedInPart) {
  WriteFile(folder_ / "drawing.plt", PlotBytes(20000));
  // The framed file has 20,011 bytes, so the queue breaks down in the middle of a job that has
  // already begun. That job stays recorded, but as abandoned.
  printer_.failAfterBytes = 5000;
  port_.SendViaPrinter(folder_ / "drawing.plt");
  ASSERT_EQ(services_.messages.size(), 1u);
  EXPECT_EQ(services_.messages[0].text, printer_.writeError);
  EXPECT_EQ(services_.messages[0].caption, kCaption);
  ASSERT_EQ(printer_.jobs.size(), 1u);
  EXPECT_FALSE(printer_.jobs[0].finished);
  EXPECT_TRUE(printer_.jobs[0].abandoned);
  // The message box was the report; the same error must not wait in the port for a second showing.
  EXPECT_TRUE(port_.TakeLastError().empty());
}

// The steps build on each other's settings, so their order matters: first the port's device, then
// the destination, then the printer, and last no port at all.
TEST_F(PrinterRouteTest, SendFilePicksPortDestinationOrPrinter) {
  WriteFile(folder_ / "drawing.plt", "IN;");
  std::filesystem::create_directory(folder_.Path() / "dev");
  // An ordinary file takes the device's place: LPT1 leads to lp0 in the device folder, and what
  // was sent can be read back.
  WriteFile(folder_ / "dev/lp0", "");
  port_.SetDeviceDirectory(folder_ / "dev");
  port_.SetPortName("LPT1:");

  port_.SetDirecttoPort(false);
  port_.SendFile(folder_ / "drawing.plt");
  EXPECT_EQ(ReadFile(folder_ / "dev/lp0"), kPclPrefix + "IN;" + kPclSuffix);

  port_.SetDirecttoPort(true);
  port_.SetDestination(folder_ / "file.plt");
  port_.SendFile(folder_ / "drawing.plt");
  EXPECT_EQ(ReadFile(folder_ / "file.plt"), kPclPrefix + "IN;" + kPclSuffix);
  EXPECT_TRUE(printer_.jobs.empty());

  // With DirecttoPort still on, an empty destination is what leads to the printer.
  port_.SetDestination("");
  port_.SendFile(folder_ / "drawing.plt");
  ASSERT_EQ(printer_.jobs.size(), 1u);
  EXPECT_EQ(printer_.jobs[0].bytes, kPclPrefix + "IN;" + kPclSuffix);

  // Port 0 stands for no port. With DirecttoPort off the printer is no fallback, and the error
  // reaches the caller as an exception instead of a message box.
  port_.SetPort(0);
  port_.SetDirecttoPort(false);
  EXPECT_THROW(port_.SendFile(folder_ / "drawing.plt"), EInOutError);
}

}  // namespace
}  // namespace nyplot::testing
