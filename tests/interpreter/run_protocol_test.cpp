// The run as a caller sees it: names, offsets, failures and reports.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "nyplot/object_file.h"
#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::RunResult;
using testing::TempPlot;
using testing::TScopedTmpDir;
using testing::run_on_name;
using testing::run_on_text;

const std::string kLine = "IN;SP1;PU0,0;PD100,100;";

TEST(RunProtocol, FindsTheFileAndTheStartOffsetInTheName) {
  const std::string filler(1200, ' ');
  // The page at 1200 draws to (7, 7); the start of the file to (100, 100).
  const TempPlot plot(kLine + filler.substr(kLine.size()) + "PU5,5;PD7,7;", "a");
  const TempPlot spaced(kLine, "my plots.plt");
  const TempPlot dashed(kLine, "a-zone");
  std::filesystem::rename(dashed.path(), dashed.path() + ".plt");
  struct Case {
    std::string name;
    bool opens;
    std::size_t lines;
  };
  const Case cases[] = {
      {plot.path(), true, 2},
      {plot.path() + " -Z1200", true, 1},
      {plot.path() + " -z1200", true, 1},
      {plot.path() + " -Z", false, 0},     // no digits: part of the name
      {spaced.path(), true, 1},           // blanks belong to the name
      {dashed.path() + " -Z0", true, 1},  // found with ".plt" added
      {dashed.dir() + "/missing", false, 0},
      {"", false, 0},                       // no dialog to ask for a file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult result = run_on_name(c.name);
    EXPECT_EQ(!result.returnedName.empty(), c.opens);
    if (!c.opens) {
      EXPECT_EQ(result.word, 0);
      continue;
    }
    EXPECT_EQ(result.objects.lines.size(), c.lines);
  }
}

TEST(RunProtocol, ObjectAndLabelFilesGoToTheTemporaryDirectory) {
  const TempPlot plot(kLine + "LBx\x03;");
  const std::string dir = plot.dir();
  ::setenv("TMPDIR", dir.c_str(), 1);
  char name[256] = {};
  plot.path().copy(name, plot.path().size());
  int32_t word = 0;
  run_plot(name, &word, RunOutput::Objects);
  const std::string objectFile = name;
  plot.path().copy(name, plot.path().size());
  name[plot.path().size()] = '\0';
  run_plot(name, &word, RunOutput::Labels);
  const std::string labelFile = name;
  ::unsetenv("TMPDIR");

  for (const auto& [path, prefix] : {std::pair{objectFile, "plt"}, std::pair{labelFile, "lb"}}) {
    SCOPED_TRACE(path);
    const std::filesystem::path file(path);
    EXPECT_EQ(file.parent_path(), dir);
    EXPECT_EQ(file.filename().string().rfind(prefix, 0), 0u);
    EXPECT_EQ(file.extension(), ".tmp");
    EXPECT_TRUE(std::filesystem::exists(file));  // the caller removes it
  }
  EXPECT_EQ(std::filesystem::file_size(objectFile), sizeof(ObjectHeader) + sizeof(LineRecord) + sizeof(LabelRecord));
  EXPECT_EQ(std::filesystem::file_size(labelFile), 3u);
}

TEST(RunProtocol, OutputThatCannotBeCreatedFailsButKeepsTheNextPage) {
  const std::string plot = kLine + "PG;" + std::string(100, ' ') + "PD1,1;";
  const TempPlot file(plot);
  ::setenv("TMPDIR", "/nonexistent/nyplot", 1);
  const RunResult result = run_on_name(file.path());
  ::unsetenv("TMPDIR");
  EXPECT_TRUE(result.returnedName.empty());
  EXPECT_EQ(result.word, static_cast<int32_t>(kLine.size()) + 3);
}

