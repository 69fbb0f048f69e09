// The print run as a user starts it: nyview /P PLOT with no printer
// installed prints every page of the plot into a PDF file beside it and
// says where; a plot that is missing, holds nothing to print or needs more
// sheets than a print run prints ends it with a message, and so does a
// signal, which leaves nothing behind.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <string>
#include <vector>

#include "print_test_support.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

using testing::TTempDir;

struct TRun {
  int ExitCode = -1;
  std::string Out, Err;
};

// A grid of lines 1 mm apart, `metres` long and 4 m high: a sheet after
// sheet of work for the printer.
std::string GridPlot(int metres) {
  std::string plot = "IN;SP1;";
  for (int x = 0; x <= metres * 40000; x += 8)
    plot += "PU" + std::to_string(x) + ",0;PD" + std::to_string(x) + ",160000;";
  return plot;
}

class PrintRunTest : public ::testing::Test {
 protected:
  // nyview with the given arguments in `folder_`, where no printer can be
  // found and no configuration of the user's is read.
  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CUPS_SERVER", QString::fromStdString(folder_.Path() + "no-scheduler.sock"));
    environment.insert("HOME", QString::fromStdString(home_.Path()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home_.Path() + "config"));
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
  }

  void Start(QProcess& process, const QStringList& arguments) const {
    process.setProcessEnvironment(Environment());
    process.setWorkingDirectory(QString::fromStdString(folder_.Path()));
    process.start(NYPLOT_VIEW_PROGRAM, arguments);
  }

  TRun Run(const QStringList& arguments) {
    QProcess process;
    Start(process, arguments);
    TRun run;
    if (!process.waitForFinished(60000)) return run;
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput().toStdString();
    run.Err = process.readAllStandardError().toStdString();
    return run;
  }

  std::vector<std::string> PdfFiles() const {
    std::vector<std::string> pdfs;
    for (const std::string& name : folder_.Files())
      if (std::filesystem::path(name).extension() == ".pdf") pdfs.push_back(name);
    return pdfs;
  }

  TTempDir folder_;
  TTempDir home_;
};

