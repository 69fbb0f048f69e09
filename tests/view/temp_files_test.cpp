// Temporary file names: where they go and what they look like.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/exceptions.h"
#include "platform/temp_files.h"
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
  setenv("TMPDIR", (tmp.Path() + "gone").c_str(), 1);
  EXPECT_THROW(CreateTempFile("NPLOT"), EInOutError);
}

TEST(TempFilesTest, WithoutTmpdirTheSystemFolder) {
  testing::TScopedTmpDir tmp;
  unsetenv("TMPDIR");
  EXPECT_EQ(TempDirectory(), "/tmp/");
}

}  // namespace
}  // namespace nyplot
