// Where a print on the PDF printer goes by itself.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/pdf_file_name.h"
#include "app_test_support.h"

namespace nyplot::testing {
namespace {

TEST(PdfFileNameTest, BesideThePlotWithoutTakingAnExistingName) {
  TTempDir plots, fallback;
  const std::string plot = plots.Path() + "bridge.plt";
  EXPECT_EQ(UnusedPdfNameFor(plot, fallback.Path()), plots.Path() + "bridge.pdf");
  WriteFile(plots.Path() + "bridge.pdf", "");
  WriteFile(plots.Path() + "bridge-2.pdf", "");
  EXPECT_EQ(UnusedPdfNameFor(plot, fallback.Path()), plots.Path() + "bridge-3.pdf");
  // A dangling link is a name taken all the same.
  ASSERT_EQ(::symlink("/nonexistent", (plots.Path() + "bridge-3.pdf").c_str()), 0);
  EXPECT_EQ(UnusedPdfNameFor(plot, fallback.Path()), plots.Path() + "bridge-4.pdf");
}

TEST(PdfFileNameTest, AFolderThatCannotBeWrittenSendsItToTheFallback) {
  if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not hold for root";
  TTempDir plots, fallback;
  ASSERT_EQ(::chmod(plots.Path().c_str(), 0555), 0);
  EXPECT_EQ(UnusedPdfNameFor(plots.Path() + "bridge.plt", fallback.Path()), fallback.Path() + "bridge.pdf");
  ::chmod(plots.Path().c_str(), 0755);
}

}  // namespace
}  // namespace nyplot::testing
