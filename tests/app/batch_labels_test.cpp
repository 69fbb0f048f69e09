// The label run against the interpreter library the project builds.
#include "app/batch_labels.h"

#include <gtest/gtest.h>

#include "app_test_support.h"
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