TEST_F(PrintRunTest, WithoutAPrinterTheSamplePrintsIntoAPdfBesideIt) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "poppler's tools are not installed (Debian package poppler-utils)";
  testing::WriteFramePlot(folder_.Path() + "plan.plt", 1000, 200);
  const TRun run = Run({"/P", "plan.plt"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const std::string pdf = folder_.Path() + "plan.pdf";
  EXPECT_EQ(run.Out, "nyview: printed plan.plt to " + pdf + " (4 sheets)\n");
  EXPECT_EQ(testing::ReadPdfInfo(pdf).Pages, 4);

  testing::WriteFile(folder_.Path() + "house.plt", testing::ReadFile(NYPLOT_SAMPLE_PLOT));
  // The name alone finds the plot, as in the other runs.
  const TRun sample = Run({"house", "/P"});
  ASSERT_EQ(sample.ExitCode, 0) << sample.Err;
  EXPECT_EQ(testing::ReadPdfInfo(folder_.Path() + "house.pdf").Pages, 1);
}

// Each page of the plot is a print of its own, at its own size: into a
// PDF file of its own when there is no printer.
TEST_F(PrintRunTest, EveryPageOfThePlotIsPrinted) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "poppler's tools are not installed (Debian package poppler-utils)";
  testing::WriteFile(folder_.Path() + "book.plt", testing::FramePlot(100, 100) + "PG;" + testing::FramePlot(1000, 200) +
                                                      "PG;" + testing::FramePlot(50, 50) + "PG;");
  const TRun run = Run({"/P", "book.plt"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const std::string folder = folder_.Path();
  EXPECT_EQ(run.Out, "nyview: printed page 1 of book.plt to " + folder + "book.pdf (1 sheet)\n"
                     "nyview: printed page 2 of book.plt to " + folder + "book-page2.pdf (4 sheets)\n"
                     "nyview: printed page 3 of book.plt to " + folder + "book-page3.pdf (1 sheet)\n");
  EXPECT_EQ(testing::ReadPdfInfo(folder + "book.pdf").Pages, 1);
  EXPECT_EQ(testing::ReadPdfInfo(folder + "book-page2.pdf").Pages, 4);
  EXPECT_EQ(testing::ReadPdfInfo(folder + "book-page3.pdf").Pages, 1);
}

TEST_F(PrintRunTest, NothingToPrintEndsWithAMessage) {
  testing::WriteFile(folder_.Path() + "notes.plt", "just some text, no plotter data");
  // 1 km across: thousands of sheets.
  testing::WriteFile(folder_.Path() + "road.plt", "IN;SP1;PU0,0;PD40000000,0;");
  struct TCase {
    QStringList arguments;
    std::string message;
  };
  const TCase cases[] = {
      {{"/P", "missing.plt"}, "nyview: cannot print missing.plt: no such file\n"},
      {{"/P"}, "nyview: no plot file to print was given\n"},
      {{"/P", "notes.plt"}, "nyview: cannot print notes.plt: No drawing in notes.plt"},
      {{"/P", "road.plt"}, "nyview: not printing road.plt: at true size it takes 3448 sheets, more than the 1000 a "
                           "print run prints\n"},
  };
  for (const TCase& c : cases) {
    const TRun run = Run(c.arguments);
    EXPECT_EQ(run.ExitCode, 1) << c.message;
    EXPECT_NE(run.Err.find(c.message), std::string::npos) << run.Err;
    EXPECT_TRUE(run.Out.empty()) << run.Out;
  }
  EXPECT_TRUE(PdfFiles().empty());
  EXPECT_EQ(folder_.Files(), (std::vector<std::string>{"notes.plt", "road.plt"}));
}

// Stops nyview the moment the `nth` hidden PDF file of its print run is
// made in `folder`, in the middle of that page's sheets.
void StopAtThePdfFile(QProcess& process, const std::string& folder, int nth) {
  const int watch = inotify_init1(IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
  ASSERT_TRUE(process.waitForStarted());
  alignas(inotify_event) char events[4096];
  for (int seen = 0; seen < nth;) {
    pollfd begun{watch, POLLIN, 0};
    ASSERT_EQ(poll(&begun, 1, 30000), 1) << "the print never began";
    const ssize_t got = read(watch, events, sizeof events);
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len > 0 && std::string(event->name).rfind(".nyview-print-", 0) == 0) ++seen;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  ::kill(static_cast<pid_t>(process.processId()), SIGSTOP);
  ::close(watch);
}

// Whichever signal asks the run to end, it stops the print at the next
// sheet and ends by that signal, without a PDF file: the pages of the plot
// printed before stay whole.
TEST_F(PrintRunTest, ASignalEndsThePrintWithoutAFile) {
  testing::WriteFile(folder_.Path() + "grid.plt", GridPlot(10));
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(signal);
    QProcess process;
    Start(process, {"/P", "grid.plt"});
    StopAtThePdfFile(process, folder_.Path(), 1);
    const pid_t pid = static_cast<pid_t>(process.processId());
    ::kill(pid, signal);
    ::kill(pid, SIGCONT);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), signal);
    EXPECT_NE(process.readAllStandardError().toStdString().find("printing grid.plt was cancelled; nothing was printed"),
              std::string::npos);
    EXPECT_EQ(folder_.Files(), std::vector<std::string>{"grid.plt"});
  }
  testing::WriteFile(folder_.Path() + "book.plt", testing::FramePlot(100, 100) + "PG;" + GridPlot(10));
  QProcess process;
  Start(process, {"/P", "book.plt"});
  StopAtThePdfFile(process, folder_.Path(), 2);
  ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
  ::kill(static_cast<pid_t>(process.processId()), SIGCONT);
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_NE(process.readAllStandardError().toStdString().find("only its first page was printed"), std::string::npos);
  EXPECT_EQ(PdfFiles(), std::vector<std::string>{"book.pdf"});
}

// Runs at the same time of plots of the same name each get a PDF file of
// their own, whole.
TEST_F(PrintRunTest, RunsAtTheSameTimeNeverShareAFile) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "poppler's tools are not installed (Debian package poppler-utils)";
  testing::WriteFile(folder_.Path() + "plan.plt", GridPlot(1));
  testing::WriteFile(folder_.Path() + "plan.hpg", testing::FramePlot(100, 100));
  QProcess large, small;
  Start(large, {"/P", "plan.plt"});
  Start(small, {"/P", "plan.hpg"});
  ASSERT_TRUE(large.waitForFinished(60000));
  ASSERT_TRUE(small.waitForFinished(60000));
  EXPECT_EQ(large.exitCode(), 0) << large.readAllStandardError().toStdString();
  EXPECT_EQ(small.exitCode(), 0) << small.readAllStandardError().toStdString();
  ASSERT_EQ(PdfFiles(), (std::vector<std::string>{"plan-2.pdf", "plan.pdf"}));
  std::vector<int> pages = {testing::ReadPdfInfo(folder_.Path() + "plan.pdf").Pages,
                            testing::ReadPdfInfo(folder_.Path() + "plan-2.pdf").Pages};
  std::sort(pages.begin(), pages.end());
  EXPECT_EQ(pages, (std::vector<int>{1, 70}));
}

}  // namespace
}  // namespace nyplot
