// File > Print preview: the preview shows as many sheets as the print
// plan has, for Print 1:1 and HardCopy, one page or all, at the scale and
// in the sheet range its tool bar sets.
#include <QComboBox>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSpinBox>

#include "app/print_to_scale_job.h"
#include "main_window_fixture.h"
#include "platform/qt/qt_printer.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

// 600 x 400 mm: several A4 sheets at true size.
constexpr char kLarge[] = "IN;SP1;PU0,0;PD24000,0;SP2;PD24000,16000;SP7;PD0,16000,0,0;";
constexpr char kThreePages[] = "IN;SP1;PU0,0;PD4000,0;PG;SP1;PU0,0;PD0,4000;PG;SP2;PU0,0;PD4000,4000;";

class MainWindowPreviewTest : public MainWindowTest {
 protected:
  void SetUp() override {
    printer_.SelectQueue(TQtPrinter::kPdfPrinterName);
    printer_.QtPrinter().setPageSize(QPageSize(QPageSize::A4));
    SetPrinter(&printer_);
  }
  void TearDown() override { SetPrinter(nullptr); }

  TQtPrinter printer_;
};

TEST_F(MainWindowPreviewTest, ThePreviewShowsTheSheetsOfThePrintPlan) {
  using TOf = TMainForm::TPreviewOf;
  struct TCase {
    const char* Name;
    TOf Of;
    const char* Plot;
    TPlotPagesChoice Pages;
  };
  const TCase cases[] = {
      {"Print 1:1 of a large page", TOf::PrintToScale, kLarge, TPlotPagesChoice::Current},
      {"Print 1:1 of three pages", TOf::PrintToScale, kThreePages, TPlotPagesChoice::All},
      {"HardCopy of three pages", TOf::Hardcopy, kThreePages, TPlotPagesChoice::All},
      {"HardCopy of the page shown", TOf::Hardcopy, kThreePages, TPlotPagesChoice::Current},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TMainForm& form = CreateWithOpenPlot(c.Plot, "plot.plt");
    TNyPlot& view = form.NyPlot1();
    view.WaitForPageCount();
    view.UpdatePages();
    form.Hooks().ChoosePreviewOf = [&c] { return c.Of; };
    form.Hooks().ChoosePages = [&c](const QString&) { return std::optional<TPlotPagesChoice>(c.Pages); };
    int shown = 0, ranged = 0;
    form.Hooks().ShowPreview = [&](QPrintPreviewDialog& dialog) {
      auto* preview = dialog.findChild<QPrintPreviewWidget*>();
      ASSERT_TRUE(preview);
      preview->updatePreview();
      shown = preview->pageCount();
      EXPECT_TRUE(dialog.windowTitle().endsWith(QString(", %1 sheets").arg(shown)))
          << dialog.windowTitle().toStdString();
      // From the second sheet on.
      dialog.findChild<QSpinBox*>("PreviewFirstSheet")->setValue(2);
      ranged = preview->pageCount();
    };
    Find<QAction>(form, "moPrintPreview")->trigger();
    const TPrintSheets plan = c.Of == TOf::PrintToScale
                                  ? view.PlanPrintToScale(PrintToScaleJob(view), c.Pages, TSheetOrientation::AsPrinter)
                                  : view.PlanHardcopy(c.Pages, TSheetOrientation::AsPrinter);
    EXPECT_GT(plan.Count(), 0);
    EXPECT_EQ(shown, plan.Count());
    EXPECT_EQ(ranged, std::max(plan.Count() - 1, 1));
    EXPECT_EQ(form.PreviewSheets(), ranged);
    if (c.Pages == TPlotPagesChoice::All) {
      EXPECT_GE(shown, 3) << "a sheet or more a page";
    }
  }
}

TEST_F(MainWindowPreviewTest, TheScaleChosenInThePreviewIsTheOnePrintUses) {
  TMainForm& form = CreateWithOpenPlot(kLarge, "plot.plt");
  TNyPlot& view = form.NyPlot1();
  form.Hooks().ChoosePreviewOf = [] { return TMainForm::TPreviewOf::PrintToScale; };
  int atTrueSize = 0, atHalf = 0;
  form.Hooks().ShowPreview = [&](QPrintPreviewDialog& dialog) {
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    preview->updatePreview();
    atTrueSize = preview->pageCount();
    dialog.findChild<QComboBox*>("PreviewScale")->setCurrentText("2");
    atHalf = preview->pageCount();
  };
  Find<QAction>(form, "moPrintPreview")->trigger();
  EXPECT_DOUBLE_EQ(view.PrintScale(), 2);
  EXPECT_EQ(Find<QAction>(form, "FilePrintItem")->text(), "&Print 1:2…");
  EXPECT_LT(atHalf, atTrueSize);
  EXPECT_EQ(
      atHalf,
      view.PlanPrintToScale(PrintToScaleJob(view), TPlotPagesChoice::Current, TSheetOrientation::AsPrinter).Count());
}

}  // namespace
}  // namespace nyplot::testing