// Failures the plot's content is not to blame for leave their reason
// behind the empty name; the plot's own failures leave nothing there.
TEST(RunProtocol, FailuresNameTheirCause) {
  const TempPlot plot(kLine);
  const TempPlot labels(kLine + "LBx\x03;");
  const TempPlot noData("hello");
  const TempPlot nothingDrawn("IN;PD;SP2;");
  const std::string folder = plot.dir();
  const std::string fifo = folder + "/pipe.plt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string longFolder = folder + "/" + std::string(200, 'd') + "/" + std::string(60, 'e');
  std::filesystem::create_directories(longFolder);
  struct Case {
    std::string name;
    std::string plot;
    const char* tmpdir;  // null: the test's own
    RunOutput output;
    std::string reason;
  };
  const Case cases[] = {
      {"missing plot", folder + "/missing", nullptr, RunOutput::Objects,
       "Cannot read the plot file " + folder + "/missing: No such file or directory"},
      {"a folder", folder, nullptr, RunOutput::Objects, "Cannot read the plot file " + folder + ": Is a directory"},
      // A FIFO without a writer is refused at once instead of waiting for one.
      {"a FIFO", fifo, nullptr, RunOutput::Objects, "Cannot read the plot file " + fifo + ": not a regular file"},
      {"temporary folder missing", plot.path(), "/nonexistent/nyplot", RunOutput::Objects,
       "Cannot create the object file in the temporary folder /nonexistent/nyplot: No such file or directory"},
      {"temporary folder not writable", labels.path(), "/sys", RunOutput::Labels,
       "Cannot create the label file in the temporary folder /sys: Permission denied"},
      // The folder's name is shortened in its middle so that the reason fits.
      {"path beyond 255 characters", plot.path(), longFolder.c_str(), RunOutput::Objects,
       "Cannot create the object file in the temporary folder " + longFolder.substr(0, 40) + "*" +
           longFolder.substr(longFolder.size() - 40) + ": the path would be longer than 255 characters"},
      {"no plotter data", noData.path(), nullptr, RunOutput::Objects, ""},
      {"nothing drawn", nothingDrawn.path(), nullptr, RunOutput::Objects, ""},
  };
  // '*' in an expected reason stands for the shortened middle of a path.
  const auto matches = [](const std::string& reason, const std::string& expected) {
    const std::size_t star = expected.find('*');
    if (star == std::string::npos) return reason == expected;
    const std::string head = expected.substr(0, star), tail = expected.substr(star + 1);
    return reason.size() == 253 && reason.rfind(head, 0) == 0 && reason.find("...") != std::string::npos &&
           reason.compare(reason.size() - tail.size(), tail.size(), tail) == 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<TScopedTmpDir> ownTmp;
    if (c.tmpdir != nullptr)
      ::setenv("TMPDIR", c.tmpdir, 1);
    else
      ownTmp.emplace();
    ::testing::internal::CaptureStderr();
    const RunResult result = run_on_name(c.plot, 1, c.output);
    const std::string messages = ::testing::internal::GetCapturedStderr();
    if (c.tmpdir != nullptr) ::unsetenv("TMPDIR");
    EXPECT_TRUE(result.returnedName.empty());
    EXPECT_TRUE(matches(result.reason, c.reason)) << result.reason;
    EXPECT_LE(result.reason.size(), 253u);
    if (!c.reason.empty()) {
      EXPECT_NE(messages.find(": " + result.reason + "\n"), std::string::npos) << messages;
    }
    if (ownTmp) {
      EXPECT_TRUE(ownTmp->Files().empty());
    }
  }
}

// A full disk, stood in for by a file size limit: the write fails, the
// reason names the folder and the system's cause, and no damaged file stays.
TEST(RunProtocol, AWriteThatFailsLeavesNoFileAndSaysWhy) {
  std::string plot = "IN;SP1;";
  for (int i = 0; i < 3000; ++i) plot += "PD" + std::to_string(i) + ",1;";
  const TempPlot file(plot);
  const TScopedTmpDir tmp;
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const RunResult result = run_on_name(file.path());
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_TRUE(result.returnedName.empty());
  const std::string folder = tmp.Path().substr(0, tmp.Path().size() - 1);
  EXPECT_EQ(result.reason, "Cannot create the object file in the temporary folder " + folder + ": File too large");
  EXPECT_TRUE(tmp.Files().empty());
}

