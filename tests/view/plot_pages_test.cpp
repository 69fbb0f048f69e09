// The pages of a plot in one view, through the interpreter library this
// project builds: counting them as the interpreter breaks them, going from
// page to page, reloading where the view is, saving and printing every
// page.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/exceptions.h"
#include "platform/testing/fake_printer.h"
#include "real_interpreter_fixture.h"
#include "view/print_job.h"

namespace nyplot {
namespace {

using testing::FileExists;

// Three pages, each a line as long as its number in thousands of units.
constexpr char kThreePages[] =
    "IN;SP1;PU0,0;PD1000,0,1000,500;PG;SP1;PU0,0;PD2000,0,2000,500;PG;SP1;PU0,0;PD3000,0,3000,500;PU;";

class PlotPagesTest : public testing::RealInterpreterViewTest {
 protected:
  void SetUp() override {
    RealInterpreterViewTest::SetUp();
    if (view) view->SetCountPlotPages(true);
  }

  // Makes the plot the view's, to open from its first page whatever page
  // the view showed before (the option word holds the next page's offset,
  // as a window reads it).
  std::string Plot(const std::string& name, const std::string& text) {
    const std::string path = RealInterpreterViewTest::Plot(name, text);
    view->SetOptionWord(0);
    return path;
  }

  // Opens the plot's first page and waits for the count.
  void OpenAndCount() {
    view->OpenPlot();
    ASSERT_TRUE(view->PlotOpen());
    view->WaitForPageCount();
  }

