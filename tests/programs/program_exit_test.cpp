// The programs as a user runs them: a reader that stops early, a named
// pipe or a device given as a file, a signal that ends them. None may
// hang, crash or leave a file in the temporary folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "program_process.h"
#include "dead_process.h"
#include "scratch_files.h"

namespace nyplot::testing {
namespace {

// A plot of many lines: its dump is far more than a pipe holds.
std::string ManyLines(int count) {
  std::string plot = "IN;SP1;PU0,0;";
  for (int i = 0; i < count; ++i) plot += "PD" + std::to_string(i % 4000) + "," + std::to_string(i % 3000) + ";";
  return plot + "PU;";
}

class ProgramExitTest : public ::testing::Test {
 protected:
  TTempDir scratch;
  TProgramEnvironment environment;

  void SetUp() override {
    std::filesystem::create_directories(scratch.Path() + "tmp");
    environment = {scratch.Path() + "tmp", scratch.Path() + "home"};
  }
  std::string File(const std::string& name) const { return scratch.Path() + name; }
  std::vector<std::string> TempFiles() const { return FilesIn(environment.TempDir); }
};

TEST_F(ProgramExitTest, NydumpStopsQuietlyWhenItsReaderStopsAndLeavesNoObjectFile) {
  WriteFile(File("many.plt"), ManyLines(20000));
  TProgramProcess dump("nydump", {File("many.plt")}, environment, true);
  char line[64];
  ASSERT_GT(read(dump.Output(), line, sizeof line), 0);
  dump.CloseOutput();  // as "| head -1" does
  int status = 0;
  ASSERT_TRUE(dump.Wait(status));
  EXPECT_TRUE(WIFEXITED(status)) << "not killed by SIGPIPE";
  EXPECT_EQ(dump.Errors(), "");
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(ProgramExitTest, PipesDevicesAndDamagedObjectFilesAreRefusedAtOnce) {
  const std::string fifo = File("fifo.plt");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = File("zero.dat");
  std::filesystem::create_symlink("/dev/zero", zero);
  const std::string sparse = File("sparse.dat");
  WriteFile(sparse, "");
  std::filesystem::resize_file(sparse, std::uintmax_t{2} << 30);
  struct TCase {
    std::vector<std::string> command;
    std::string file;
    std::string why;
  };
  std::vector<TCase> cases = {{{"nydump", fifo}, fifo, "named pipe"},
                              {{"nydump", zero}, zero, "device"},
                              {{"nydump", sparse}, sparse, "is not an object file"}};
#ifdef NYPLOT_HAVE_NYCONVERT
  cases.push_back({{"nyconvert", fifo, File("out.png")}, fifo, "named pipe"});
  cases.push_back({{"nyconvert", zero, File("out.png")}, zero, "device"});
#endif
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.command.at(0) + " " + c.file);
    TProgramProcess program(c.command.at(0), {c.command.begin() + 1, c.command.end()}, environment);
    int status = 0;
    ASSERT_TRUE(program.Wait(status)) << "it hangs";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    const std::string errors = program.Errors();
    EXPECT_NE(errors.find(c.file), std::string::npos) << errors;
    EXPECT_NE(errors.find(c.why), std::string::npos) << errors;
  }
  EXPECT_TRUE(TempFiles().empty());
}

// Help asked for is the output and a success; a wrong call says so on
// standard error and ends with 2, before anything is interpreted.
TEST_F(ProgramExitTest, NydumpHelpIsItsOutputAndAWrongCallAnError) {
  WriteFile(File("house.plt"), ManyLines(10));
  const struct {
    std::vector<std::string> arguments;
    int status;
    bool usageOnOutput;
    const char* error;  // a part of what standard error says
  } cases[] = {
      {{"--help"}, 0, true, ""},
      {{"-h"}, 0, true, ""},
      {{File("house.plt"), "--help"}, 0, true, ""},
      {{}, 2, false, "usage: nydump"},
      {{File("house.plt"), "1", "2"}, 2, false, "usage: nydump"},
      {{File("house.plt"), "x"}, 2, false, "the option is 0, 1 or 2, not 'x'"},
      {{File("house.plt"), "7"}, 2, false, "not '7'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? std::string("(nothing)") : c.arguments.back());
    TProgramProcess dump("nydump", c.arguments, environment, true);
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = read(dump.Output(), buffer, sizeof buffer)) > 0;) output.append(buffer, std::size_t(got));
    int status = 0;
    ASSERT_TRUE(dump.Wait(status));
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    EXPECT_EQ(output.rfind("usage: nydump", 0) == 0, c.usageOnOutput) << output;
    const std::string errors = dump.Errors();
    if (c.usageOnOutput)
      EXPECT_EQ(errors, "");
    else
      EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
  }
  EXPECT_TRUE(TempFiles().empty());
}

