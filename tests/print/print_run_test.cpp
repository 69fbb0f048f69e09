// The print run as a user starts it: nyview /P PLOT with no printer
// installed prints into a PDF file beside the plot and says where; a plot
// that is missing or holds nothing to print ends it with a message.
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <string>

#include "print_test_support.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

using testing::TTempDir;

struct TRun {
  int ExitCode = -1;
  std::string Out, Err;
};

class PrintRunTest : public ::testing::Test {
 protected:
  // nyview with the given arguments in `folder_`, where no printer can be
  // found and no configuration of the user's is read.
  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CUPS_SERVER", QString::fromStdString(folder_.Path() + "no-scheduler.sock"));
    environment.insert("HOME", QString::fromStdString(folder_.Path()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(folder_.Path() + "config"));
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
  }

  TRun Run(const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.setWorkingDirectory(QString::fromStdString(folder_.Path()));
    process.start(NYPLOT_VIEW_PROGRAM, arguments);
    TRun run;
    if (!process.waitForFinished(60000)) return run;
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput().toStdString();
    run.Err = process.readAllStandardError().toStdString();
    return run;
  }

  TTempDir folder_;
};

TEST_F(PrintRunTest, WithoutAPrinterTheSamplePrintsIntoAPdfBesideIt) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "poppler's tools are not installed (Debian package poppler-utils)";
  testing::WriteFramePlot(folder_.Path() + "plan.plt", 1000, 200);
  const TRun run = Run({"/P", "plan.plt"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const std::string pdf = folder_.Path() + "plan.pdf";
  EXPECT_EQ(run.Out, "nyview: printed plan.plt to " + pdf + " (4 pages)\n");
  EXPECT_EQ(testing::ReadPdfInfo(pdf).Pages, 4);

  testing::WriteFile(folder_.Path() + "house.plt", testing::ReadFile(NYPLOT_SAMPLE_PLOT));
  // The name alone finds the plot, as in the other runs.
  const TRun sample = Run({"house", "/P"});
  ASSERT_EQ(sample.ExitCode, 0) << sample.Err;
  EXPECT_EQ(testing::ReadPdfInfo(folder_.Path() + "house.pdf").Pages, 1);
}

TEST_F(PrintRunTest, NothingToPrintEndsWithAMessage) {
  testing::WriteFile(folder_.Path() + "notes.plt", "just some text, no plotter data");
  struct TCase {
    QStringList arguments;
    std::string message;
  };
  const TCase cases[] = {
      {{"/P", "missing.plt"}, "nyview: cannot print missing.plt: no such file\n"},
      {{"/P"}, "nyview: no plot file to print was given\n"},
      {{"/P", "notes.plt"}, "nyview: cannot print notes.plt: No drawing in notes.plt"},
  };
  for (const TCase& c : cases) {
    const TRun run = Run(c.arguments);
    EXPECT_EQ(run.ExitCode, 1) << c.message;
    EXPECT_NE(run.Err.find(c.message), std::string::npos) << run.Err;
    EXPECT_TRUE(run.Out.empty()) << run.Out;
  }
  for (const std::string& name : folder_.Files()) EXPECT_NE(std::filesystem::path(name).extension(), ".pdf") << name;
}

TEST_F(PrintRunTest, AnInterruptEndsThePrintWithoutAFile) {
  // 20 x 4 m in a grid of 1 mm: many sheets, each a while to draw.
  std::string plot = "IN;SP1;";
  for (int x = 0; x <= 800000; x += 40) plot += "PU" + std::to_string(x) + ",0;PD" + std::to_string(x) + ",160000;";
  testing::WriteFile(folder_.Path() + "grid.plt", plot);
  QProcess process;
  QProcessEnvironment environment = Environment();
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QString::fromStdString(folder_.Path()));
  process.start(NYPLOT_VIEW_PROGRAM, {"/P", "grid.plt"});
  ASSERT_TRUE(process.waitForStarted());
  // The PDF file is there once the job has begun.
  const std::string pdf = folder_.Path() + "grid.pdf";
  for (int wait = 0; wait < 600 && !testing::FileExists(pdf) && process.state() == QProcess::Running; ++wait)
    process.waitForFinished(50);
  ASSERT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
  ::kill(static_cast<pid_t>(process.processId()), SIGINT);
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_NE(process.readAllStandardError().toStdString().find("printing grid.plt was cancelled"), std::string::npos);
  EXPECT_FALSE(testing::FileExists(pdf));
}

}  // namespace
}  // namespace nyplot
