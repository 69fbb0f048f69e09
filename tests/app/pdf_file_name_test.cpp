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

// The print run's file is hidden until it is whole, then takes the first
// free name; one never claimed leaves nothing. A folder whose name is no
// UTF-8 is reached all the same.
TEST(PdfFileNameTest, APrintRunsFileTakesTheFirstFreeNameOnceItIsWhole) {
  TTempDir plots, fallback;
  const std::string folder = plots.Path() + "plans\xfe/";
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  WriteFile(folder + "bridge-page2.pdf", "the drawing program's own");
  const auto printInto = [](const TPrintRunPdf& pdf, const std::string& content) {
    WriteFile(pdf.PrinterPath(), content);
  };
  {
    TPrintRunPdf first(folder + "bridge.plt", 2, fallback.Path());
    EXPECT_EQ(first.PrinterPath().rfind("/proc/self/fd/", 0), 0u) << first.PrinterPath();
    TPrintRunPdf second(folder + "bridge.plt", 2, fallback.Path());
    TPrintRunPdf abandoned(folder + "bridge.plt", 1, fallback.Path());
    printInto(first, "first");
    printInto(second, "second");
    EXPECT_EQ(second.Claim(), folder + "bridge-page2-2.pdf");
    EXPECT_EQ(first.Claim(), folder + "bridge-page2-3.pdf");
  }
  EXPECT_EQ(FilesIn(folder),
            (std::vector<std::string>{"bridge-page2-2.pdf", "bridge-page2-3.pdf", "bridge-page2.pdf"}));
  EXPECT_EQ(ReadFile(folder + "bridge-page2-3.pdf"), "first");
  EXPECT_EQ(ReadFile(folder + "bridge-page2.pdf"), "the drawing program's own");
}

}  // namespace
}  // namespace nyplot::testing