#ifdef NYPLOT_HAVE_NYCONVERT
TEST_F(ProgramExitTest, NyconvertHoldsNoObjectFileWhileItDrawsAndEndsByTheSignal) {
  WriteFile(File("many.plt"), ManyLines(20000));
  // A named pipe as the picture, larger than the pipe holds: nyconvert
  // waits there while it writes, and a reader sees the moment.
  const std::string picture = File("picture.svg");
  ASSERT_EQ(mkfifo(picture.c_str(), 0600), 0);
  const int reader = open(picture.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_GT(fcntl(reader, F_SETPIPE_SZ, 4096), 0);
  TProgramProcess convert("nyconvert", {File("many.plt"), picture}, environment);
  char byte = 0;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (read(reader, &byte, 1) != 1) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "nyconvert never wrote";
    ASSERT_FALSE(convert.Wait(status, std::chrono::milliseconds(0))) << convert.Errors();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(TempFiles().empty()) << "the object file stayed while the picture was written";
  convert.Signal(SIGTERM);
  close(reader);
  ASSERT_TRUE(convert.Wait(status));
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_TRUE(TempFiles().empty());
}
#endif

#ifdef NYPLOT_HAVE_NYVIEW
TEST_F(ProgramExitTest, NyviewEndsByASignalTheUsualWayAndTakesItsFilesWithIt) {
  WriteFile(File("house.plt"), ManyLines(100));
  // What an instance that died left, and what is not nyview's.
  const std::string deadMark = "nyview-" + std::to_string(DeadProcess()) + "-";
  const std::string stale = deadMark + "pltAbCdEf.tmp";
  WriteFile(environment.TempDir + "/" + stale, "");
  // Its label file, the clipboard's copy and a mail attachment's folder.
  const std::vector<std::string> staleToo = {deadMark + "lbAbCdEf.tmp", deadMark + "PLTAbCdEf.WMF",
                                             deadMark + "nyplot-mail-AbCdEf"};
  WriteFile(environment.TempDir + "/" + staleToo[0], "");
  WriteFile(environment.TempDir + "/" + staleToo[1], "");
  std::filesystem::create_directory(environment.TempDir + "/" + staleToo[2]);
  WriteFile(environment.TempDir + "/" + staleToo[2] + "/house.BMP", "");
  WriteFile(environment.TempDir + "/pltOther.tmp", "");
  TProgramProcess view("nyview", {File("house.plt")}, environment);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int status = 0;
  for (;;) {
    const std::vector<std::string> files = TempFiles();
    if (std::any_of(files.begin(), files.end(),
                    [&stale](const std::string& f) {
                      return f != "pltOther.tmp" && f != stale && f.find("-plt") != std::string::npos;
                    }))
      break;
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the plot never opened";
    ASSERT_FALSE(view.Wait(status, std::chrono::milliseconds(0))) << view.Errors();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(FileExists(environment.TempDir + "/" + stale)) << "a dead instance's file goes at start-up";
  for (const std::string& name : staleToo)
    EXPECT_FALSE(std::filesystem::exists(environment.TempDir + "/" + name)) << name;
  const std::vector<std::string> open = TempFiles();
  EXPECT_TRUE(std::any_of(open.begin(), open.end(),
                          [&view](const std::string& f) {
                            return f.rfind("nyview-" + std::to_string(view.Pid()) + "-plt", 0) == 0;
                          }))
      << "the object file carries the instance's mark";
  view.Signal(SIGTERM);
  ASSERT_TRUE(view.Wait(status));
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status << " " << view.Errors();
  EXPECT_EQ(TempFiles(), std::vector<std::string>{"pltOther.tmp"}) << "another program's file stays";
}

TEST_F(ProgramExitTest, NyviewEndsByASignalAlsoWhileItsStartUpWaitsForTheUser) {
  // A plot that is not there: a box names it, then the open dialog would
  // follow. Neither may keep a program that was told to end.
  TProgramProcess view("nyview", {File("missing.plt")}, environment);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the box is up by then
  view.Signal(SIGTERM);
  int status = 0;
  ASSERT_TRUE(view.Wait(status)) << "still waiting for the user";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status << " " << view.Errors();
  EXPECT_TRUE(TempFiles().empty());
}
#endif

}  // namespace
}  // namespace nyplot::testing