  // The right end of each page's drawing, going to every page in turn.
  std::vector<int32_t> PageWidths() {
    std::vector<int32_t> widths;
    for (int32_t page = 1; page <= view->KnownPages(); ++page) {
      EXPECT_TRUE(view->GoToPage(page)) << page;
      EXPECT_EQ(view->CurrentPage(), page);
      widths.push_back(view->Header().xMax);
    }
    return widths;
  }
};

TEST_F(PlotPagesTest, AThreePagePlotShowsEachPageInOneView) {
  Plot("three.plt", kThreePages);
  int changes = 0;
  view->SetOnPagesChanged([&changes] { ++changes; });
  OpenAndCount();
  EXPECT_EQ(view->CurrentPage(), 1);
  EXPECT_EQ(view->PageCount(), 3);
  EXPECT_FALSE(view->CountingPages());
  EXPECT_GE(changes, 2) << "told when the first page opened and when the count was known";
  EXPECT_EQ(PageWidths(), (std::vector<int32_t>{1000, 2000, 3000}));
  EXPECT_FALSE(view->GoToPage(4));
  EXPECT_FALSE(view->GoToPage(0));
  EXPECT_EQ(view->CurrentPage(), 3);
  // Nothing of the pages' runs is left behind.
  view->ClosePlot();
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{"three.plt"});
}

TEST_F(PlotPagesTest, PagesAreWhereTheInterpreterBreaksThem) {
  struct TCase {
    const char* what;
    std::string plot;
    std::vector<int32_t> widths;
  };
  const std::string tail = "SP1;PU0,0;PD3000,0,3000,500;PU;";
  const std::vector<TCase> cases = {
      {"a new page command in a label's text", "IN;SP1;PU0,0;PD1000,0,1000,500;LBPG;\x03PU;" + tail, {3000}},
      {"a new page command at the very end", "IN;SP1;PU0,0;PD1000,0,1000,500;PU;PG;", {1000}},
      {"an empty page between two", "IN;SP1;PU0,0;PD1000,0,1000,500;PG;SP1;PG;" + tail, {1000, 3000}},
      {"a new page command with a count", "IN;SP1;PU0,0;PD1000,0,1000,500;PG1;" + tail, {1000, 3000}},
  };
  for (const TCase& c : cases) {
    Plot("case.plt", c.plot);
    OpenAndCount();
    EXPECT_EQ(view->PageCount(), static_cast<int32_t>(c.widths.size())) << c.what;
    EXPECT_EQ(PageWidths(), c.widths) << c.what;
  }
}

TEST_F(PlotPagesTest, WithoutCountingOnlyThePageOpenedIsKnown) {
  view->SetCountPlotPages(false);
  Plot("three.plt", kThreePages);
  view->OpenPlot();
  ASSERT_TRUE(view->PlotOpen());
  view->WaitForPageCount();
  EXPECT_EQ(view->KnownPages(), 1);
  EXPECT_EQ(view->PageCount(), std::nullopt);
  EXPECT_FALSE(view->GoToPage(2));
  // The next page's offset stays for a window that starts another
  // instance for it.
  EXPECT_GT(view->OptionWord(), 2);

  // Switched on later, the count goes on from the page open.
  view->SetCountPlotPages(true);
  view->WaitForPageCount();
  EXPECT_EQ(view->PageCount(), 3);
  EXPECT_TRUE(view->GoToPage(3));
}

TEST_F(PlotPagesTest, APageOpenedByItsOffsetKnowsItsNumberOnceCounted) {
  const std::string plot = Plot("three.plt", kThreePages);
  view->OpenPlot();
  const int32_t second = view->OptionWord();
  ASSERT_GT(second, 2);

  // As a continuation instance opens it: the offset in the option word.
  view->SetFileName(plot);
  view->SetOptionWord(second);
  std::atomic<int> news{0};
  view->SetOnPageNews([&news] { ++news; });
  view->OpenPlot();
  ASSERT_TRUE(view->PlotOpen());
  EXPECT_EQ(view->Header().xMax, 2000);
  view->WaitForPageCount();
  EXPECT_EQ(view->CurrentPage(), 2);
  EXPECT_EQ(view->PageCount(), 3);
  EXPECT_GE(news.load(), 1);
}

TEST_F(PlotPagesTest, ReloadKeepsTheWindowTurnAndPage) {
  const std::string plot = Plot("three.plt", kThreePages);
  view->SetActive(true);
  OpenAndCount();
  ASSERT_TRUE(view->GoToPage(2));
  view->SetRotation(90);
  view->ZoomToRect({50, 50, 150, 120});
  const TViewTransform before = view->Transform();

  // The second page drawn again, a little taller.
  testing::WriteFile(plot,
                     "IN;SP1;PU0,0;PD1000,0,1000,500;PG;SP1;PU0,0;PD2000,0,2000,600;PG;SP1;PU0,0;"
                     "PD3000,0,3000,500;PU;");
  const TReloadResult reloaded = view->Reload();
  EXPECT_EQ(reloaded.Outcome, TReloadResult::TOutcome::Reloaded);
  EXPECT_EQ(reloaded.Page, 2);
  EXPECT_TRUE(reloaded.PageKept);
  EXPECT_EQ(view->CurrentPage(), 2);
  EXPECT_EQ(view->Header().yMax, 600) << "the new drawing";
  EXPECT_EQ(view->Rotation(), 90);
  EXPECT_TRUE(view->Zoomed());
  EXPECT_EQ(view->Transform().OriginX(), before.OriginX());
  EXPECT_EQ(view->Transform().OriginY(), before.OriginY());
  EXPECT_EQ(view->Transform().ScaleX(), before.ScaleX());
  EXPECT_TRUE(view->DisplayHooked());
  view->WaitForPageCount();
  EXPECT_EQ(view->PageCount(), 3);

  // One page left: the view shows it, and says the page is another.
  testing::WriteFile(plot, "IN;SP1;PU0,0;PD1500,0,1500,500;PU;");
  const TReloadResult shorter = view->Reload();
  EXPECT_EQ(shorter.Outcome, TReloadResult::TOutcome::Reloaded);
  EXPECT_EQ(shorter.Page, 1);
  EXPECT_FALSE(shorter.PageKept);
  EXPECT_EQ(view->Header().xMax, 1500);
  EXPECT_FALSE(view->Zoomed()) << "another page is shown whole";

  // The file gone: the last picture stays.
  std::filesystem::remove(plot);
  const TReloadResult gone = view->Reload();
  EXPECT_EQ(gone.Outcome, TReloadResult::TOutcome::FileMissing);
  ASSERT_TRUE(view->Document());
  EXPECT_EQ(view->Header().xMax, 1500);
}

TEST_F(PlotPagesTest, SavingEveryPageWritesOneFileAPage) {
  Plot("three.plt", kThreePages);
  OpenAndCount();
  ASSERT_TRUE(view->GoToPage(2));
  const std::string target = tmp.Path() + "out.dat";
  EXPECT_EQ(TNyPlot::PageFileNames(target, 3),
            (std::vector<std::string>{target, tmp.Path() + "out-2.dat", tmp.Path() + "out-3.dat"}));

  // A file of a later page there already: nothing is written.
  testing::WriteFile(tmp.Path() + "out-3.dat", "mine");
  EXPECT_THROW(view->SaveEveryPage(target, false), EInOutError);
  EXPECT_FALSE(FileExists(target));
  EXPECT_EQ(testing::ReadFile(tmp.Path() + "out-3.dat"), "mine");

  EXPECT_EQ(view->SaveEveryPage(target, true).size(), 3u);
  int32_t width = 1000;
  for (const std::string& name : TNyPlot::PageFileNames(target, 3)) {
    const TPlotDocument page = TPlotDocument::FromBytes(testing::ReadFile(name));
    EXPECT_EQ(page.Header().xMax, width) << name;
    width += 1000;
  }
  // The view is where it was.
  EXPECT_EQ(view->CurrentPage(), 2);
  EXPECT_EQ(view->Header().xMax, 2000);

  // The labels of every page, each from its page.
  Plot("labels.plt", "IN;SP1;PA0,0;PD100,0;LBfirst\x03;PG;SP1;PA0,0;PD100,0;LBsecond\x03;PU;PA0,0;PU;");
  OpenAndCount();
  const std::vector<std::string> texts = view->SaveEveryPage(tmp.Path() + "labels.txt", false);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(testing::ReadFile(texts[0]).find("first"), std::string::npos);
  EXPECT_NE(testing::ReadFile(texts[1]).find("second"), std::string::npos);
}

TEST_F(PlotPagesTest, PrintAndPreviewOfEveryPageTakeTheSameSheets) {
  TScopedFakePrinter printer;
  Plot("three.plt", kThreePages);
  OpenAndCount();
  struct TCase {
    TPlotPagesChoice pages;
    int sheets;
  };
  for (const TCase& c : {TCase{TPlotPagesChoice::Current, 1}, TCase{TPlotPagesChoice::All, 3}}) {
    const TPrintSheets preview = view->PlanHardcopy(c.pages, TSheetOrientation::Fewest);
    EXPECT_EQ(preview.Count(), c.sheets);
    ASSERT_EQ(view->Hardcopy(c.pages), TPrintResult::Printed);
    EXPECT_EQ(static_cast<int>(printer.Pages.size()), preview.Count());
  }

  // At true size every page takes its sheets, in one job.
  TPrintSpec spec;
  spec.Options = {goPrint, goOrigScale};
  const TPrintSheets preview = view->PlanPrintToScale(spec, TPlotPagesChoice::All, TSheetOrientation::Fewest);
  EXPECT_EQ(preview.PlotPages(), 3);
  const int jobs = printer.JobsBegun;
  ASSERT_EQ(view->PrintToScale(spec, TPlotPagesChoice::All), TPrintResult::Printed);
  EXPECT_EQ(printer.JobsBegun, jobs + 1);
  EXPECT_EQ(static_cast<int>(printer.Pages.size()), preview.Count());

  // A range of sheets counts over all the pages.
  spec.FirstPage = 2;
  spec.LastPage = 3;
  std::vector<int32_t> plotPages;
  spec.Progress = [&plotPages](const TPrintProgress& sheet) {
    plotPages.push_back(sheet.PlotPage);
    return true;
  };
  EXPECT_EQ(view->PlanPrintToScale(spec, TPlotPagesChoice::All, TSheetOrientation::AsPrinter).Count(), 2);
  ASSERT_EQ(view->PrintToScale(spec, TPlotPagesChoice::All), TPrintResult::Printed);
  EXPECT_EQ(printer.Pages.size(), 2u);
  EXPECT_EQ(plotPages, (std::vector<int32_t>{2, 3}));
}

}  // namespace
}  // namespace nyplot