TEST(RunProtocol, PageBreaksGiveTheNextPageOffset) {
  struct Case {
    std::string name;
    std::string plot;
    int32_t nextPage;
  };
  const std::string head = "IN;SP1;PD1,1;";
  const Case cases[] = {
      // The next page starts right after the "PG;".
      {"break at 4000 of 10000", head + std::string(4000 - head.size(), ' ') + "PG;" + std::string(5997, ' '), 4003},
      {"break near the end", head + std::string(9990 - head.size(), ' ') + "PG;" + std::string(7, ' '), 0},
      {"SP0 records the page end",
       head + std::string(5000 - head.size(), ' ') + "SP0;PG;" + std::string(100, ' '), 5007},
      {"SP0 early in the page", head + "SP0;" + std::string(3000, ' ') + "PG;" + std::string(100, ' '),
       static_cast<int32_t>(head.size()) + 3007},
      {"PG with a page count", head + "PG1;" + std::string(100, ' '), static_cast<int32_t>(head.size()) + 4},
      {"PG with pairs is a move", head + "PG1,2;" + std::string(100, ' '), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult result = run_on_text(c.plot);
    ASSERT_FALSE(result.returnedName.empty());
    EXPECT_EQ(result.word, c.nextPage);
  }
}

TEST(RunProtocol, NextPageIsReadFromItsOffset) {
  // The next page begins with its pen selection, which must not be lost.
  const std::string page1 = "IN;SP1;PU0,0;PD10,10;PG;";
  const std::string page2 = "SP2;PU50,50;PD60,60;" + std::string(30, ' ');
  const TempPlot plot(page1 + page2);
  const RunResult first = run_on_name(plot.path());
  ASSERT_EQ(first.word, static_cast<int32_t>(page1.size()));
  EXPECT_EQ(first.objects.header.xMax, 10);
  const RunResult second = run_on_name(plot.path() + " -Z" + std::to_string(first.word));
  ASSERT_EQ(second.objects.lines.size(), 1u);
  EXPECT_EQ(second.objects.lines[0].x1, 50);
  EXPECT_EQ(second.objects.lines[0].prefix.pen, 2);
}

TEST(RunProtocol, FailuresAndTheirReports) {
  struct Case {
    std::string name;
    std::string plot;
    std::string offset;
    std::string messages;
  };
  const Case cases[] = {
      {"no plotter data", "hello", "",
       "Reading Coordinates: HPGL Syntax Error at 0 !!\nReading coordinates: Error - invalid Data\n"},
      {"nothing drawn", "IN;PD;SP2;PU100,100;", "", "Reading coordinates: Error - invalid Data\n"},
      {"later page, no reports", "IN;PD;SP2;" + std::string(20, ' '), " -Z3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempPlot plot(c.plot);
    ::testing::internal::CaptureStderr();
    const RunResult result = run_on_name(plot.path() + c.offset, 1);
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(result.returnedName.empty());
    EXPECT_EQ(result.word, 0);
    EXPECT_EQ(messages, c.messages);
  }
}

TEST(RunProtocol, SilentRunsReportNothing) {
  ::testing::internal::CaptureStderr();
  run_on_text("hello", 0);
  run_on_text("IN;PD1,1,2,2;", 2);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(RunProtocol, InteractiveRunShowsInfoAndStatistics) {
  // The circle and the label's character (114 by 150) widen the extents.
  const TempPlot plot("IN;SP1;PU0,0;PD4000,0,4000,2000;TR1;CI10;LBa\x03;");
  ::testing::internal::CaptureStderr();
  const RunResult result = run_on_name(plot.path(), 1);
  const std::string messages = ::testing::internal::GetCapturedStderr();
  const std::string info = "Info: Plotfilename = " + plot.path() +
                           "\nPlotsize[mm] = x:102.85 y:53.75\nPlotsize[IN] = x:4.05 y:2.12\n"
                           "Plotwidth    = xmax:4114.00 xmin:0.00\nPlotheight   = ymax:2150.00 ymin:0.00\n";
  const std::string statistics = result.returnedName +
                                 ": Objects stored binary:\nTransparency occured\n2 lines\n1 circles\n"
                                 "1 textlabels\n";
  EXPECT_EQ(messages, info + statistics);
}

TEST(RunProtocol, ExhaustedPoolFailsTheRunWithItsOwnMessage) {
  // More lines than a pool held to 514 blocks takes.
  std::string plot = "IN;SP1;";
  for (int i = 0; i < 1500000; ++i) plot += "PD1,1;";
  RunLimits limits;
  limits.maxPoolBlocks = 514;
  ::testing::internal::CaptureStderr();
  const RunResult exhausted = run_on_text(plot, 1, RunOutput::Objects, limits);
  const std::string messages = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(exhausted.returnedName.empty());
  EXPECT_EQ(exhausted.word, 0);
  EXPECT_EQ(exhausted.reason, "Not enough memory for this plot");
  EXPECT_EQ(messages,
            "Getmemory: no memory available, 514 pages allocated\nGetmemory: Not enough memory for this plot\n")
      << messages.substr(0, 300);

  // Without a limit the pool grows and the same plot opens.
  const RunResult grown = run_on_text(plot);
  ASSERT_FALSE(grown.returnedName.empty());
  EXPECT_EQ(grown.objects.lines.size(), 1500000u);
}

TEST(RunProtocol, VersionIsConstant) {
  EXPECT_STREQ(kInterpreterVersion, "32.07e");
}

}  // namespace
}  // namespace nyplot
