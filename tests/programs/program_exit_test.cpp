// The programs as a user runs them: a reader that stops early, a named
// pipe or a device given as a file, a signal that ends them. None may
// hang, crash or leave a file in the temporary folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <poll.h>
#include <sys/inotify.h>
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
#include "scoped_environment.h"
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
// Lines from point to random point all over the plot: a drawing that
// takes a while in every format.
std::string RandomLines(int count) {
  std::string plot = "IN;SP1;PU0,0;";
  uint32_t random = 12345;
  auto next = [&random](uint32_t range) {
    random = random * 1103515245u + 12345u;
    return (random >> 8) % range;
  };
  for (int i = 0; i < count; ++i) plot += "PD" + std::to_string(next(40000)) + "," + std::to_string(next(30000)) + ";";
  return plot + "PU;";
}

// The picture is written beside the old one and takes its place once it
// is whole. A signal meanwhile ends nyconvert by that signal, with the old
// picture as it was and nothing of the new one or of the plot's object
// file (which is gone by the time drawing starts) left behind.
TEST_F(ProgramExitTest, NyconvertEndsByASignalWhileItDrawsAndLeavesTheOldPicture) {
  WriteFile(File("many.plt"), RandomLines(400000));
  for (const char* format : {"svg", "pdf"}) {
    SCOPED_TRACE(format);
    const std::string folder = File(format);
    std::filesystem::create_directory(folder);
    const std::string picture = folder + "/picture." + format;
    WriteFile(picture, "the picture of yesterday");
    // Told the moment the new picture's part is made, to stop nyconvert
    // right there, in the middle of its drawing.
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
    TProgramProcess convert("nyconvert", {File("many.plt"), picture}, environment);
    pollfd created{watch, POLLIN, 0};
    ASSERT_EQ(poll(&created, 1, 20000), 1) << "nyconvert never started its picture";
    convert.Signal(SIGSTOP);
    close(watch);
    const std::vector<std::string> files = FilesIn(folder);
    ASSERT_EQ(files.size(), 2u) << "the picture was done before nyconvert stopped: " << ::testing::PrintToString(files);
    EXPECT_TRUE(TempFiles().empty()) << "the object file stayed while the picture was drawn";
    convert.Signal(SIGTERM);
    convert.Signal(SIGCONT);
    int status = 0;
    ASSERT_TRUE(convert.Wait(status));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{std::string("picture.") + format}) << "the part stayed";
    EXPECT_EQ(ReadFile(picture), "the picture of yesterday");
    EXPECT_TRUE(TempFiles().empty());
  }
}
#endif

#ifdef NYPLOT_HAVE_NYCONVERT
// A plot of a few hundred lines and two labels of every character: a
// small object file, while every picture of it comes to more than 12 KiB.
std::string GridWithLabels() {
  std::string plot = "IN;SP1;";
  for (int i = 0; i < 300; ++i)
    plot += "PU" + std::to_string(i * 13) + ",0;PD" + std::to_string(i * 13 + 500) + ",4000;SP" +
            std::to_string(1 + i % 6) + ";";
  plot += "PU100,100;SI0.2,0.3;LB";
  for (int c = 33; c < 127; ++c) plot += static_cast<char>(c);
  plot += "\x03PU100,2000;LB";
  for (int c = 161; c < 256; ++c) plot += static_cast<char>(c);
  return plot + "\x03";
}

