// Saving by replacement: a complete file or the old one, never a part,
// and nothing left beside it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/exceptions.h"
#include "platform/file_replacement.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

using testing::ReadFile;
using testing::TTempDir;
using testing::WriteFile;

TEST(FileReplacementTest, ReplacesWholeAndKeepsPermissions) {
  TTempDir dir;
  const std::string target = dir.Path() + "plot.emf";
  WriteFile(target, std::string(5000, 'o'));
  chmod(target.c_str(), 0640);
  WriteFileReplacing(target, "new");
  EXPECT_EQ(ReadFile(target), "new");
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"plot.emf"});
}

TEST(FileReplacementTest, AFailedWriteLeavesTheOldFileAndNoPart) {
  TTempDir dir;
  const std::string target = dir.Path() + "plot.bmp";
  WriteFile(target, "old");
  std::string seen;
  EXPECT_THROW(WriteReplacing(target,
                              [&](const std::string& path) {
                                seen = path;
                                WriteFile(path, "half");
                                throw EInOutError("disk full");
                              }),
               EInOutError);
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"plot.bmp"});
  // Writers that go by the extension see the target's.
  EXPECT_EQ(std::filesystem::path(seen).extension(), ".bmp");
}

TEST(FileReplacementTest, ALinkHasTheFileItLeadsToReplaced) {
  TTempDir dir;
  WriteFile(dir.Path() + "real.wmf", "old");
  std::filesystem::create_symlink(dir.Path() + "real.wmf", dir.Path() + "link.wmf");
  WriteFileReplacing(dir.Path() + "link.wmf", "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() + "link.wmf"));
  EXPECT_EQ(ReadFile(dir.Path() + "real.wmf"), "new");
}

TEST(FileReplacementTest, TargetsThatCannotBeReplacedNameTheFile) {
  TTempDir dir;
  const std::string fifo = dir.Path() + "pipe.emf";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {fifo, "Cannot write " + fifo + ": it is not a plain file"},
      {dir.Path() + "missing/x.emf", "Cannot write " + dir.Path() + "missing/x.emf: No such file or directory"},
  };
  for (const auto& [target, message] : cases) {
    try {
      WriteFileReplacing(target, "x");
      ADD_FAILURE() << target;
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.Message(), message);
    }
  }
}

// Settings are kept whatever stands in the way of a replacement, and a
// new settings file is the user's alone.
TEST(FileReplacementTest, SettingsGoWhereNoReplacementCanBeMadeAndNewOnesArePrivate) {
  TTempDir dir;
  EXPECT_NO_THROW(WriteFileReplacing("/dev/null", "[Pen]\n", kSettingsReplacement)) << "a device takes them as they are";

  const mode_t savedMask = umask(022);
  WriteFileReplacing(dir.Path() + "NYPLOT.INI", "[Pen]\n", kSettingsReplacement);
  umask(savedMask);
  struct stat info {};
  ASSERT_EQ(stat((dir.Path() + "NYPLOT.INI").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  if (geteuid() == 0) GTEST_SKIP() << "as root every folder takes a new file";
  // A folder that takes no new file, with a file in it that may be written.
  std::filesystem::create_directory(dir.Path() + "locked");
  WriteFile(dir.Path() + "locked/NYPLOT.INI", "old");
  chmod((dir.Path() + "locked").c_str(), 0555);
  EXPECT_THROW(WriteFileReplacing(dir.Path() + "locked/NYPLOT.INI", "new"), EWriteFailed);
  WriteFileReplacing(dir.Path() + "locked/NYPLOT.INI", "new", kSettingsReplacement);
  chmod((dir.Path() + "locked").c_str(), 0755);
  EXPECT_EQ(ReadFile(dir.Path() + "locked/NYPLOT.INI"), "new");
}

}  // namespace
}  // namespace nyplot
