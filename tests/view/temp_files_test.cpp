// Temporary file names: where they go and what they look like.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/exceptions.h"
#include "platform/temp_files.h"
#include "dead_process.h"
#include "view_test_support.h"

namespace nyplot {
namespace {

TEST(TempFilesTest, NewEmptyFilesWithPrefixInTheTemporaryFolder) {
  testing::TScopedTmpDir tmp;
  EXPECT_EQ(TempDirectory(), tmp.Path());
  const std::string first = CreateTempFile("NPLOT");
  const std::string second = CreateTempFile("NPLOT");
  EXPECT_NE(first, second);
  for (const std::string& name : {first, second}) {
    EXPECT_EQ(name.rfind(tmp.Path() + "NPLOT", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".tmp");
    EXPECT_EQ(std::filesystem::file_size(name), 0u);
  }
}

TEST(TempFilesTest, PrefixCannotLeaveTheFolder) {
  testing::TScopedTmpDir tmp;
  const std::string name = CreateTempFile("../x/");
  EXPECT_EQ(std::filesystem::path(name).parent_path().string() + "/", tmp.Path());
}

TEST(TempFilesTest, MissingFolderIsAnInOutError) {
  testing::TScopedTmpDir tmp;
  testing::TScopedEnvironment environment;
  environment.Set("TMPDIR", tmp.Path() + "gone");
  EXPECT_THROW(CreateTempFile("NPLOT"), EInOutError);
}

using testing::TScopedMark;

TEST(TempFilesTest, MarkedNamesCarryTheProgramAndItsProcess) {
  testing::TScopedTmpDir tmp;
  const std::string plain = CreateTempFile("plt");
  const TScopedMark mark("nyview");
  const std::string own = "nyview-" + std::to_string(getpid()) + "-";
  EXPECT_EQ(CreateTempFile("clip").rfind(tmp.Path() + own + "clip", 0), 0u);
  const std::string marked = MarkTempFile(plain);
  EXPECT_EQ(marked, tmp.Path() + own + std::filesystem::path(plain).filename().string());
  EXPECT_FALSE(testing::FileExists(plain));
  EXPECT_TRUE(testing::FileExists(marked));
  EXPECT_EQ(MarkTempFile(marked), marked) << "marked once";
}

TEST(TempFilesTest, OnlyMarkedFilesOfProcessesThatAreGoneAreRemoved) {
  testing::TTempDir elsewhere;  // before $TMPDIR moves
  testing::TScopedTmpDir tmp;
  const TScopedMark mark("nyview");
  const std::string gone = std::to_string(testing::DeadProcess());
  const std::string dead = "nyview-" + gone + "-";
  const std::string alive = "nyview-" + std::to_string(getpid()) + "-";
  const std::string outside = elsewhere.Path() + "keep.tmp";
  testing::WriteFile(outside, "mine");
  // The object and label files, the clipboard's copies under their
  // format's extension and a mail attachment's folder of a dead instance
  // go; the running instance's, other programs' and links stay.
  for (const std::string& name : {dead + "pltA.tmp", dead + "lbA.tmp", dead + "PLTc.WMF", dead + "PLTc.EMF",
                                  dead + "PLTc.BMP", alive + "pltB.tmp", alive + "PLTd.WMF",
                                  "other-" + gone + "-pltC.tmp",
                                  std::string("pltD.tmp"), dead + "notes.txt"})
    testing::WriteFile(tmp.Path() + name, "");
  for (const std::string& folder : {dead + "nyplot-mail-a", alive + "nyplot-mail-b"}) {
    std::filesystem::create_directory(tmp.Path() + folder);
    testing::WriteFile(tmp.Path() + folder + "/house.BMP", "");
  }
  std::filesystem::create_symlink(elsewhere.Path(), tmp.Path() + dead + "nyplot-mail-link");
  std::filesystem::create_symlink(outside, tmp.Path() + dead + "link.tmp");
  EXPECT_EQ(RemoveStaleTempFiles(), 6);
  EXPECT_EQ(tmp.Files(), (std::vector<std::string>{alive + "PLTd.WMF", alive + "nyplot-mail-b", alive + "pltB.tmp",
                                                   dead + "link.tmp", dead + "notes.txt", dead + "nyplot-mail-link",
                                                   "other-" + gone + "-pltC.tmp",
                                                   "pltD.tmp"}));
  EXPECT_EQ(testing::ReadFile(outside), "mine");
}

TEST(TempFilesTest, FoldersAreThisUsersAloneAndMarked) {
  testing::TScopedTmpDir tmp;
  const std::string plain = CreateTempFolder("nyplot-mail-");
  EXPECT_EQ(plain.rfind(tmp.Path() + "nyplot-mail-", 0), 0u) << plain;
  EXPECT_EQ(plain.back(), '/');
  EXPECT_EQ(std::filesystem::status(plain).permissions(), std::filesystem::perms::owner_all);
  const TScopedMark mark("nyview");
  const std::string marked = CreateTempFolder("nyplot-mail-");
  EXPECT_EQ(marked.rfind(tmp.Path() + "nyview-" + std::to_string(getpid()) + "-nyplot-mail-", 0), 0u) << marked;
  testing::TScopedEnvironment environment;
  environment.Set("TMPDIR", tmp.Path() + "gone");
  EXPECT_THROW(CreateTempFolder("nyplot-mail-"), EInOutError);
}

TEST(TempFilesTest, WithoutAMarkNothingIsRemoved) {
  testing::TScopedTmpDir tmp;
  testing::WriteFile(tmp.Path() + "nyview-" + std::to_string(testing::DeadProcess()) + "-pltA.tmp", "");
  EXPECT_EQ(RemoveStaleTempFiles(), 0);
  EXPECT_EQ(tmp.Files().size(), 1u);
}

TEST(TempFilesTest, WithoutTmpdirTheSystemFolder) {
  testing::TScopedTmpDir tmp;
  testing::TScopedEnvironment environment;
  environment.Remove("TMPDIR");
  EXPECT_EQ(TempDirectory(), "/tmp/");
}

}  // namespace
}  // namespace nyplot
