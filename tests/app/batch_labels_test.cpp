// The label run against the interpreter library the project builds.
#include "app/batch_labels.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app_test_support.h"
#include "platform/exceptions.h"
#include "view/open_failures.h"
#include "platform/testing/recording_services.h"

namespace nyplot {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::TScopedTmpDir;
using testing::TTempDir;
using testing::WriteFile;

class BatchLabelsTest : public ::testing::Test {
 protected:
  TCommandLine Line(const std::vector<std::string>& arguments) {
    return ParseCommandLine(arguments, TConfigLocations{"/nonexistent/", "", "/nonexistent"});
  }

  TTempDir plots_;
  TScopedTmpDir temp_;  // where the library leaves its label file
  TScopedRecordingServices services_;
};

TEST_F(BatchLabelsTest, WritesTheLabelsBesideThePlot) {
  const std::string plot = plots_.Path() + "A.PLT";
  WriteFile(plot, testing::kOnePagePlot);
  ASSERT_TRUE(BatchLabels(Line({"/L", plot})));
  const std::string labels = ReadFile(plots_.Path() + "A.TXT");
  EXPECT_NE(labels.find("Hello"), std::string::npos);
  EXPECT_NE(labels.find("World"), std::string::npos);
  // The library's own label file goes once it is copied.
  EXPECT_TRUE(temp_.Files().empty());
  EXPECT_EQ(services_.beeps, 0);
}

TEST_F(BatchLabelsTest, WritesTheChosenTarget) {
  const std::string plot = plots_.Path() + "house.plt";
  const std::string target = plots_.Path() + "out.txt";
  WriteFile(plot, testing::kOnePagePlot);
  ASSERT_TRUE(BatchLabels(Line({"-l", plot, target})));
  EXPECT_NE(ReadFile(target).find("Hello"), std::string::npos);
  EXPECT_FALSE(FileExists(plots_.Path() + "house.TXT"));
  EXPECT_TRUE(temp_.Files().empty());
}

TEST_F(BatchLabelsTest, ATargetWithoutADotIsWrittenToo) {
  const std::string plot = plots_.Path() + "house.plt";
  WriteFile(plot, testing::kOnePagePlot);
  ASSERT_TRUE(BatchLabels(Line({"/L", plot, plots_.Path() + "labels"})));
  EXPECT_NE(ReadFile(plots_.Path() + "labels").find("Hello"), std::string::npos);
}

TEST_F(BatchLabelsTest, ThePlotIsNeverItsOwnTarget) {
  const std::string plot = plots_.Path() + "B.TXT";
  WriteFile(plot, testing::kOnePagePlot);
  const std::string symbolic = plots_.Path() + "link.txt";
  std::filesystem::create_symlink(plot, symbolic);
  const std::string hard = plots_.Path() + "hard.txt";
  std::filesystem::create_hard_link(plot, hard);
  struct TCase {
    const char* what;
    std::vector<std::string> arguments;
  };
  for (const TCase& c : {TCase{"default target", {plot, "/L"}}, TCase{"same name", {"/L", plot, plot}},
                         TCase{"symbolic link", {"/L", plot, symbolic}}, TCase{"hard link", {"/L", plot, hard}}}) {
    try {
      BatchLabels(Line(c.arguments));
      ADD_FAILURE() << c.what << ": written";
    } catch (const EInOutError& error) {
      EXPECT_STREQ(error.what(), "File cannot be copied onto itself") << c.what;
    }
    EXPECT_EQ(ReadFile(plot), testing::kOnePagePlot) << c.what;
  }
  EXPECT_TRUE(temp_.Files().empty()) << "refused before the library ran";
}

TEST_F(BatchLabelsTest, AFileWithoutPlotSaysSoAndWritesNothing) {
  const std::string plot = plots_.Path() + "passwd";
  WriteFile(plot, "root:x:0:0:root:/root:/bin/bash\n");
  const std::string target = plots_.Path() + "out.txt";
  try {
    BatchLabels(Line({"/L", plot, target}));
    ADD_FAILURE() << "written";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), NoDrawingText(plot));
  }
  EXPECT_FALSE(FileExists(target));
  EXPECT_TRUE(temp_.Files().empty());
}

TEST_F(BatchLabelsTest, WithoutAPlotFileItBeepsAndWritesNothing) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"/L"}, std::vector<std::string>{"/L", plots_.Path() + "missing.plt"}}) {
    EXPECT_FALSE(BatchLabels(Line(arguments)));
  }
  EXPECT_EQ(services_.beeps, 2);
  EXPECT_TRUE(plots_.Files().empty());
  EXPECT_TRUE(services_.messages.empty());
}

}  // namespace
}  // namespace nyplot
