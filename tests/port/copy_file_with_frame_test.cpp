// Copying a plot file with its frame to files, and refusing to copy a
// file onto itself under any of its names.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/exceptions.h"
#include "port/copy_file_with_frame.h"
#include "port_test_files.h"

namespace nyplot::testing {
namespace {

TEST(CopyFileWithFrameTest, FramesTheFileAndKeepsItsDate) {
  TTempFolder folder;
  const std::string plot = PlotBytes(100000);
  const std::string source = folder / "plot.plt";
  const std::string target = folder / "copy.plt";
  WriteFile(source, plot);
  WriteFile(target, std::string(200000, 'x'));  // a longer old file is replaced
  std::filesystem::last_write_time(source, std::filesystem::file_time_type::clock::now() - std::chrono::hours(50));

  CopyFileWithFrame(source, target, kPclPrefix, kPclSuffix);

  const std::string copied = ReadFile(target);
  // ESC %E ESC %0B is seven bytes, ESC %E FF four.
  EXPECT_EQ(copied.size(), 100011u);
  EXPECT_TRUE(copied == kPclPrefix + plot + kPclSuffix);
  EXPECT_EQ(std::filesystem::last_write_time(target), std::filesystem::last_write_time(source));
}

TEST(CopyFileWithFrameTest, EmptyFileAndEmptyFrame) {
  TTempFolder folder;
  WriteFile(folder / "empty.plt", "");
  CopyFileWithFrame(folder / "empty.plt", folder / "framed.plt", kPclPrefix, kPclSuffix);
  EXPECT_EQ(ReadFile(folder / "framed.plt"), kPclPrefix + kPclSuffix);
  WriteFile(folder / "labels.txt", "A\r\nB\n");
  CopyFileWithFrame(folder / "labels.txt", folder / "out.txt", "", "");
  EXPECT_EQ(ReadFile(folder / "out.txt"), "A\r\nB\n");
}

TEST(CopyFileWithFrameTest, EveryNameOfTheSourceIsRefusedAndTheSourceStays) {
  TTempFolder folder;
  const std::string source = folder / "plot.plt";
  const std::string plot = PlotBytes(5000);
  WriteFile(source, plot);
  std::filesystem::create_directory(folder / "sub");
  std::filesystem::create_symlink(source, folder / "link.plt");
  std::filesystem::create_hard_link(source, folder / "hard.plt");
  const std::string names[] = {
      source,
      (folder.Path() / "sub" / ".." / "plot.plt").string(),
      (folder.Path() / "." / "plot.plt").string(),
      folder / "link.plt",
      folder / "hard.plt",
  };
  for (const std::string& name : names) {
    EXPECT_EQ(ErrorOf([&] { CopyFileWithFrame(source, name, kPclPrefix, kPclSuffix); }),
              "File cannot be copied onto itself")
        << name;
    EXPECT_TRUE(ReadFile(source) == plot) << name;
  }
  // The same name of a file that does not exist is refused before opening.
  EXPECT_EQ(ErrorOf([&] { CopyFileWithFrame(folder / "none", folder / "none", "", ""); }),
            "File cannot be copied onto itself");
}

TEST(CopyFileWithFrameTest, OpenAndReadFailuresNameTheFileAndTheSuffixStillGoesOut) {
  TTempFolder folder;
  WriteFile(folder / "plot.plt", "IN;");
  EXPECT_EQ(ErrorOf([&] { CopyFileWithFrame(folder / "missing.plt", folder / "out", "", ""); }),
            (folder / "missing.plt") + ": No such file or directory");
  EXPECT_EQ(ErrorOf([&] { CopyFileWithFrame(folder / "plot.plt", folder / "no/dir/out", "", ""); }),
            (folder / "no/dir/out") + ": No such file or directory");

  // A folder opens but cannot be read: the plotter still gets its suffix.
  std::filesystem::create_directory(folder / "folder.plt");
  EXPECT_EQ(ErrorOf([&] { CopyFileWithFrame(folder / "folder.plt", folder / "out", kPclPrefix, kPclSuffix); }),
            (folder / "folder.plt") + ": Is a directory");
  EXPECT_EQ(ReadFile(folder / "out"), kPclPrefix + kPclSuffix);
}

TEST(CopyFileWithFrameTest, PortNamesGoToTheirDevices) {
  TTempFolder folder;
  std::filesystem::create_directory(folder / "dev");
  WriteFile(folder / "plot.plt", "IN;PU0,0;");
  const TPortDevices devices((folder / "dev"));
  WriteFile(folder / "dev/lp1", "");
  CopyFileWithFrame(folder / "plot.plt", "lpt2:", "<", ">", devices);
  EXPECT_EQ(ReadFile(folder / "dev/lp1"), "<IN;PU0,0;>");
  EXPECT_EQ(ErrorOf([&] { CopyFileWithFrame(folder / "plot.plt", "COM3", "", "", TPortDevices(folder / "none")); }),
            "COM3 (" + (folder / "none/ttyS2") + "): No such file or directory");
  // An unplugged device does not become a plain file among the devices.
  EXPECT_EQ(ErrorOf([&] { CopyFileWithFrame(folder / "plot.plt", folder / "dev/ttyUSB9", "", "", devices); }),
            (folder / "dev/ttyUSB9") + ": No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(folder / "dev/ttyUSB9"));
}

}  // namespace
}  // namespace nyplot::testing
