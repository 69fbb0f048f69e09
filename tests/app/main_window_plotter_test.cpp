// Send to Plotter from the window: the plot file itself, framed, to a
// plotter on a serial line (a pseudo-terminal) or to a file; the controls
// while it goes and after; Cancel on a plotter that takes no data.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/progress_dlg.h"
#include "app/speed_button.h"
#include "main_window_fixture.h"
#include "platform/testing/pseudo_terminal.h"
#include "port/ny_port.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

using namespace std::chrono_literals;

const std::string kPrefix = "\x1b%E\x1b%0B";
// Prefix and suffix begin with the same three bytes and differ after them, so a search for the end
// of a job needs the whole suffix; the prefix alone cannot be taken for it.
const std::string kSuffix = std::string("\x1b%E") + '\x0c';

class MainWindowPlotterTest : public MainWindowTest {
 protected:
  // A plotter on COM1 of a device folder of the test.
  TPseudoTerminal& PlugPlotter(TMainForm& form) {
    // COM1 is looked up as ttyS0 in the device folder, just as COM3 becomes ttyS2 in the failure
    // test. The link name and the port name must be changed together.
    plotter_.LinkAs(devices_.Path() + "ttyS0");
    TNyPort& port = form.NyPort1();
    port.SetDeviceDirectory(devices_.Path());
    port.SetPortName("COM1");
    port.SetPrefix(kPrefix);
    port.SetSuffix(kSuffix);
    return plotter_;
  }

  static bool ControlsEnabled(TMainForm& form) {
    return Find<QAction>(form, "moPlot")->isEnabled() && Find<QFrame>(form, "SpeedBar")->isEnabled();
  }

  TTempDir devices_;
  TPseudoTerminal plotter_;
};

TEST_F(MainWindowPlotterTest, PlotterOnTheSerialLineGetsPrefixPlotAndSuffix) {
  TMainForm& form = CreateWithOpenPlot();
  PlugPlotter(form);
  Find<TSpeedButton>(form, "Plot")->click();
  const std::string expected = kPrefix + kOnePagePlot + kSuffix;
  EXPECT_EQ(plotter_.Arrived(expected.size(), 10s), expected);
  EXPECT_TRUE(ControlsEnabled(form));
  EXPECT_TRUE(services_.messages.empty());
}

TEST_F(MainWindowPlotterTest, InactiveViewSendsItsPlotFileToTheDestinationFile) {
  TMainForm& form = Create({PlotFile("house.plt")});
  ASSERT_FALSE(form.NyPlot1().Active());
  TNyPort& port = form.NyPort1();
  port.SetDirecttoPort(true);
  port.SetDestination(plots_.Path() + "plotter.out");
  port.SetPrefix(kPrefix);
  port.SetSuffix(kSuffix);
  Find<QAction>(form, "moPlot")->trigger();
  EXPECT_EQ(ReadFile(plots_.Path() + "plotter.out"), kPrefix + kOnePagePlot + kSuffix);
  EXPECT_TRUE(ControlsEnabled(form));
  // Where it went is said.
  EXPECT_EQ(form.StatusText(), QString::fromStdString("Sent house.plt to " + plots_.Path() + "plotter.out."));
}

// Nothing set up to send to: no error about a port nobody chose, the
// question where to send instead.
TEST_F(MainWindowPlotterTest, WithNothingSetUpSendToPlotterAsksWhereToSend) {
  TMainForm& form = CreateWithOpenPlot();
  form.NyPort1().SetPort(0);
  int asked = 0;
  form.Hooks().ShowPortSettings = [&asked] { ++asked; };
  Find<TSpeedButton>(form, "Plot")->click();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(services_.messages.empty()) << services_.messages.front().text;
  EXPECT_TRUE(form.StatusText().startsWith("Send to Plotter: no port or file is set up yet."));
}

TEST_F(MainWindowPlotterTest, FailuresAreShownAndTheControlsComeBack) {
  {
    SCOPED_TRACE("no plotter on the port");
    TMainForm& form = CreateWithOpenPlot();
    form.NyPort1().SetDeviceDirectory(devices_.Path());
    form.NyPort1().SetPortName("COM3");
    Find<TSpeedButton>(form, "Plot")->click();
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].text, "COM3 (" + devices_.Path() + "ttyS2): No such file or directory");
    EXPECT_TRUE(ControlsEnabled(form));
  }
  {
    SCOPED_TRACE("no plot file chosen");
    services_.messages.clear();
    TMainForm& form = Create();
    // The command as it runs when it is reached while it still shows
    // enabled.
    QAction* send = Find<QAction>(form, "moPlot");
    send->setEnabled(true);
    send->trigger();
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].text, "There is no plot file to send: open one first.");
    EXPECT_TRUE(Find<QFrame>(form, "SpeedBar")->isEnabled());
  }
}

TEST_F(MainWindowPlotterTest, CancelOnAStalledPlotterStopsThePlotAndSendsTheSuffix) {
  const std::string plot = std::string(kOnePagePlot) + std::string(400000, ';');
  TMainForm& form = CreateWithOpenPlot(plot, "large.plt");
  PlugPlotter(form);
  plotter_.SetTakingData(false);

  bool disabledWhileSending = false;
  QString shownText;
  AnswerModal([&](QWidget* modal) {
    auto* progress = qobject_cast<TProgressDlg*>(modal);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->objectName(), "SendProgress");
    disabledWhileSending = !Find<QAction>(form, "moPlot")->isEnabled() && !Find<QFrame>(form, "SpeedBar")->isEnabled();
    shownText = progress->Text->text();
    // The plotter is back just when the user gives up on it.
    plotter_.SetTakingData(true);
    QTest::mouseClick(progress->StopButton, Qt::LeftButton);
  });
  Find<TSpeedButton>(form, "Plot")->click();

  EXPECT_TRUE(disabledWhileSending);
  EXPECT_TRUE(shownText.startsWith("Sending large.plt to COM1\n")) << shownText.toStdString();
  EXPECT_TRUE(shownText.contains("bytes sent")) << shownText.toStdString();
  EXPECT_TRUE(ControlsEnabled(form));
  EXPECT_TRUE(services_.messages.empty());
  const std::string arrived = plotter_.ArrivedEndingWith(kSuffix, 10s);
  ASSERT_GE(arrived.size(), kPrefix.size() + kSuffix.size());
  ASSERT_TRUE(arrived.ends_with(kSuffix));
  const std::string head = arrived.substr(kPrefix.size(), arrived.size() - kPrefix.size() - kSuffix.size());
  EXPECT_EQ(arrived.substr(0, kPrefix.size()), kPrefix);
  EXPECT_LT(head.size(), plot.size());
  EXPECT_TRUE(plot.starts_with(head)) << "the plot's bytes were changed on the way";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace nyplot::testing