// A picture that cannot be written whole (here the disk is full beyond
// 12 KiB) is an error, and the picture of before stays as it was.
TEST_F(ProgramExitTest, NyconvertKeepsTheEarlierPictureWhenTheNewOneCannotBeWritten) {
  WriteFile(File("grid.plt"), GridWithLabels());
  std::filesystem::create_directory(File("out"));
  TProgramEnvironment fullDisk = environment;
  fullDisk.FileSizeLimit = 12 * 1024;
  for (const char* format : {"png", "bmp", "svg", "pdf", "emf", "wmf"}) {
    SCOPED_TRACE(format);
    const std::string picture = File("out/grid.") + format;
    WriteFile(picture, "the picture of yesterday");
    TProgramProcess convert("nyconvert", {File("grid.plt"), picture}, fullDisk);
    int status = 0;
    ASSERT_TRUE(convert.Wait(status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(convert.Errors(), "nyconvert: Cannot write " + picture + ": File too large\n");
    EXPECT_EQ(ReadFile(picture), "the picture of yesterday");
    EXPECT_EQ(FilesIn(File("out")).size(), 1u) << ::testing::PrintToString(FilesIn(File("out")));
    std::filesystem::remove(picture);
  }
  EXPECT_TRUE(TempFiles().empty());
}

// Outputs that no picture may replace are refused at once, whatever the
// format: a named pipe (which would keep nyconvert waiting), the plot
// itself under any name, a file that may be written in a folder that
// takes no new file (where a failure half way would lose it).
TEST_F(ProgramExitTest, NyconvertRefusesOutputsItMustNotReplace) {
  const std::string plot = File("notes.txt");
  WriteFile(plot, GridWithLabels());
  std::filesystem::create_symlink(plot, File("link.png"));
  std::filesystem::create_hard_link(plot, File("twin.svg"));
  const std::string locked = File("locked");
  std::filesystem::create_directory(locked);
  // Root writes into any folder: the program runs as nobody then.
  TProgramEnvironment asUser = environment;
  asUser.User = 65534;
  if (geteuid() == 0) chmod(scratch.Path().c_str(), 0755);
  struct TCase {
    std::string output;
    std::string error;
  };
  std::vector<TCase> cases = {
      {plot, "File cannot be copied onto itself"},
      {File("link.png"), "File cannot be copied onto itself"},
      {File("twin.svg"), "File cannot be copied onto itself"},
  };
  for (const char* format : {"png", "bmp", "svg", "pdf", "emf", "wmf", "dat", "txt"}) {
    const std::string fifo = File(std::string("pipe.") + format);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    cases.push_back({fifo, "Cannot write " + fifo + ": it is not a plain file"});
    const std::string kept = locked + "/kept." + format;
    WriteFile(kept, "kept");
    chmod(kept.c_str(), 0666);
    cases.push_back(
        {kept, "Cannot write " + kept + ": its folder " + locked + " takes no new file (Permission denied)"});
  }
  chmod(locked.c_str(), 0555);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.output);
    TProgramProcess convert("nyconvert", {plot, c.output}, asUser);
    int status = 0;
    ASSERT_TRUE(convert.Wait(status)) << "it hangs";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(convert.Errors(), "nyconvert: " + c.error + "\n");
  }
  chmod(locked.c_str(), 0755);
  EXPECT_EQ(ReadFile(plot), GridWithLabels());
  for (const std::string& name : FilesIn(locked)) EXPECT_EQ(ReadFile(locked + "/" + name), "kept") << name;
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

// File names are bytes: a plot whose name is no UTF-8 is the plot the
// window shows and the print run prints, and neither opens a dialog for it.
TEST_F(ProgramExitTest, NyviewOpensAndPrintsAPlotWhoseNameIsNoUtf8) {
  const std::string plot = File("plan\xff.plt");
  WriteFile(plot, ManyLines(100));
  {
    TProgramProcess view("nyview", {plot}, environment);
    const std::string objectFile = "nyview-" + std::to_string(view.Pid()) + "-plt";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    for (;;) {
      const std::vector<std::string> files = TempFiles();
      if (std::any_of(files.begin(), files.end(), [&](const std::string& f) { return f.rfind(objectFile, 0) == 0; }))
        break;
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the plot never opened";
      ASSERT_FALSE(view.Wait(status, std::chrono::milliseconds(0))) << view.Errors();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    view.Signal(SIGTERM);
    ASSERT_TRUE(view.Wait(status));
  }
  TScopedEnvironment noPrinter;
  noPrinter.Set("CUPS_SERVER", scratch.Path() + "no-scheduler.sock");
  TProgramProcess print("nyview", {"/P", plot}, environment);
  int status = 0;
  ASSERT_TRUE(print.Wait(status)) << "the print run waits for a dialog";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << " " << print.Errors();
  EXPECT_TRUE(FileExists(File("plan\xff.pdf")));
  EXPECT_TRUE(TempFiles().empty());
}
#endif

}  // namespace
}  // namespace nyplot::testing
