// The print commands of the window: Print 1:1 with its dialog and
// progress, hardcopy, printer set-up and the plot information box.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "app/progress_dlg.h"
#include "main_window_fixture.h"
#include "platform/qt/qt_print_dialogs.h"
#include "platform/qt/qt_printer.h"
#include "platform/testing/fake_printer.h"
#include "print_test_support.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

// 600 x 400 mm in pens 1, 2 and 7: 3 x 2 pages of 203 x 279 mm.
constexpr char kPlan[] = "IN;SP1;PU0,0;PD24000,0;SP2;PD24000,16000;SP7;PD0,16000,0,0;";

class MainWindowPrintTest : public MainWindowTest {
 protected:
  TScopedFakePrinter printer_;
};

TEST_F(MainWindowPrintTest, PrintToScaleOffersTheMeasuredPagesAndPrintsTheRangeChosen) {
  TMainForm& form = CreateWithOpenPlot(kPlan, "plan.plt");
  TPrintRange offered;
  form.Hooks().PrintDialog = [&offered](TPrintRange& range) {
    offered = range;
    range.All = false;
    range.FromPage = 2;
    range.ToPage = 3;
    return true;
  };
  Find<TSpeedButton>(form, "print")->click();
  EXPECT_EQ(offered.MinPage, 1);
  EXPECT_EQ(offered.MaxPage, 6);
  EXPECT_EQ(offered.FromPage, 1);
  EXPECT_EQ(offered.ToPage, 6);
  EXPECT_TRUE(offered.All);
  EXPECT_EQ(printer_.JobTitle, "plan.plt");
  EXPECT_EQ(printer_.Pages.size(), 2u);
  // The view and its button are as they were.
  EXPECT_TRUE(Find<TSpeedButton>(form, "Paint")->isChecked());
  EXPECT_TRUE(Find<TSpeedButton>(form, "Paint")->isEnabled());
  EXPECT_TRUE(form.NyPlot1().Active());
  EXPECT_TRUE(services_.messages.empty());

  form.Hooks().PrintDialog = [](TPrintRange&) { return true; };
  Find<QAction>(form, "FilePrintItem")->trigger();
  EXPECT_EQ(printer_.Pages.size(), 6u);
  EXPECT_EQ(printer_.JobsEnded, 2);

  form.Hooks().PrintDialog = [](TPrintRange&) { return false; };
  Find<TSpeedButton>(form, "print")->click();
  EXPECT_EQ(printer_.JobsBegun, 2);
}

// A print of many sheets is asked about first, naming the count; a few
// sheets, or a short range of a large plot, print without a question.
TEST_F(MainWindowPrintTest, APrintOfManySheetsAsksFirst) {
  // 3 x 3 m: more than a hundred sheets of 203 x 279 mm.
  TMainForm& form = CreateWithOpenPlot("IN;SP1;PU0,0;PD120000,0,120000,120000,0,120000,0,0;", "site.plt");
  int offered = 0;
  form.Hooks().PrintDialog = [&offered](TPrintRange& range) {
    offered = range.MaxPage;
    return true;
  };
  std::vector<QString> questions;
  bool answer = false;
  form.Hooks().ConfirmManySheets = [&](const QString& question) {
    questions.push_back(question);
    return answer;
  };
  Find<TSpeedButton>(form, "print")->click();
  ASSERT_GT(offered, 100);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], QString("Printing \"site.plt\" at true size takes %1 sheets of paper.\n\nPrint %1 sheets?")
                              .arg(QLocale().toString(offered)));
  EXPECT_EQ(printer_.JobsBegun, 0) << "printed though the answer was no";

  answer = true;
  Find<TSpeedButton>(form, "print")->click();
  EXPECT_EQ(printer_.Pages.size(), static_cast<std::size_t>(offered));

  form.Hooks().PrintDialog = [](TPrintRange& range) {
    range.All = false;
    range.FromPage = 2;
    range.ToPage = 4;
    return true;
  };
  Find<TSpeedButton>(form, "print")->click();
  EXPECT_EQ(questions.size(), 2u) << "a print of three sheets was asked about";
  EXPECT_EQ(printer_.Pages.size(), 3u);

  // 25 km across: more sheets than are counted, and more than a print of
  // all pages takes.
  form.OpenPlotFile(QString::fromStdString(PlotFile("map.plt", "IN;SP1;PU0,0;PD1000000000,0,1000000000,1000;")));
  QApplication::processEvents();
  form.Hooks().PrintDialog = [](TPrintRange&) { return true; };
  answer = false;
  Find<TSpeedButton>(form, "print")->click();
  ASSERT_EQ(questions.size(), 2u + 1u);
  EXPECT_EQ(questions.back(), QString("Printing \"map.plt\" at true size takes %1 or more sheets of paper. A print of "
                                      "all pages stops after page %2.\n\nPrint %2 sheets?")
                                  .arg(QLocale().toString(65535), QLocale().toString(9999)));
}

TEST_F(MainWindowPrintTest, TheShrinkFactorPrintsOnFewerPagesAndShowsInThePlotInformation) {
  TMainForm& form = CreateWithOpenPlot(kPlan, "plan.plt");
  form.NyPlot1().SetPrintScale(2.5);
  for (auto trigger : {+[](TMainForm& f) { Find<TSpeedButton>(f, "Plotinfo")->click(); },
                       +[](TMainForm& f) { Find<QAction>(f, "moPlotinfo")->trigger(); }}) {
    services_.messages.clear();
    trigger(form);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].text, plots_.Path() +
                                              "plan.plt\n"
                                              "Width: 600mm   Height: 400mm\n"
                                              "Printer pages required: 1\n"
                                              "Shrunk: (1:2.5)\n"
                                              "Pens used: 1,2,7");
    EXPECT_EQ(services_.messages[0].icon, TMessageIcon::Information);
  }
  form.Hooks().PrintDialog = [](TPrintRange& range) { return range.MaxPage == 1; };
  Find<TSpeedButton>(form, "print")->click();
  EXPECT_EQ(printer_.Pages.size(), 1u);
}

// The commands are disabled without a plot; a plot file that went away
// after it was opened is said so.
TEST_F(MainWindowPrintTest, WithoutAPlotThePrintCommandsSaySo) {
  TMainForm& form = Create({PlotFile("gone.plt")});
  std::remove((plots_.Path() + "gone.plt").c_str());
  bool asked = false;
  form.Hooks().PrintDialog = [&asked](TPrintRange&) { return asked = true; };
  Find<QAction>(form, "FilePrintItem")->trigger();
  Find<QAction>(form, "moHardCopy")->trigger();
  EXPECT_FALSE(asked);
  EXPECT_EQ(printer_.JobsBegun, 0);
  ASSERT_EQ(services_.messages.size(), 2u);
  EXPECT_EQ(services_.messages[0].text, "There is no plot to print. Open a plot file first.");
}

TEST_F(MainWindowPrintTest, CancelInTheProgressDialogAbandonsTheJob) {
  TMainForm& form = CreateWithOpenPlot(kPlan, "plan.plt");
  form.Hooks().PrintDialog = [](TPrintRange&) { return true; };
  // Long enough for the progress to show; once shown, it lets events
  // through between the pages.
  printer_.NewPageDelay = std::chrono::milliseconds(400);
  bool shown = false;
  QTimer::singleShot(0, &form, [&form, &shown] {
    auto* progress = form.findChild<TProgressDlg*>("PrintProgress");
    ASSERT_NE(progress, nullptr);
    shown = progress->isVisible();
    progress->StopButton->click();
  });
  Find<TSpeedButton>(form, "print")->click();
  EXPECT_TRUE(shown);
  EXPECT_EQ(printer_.JobsBegun, 1);
  EXPECT_EQ(printer_.JobsAborted, 1);
  EXPECT_EQ(printer_.JobsEnded, 0);
  EXPECT_EQ(form.findChild<TProgressDlg*>("PrintProgress"), nullptr);
  EXPECT_TRUE(Find<TSpeedButton>(form, "Paint")->isEnabled());
}

TEST_F(MainWindowPrintTest, HardcopyPrintsTheWindowOnOneSheetFromButtonAndMenu) {
  TMainForm& form = CreateWithOpenPlot(kPlan, "plan.plt");
  Find<TSpeedButton>(form, "hardcopy")->click();
  EXPECT_EQ(printer_.JobsEnded, 1);
  EXPECT_EQ(printer_.Pages.size(), 1u);
  Find<QAction>(form, "moHardCopy")->trigger();
  EXPECT_EQ(printer_.JobsEnded, 2);
  int setups = 0;
  form.Hooks().PrintSetupDialog = [&setups] { return ++setups > 0; };
  Find<TSpeedButton>(form, "PSetup")->click();
  Find<QAction>(form, "FilePrintSetupItem")->trigger();
  EXPECT_EQ(setups, 2);
}

class MainWindowPdfPrintTest : public MainWindowTest {
 protected:
  void SetUp() override {
    printer_.SelectQueue(TQtPrinter::kPdfPrinterName);
    SetPrinter(&printer_);
  }
  void TearDown() override { SetPrinter(nullptr); }

  TQtPrinter printer_;
};

TEST_F(MainWindowPdfPrintTest, ThePdfPrinterWritesBesideThePlotUnderAFreeName) {
  TMainForm& form = CreateWithOpenPlot(kPlan, "plan.plt");
  WriteFile(plots_.Path() + "plan.pdf", "the drawing program's own PDF");
  std::string proposed;
  form.Hooks().PrintDialog = [this, &proposed](TPrintRange&) {
    proposed = printer_.OutputFile();
    return true;
  };
  Find<TSpeedButton>(form, "print")->click();
  EXPECT_EQ(proposed, plots_.Path() + "plan-2.pdf");
  EXPECT_EQ(ReadFile(plots_.Path() + "plan.pdf"), "the drawing program's own PDF");
  EXPECT_EQ(ReadFile(proposed).rfind("%PDF", 0), 0u);
  EXPECT_TRUE(services_.messages.empty()) << services_.messages.front().text;

  // A hardcopy asks for its file; cancelled, it prints nothing.
  QString asked;
  form.Hooks().ChoosePrintFile = [&asked](const QString& proposal) {
    asked = proposal;
    return QString();
  };
  Find<TSpeedButton>(form, "hardcopy")->click();
  EXPECT_EQ(asked.toStdString(), plots_.Path() + "plan-3.pdf");
  EXPECT_FALSE(FileExists(plots_.Path() + "plan-3.pdf"));
  const std::string window = plots_.Path() + "window.pdf";
  form.Hooks().ChoosePrintFile = [&window](const QString&) { return QString::fromStdString(window); };
  Find<TSpeedButton>(form, "hardcopy")->click();
  EXPECT_EQ(ReadFile(window).rfind("%PDF", 0), 0u);
}

TEST_F(MainWindowPdfPrintTest, PrinterSetupTakesPaperAndOrientation) {
  printer_.QtPrinter().setPageSize(QPageSize(QPageSize::A4));
  printer_.SetOrientation(TPrinterOrientation::poPortrait);
  TPrinterSetupDialog dialog(printer_, nullptr);
  EXPECT_EQ(dialog.cbPrinter->currentText(), TQtPrinter::kPdfPrinterName);
  EXPECT_EQ(dialog.cbPaper->currentData().toString(), "A4");
  // Until the user chooses, Print 1:1 takes the fewest sheets.
  EXPECT_TRUE(dialog.rbAutomatic->isChecked());
  dialog.cbPaper->setCurrentIndex(dialog.cbPaper->findData("A3"));
  dialog.rbLandscape->setChecked(true);
  dialog.accept();
  EXPECT_EQ(printer_.QtPrinter().pageLayout().pageSize().id(), QPageSize::A3);
  EXPECT_EQ(printer_.Orientation(), TPrinterOrientation::poLandscape);
  // 420 mm across at 600 dots per inch, less the margins.
  EXPECT_GT(printer_.PageWidth(), 9000);
}

// Landscape chosen in the printer set-up holds: the dialog shows it again,
// and Print 1:1 and HardCopy print landscape pages, also for a plot that
// would need fewer sheets in portrait (180 x 250 mm: one sheet upright,
// two across).
TEST_F(MainWindowPdfPrintTest, TheOrientationChosenInPrinterSetupHoldsForEveryPrint) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils (pdfinfo) is not installed";
  TMainForm& form = CreateWithOpenPlot(FramePlot(180, 250), "tall.plt");
  printer_.QtPrinter().setPageSize(QPageSize(QPageSize::A4));
  form.Hooks().PrintSetupDialog = [this] {
    TPrinterSetupDialog dialog(printer_, nullptr);
    dialog.rbLandscape->setChecked(true);
    dialog.accept();
    return true;
  };
  Find<TSpeedButton>(form, "PSetup")->click();
  {
    TPrinterSetupDialog again(printer_, nullptr);
    EXPECT_TRUE(again.rbLandscape->isChecked()) << "the dialog forgot the choice";
  }
  const std::string sheets = plots_.Path() + "to scale.pdf";
  form.Hooks().PrintDialog = [this, &sheets](TPrintRange& range) {
    EXPECT_EQ(range.MaxPage, 2) << "not laid out in landscape";
    printer_.SetOutputFile(sheets);
    return true;
  };
  Find<TSpeedButton>(form, "print")->click();
  const std::string window = plots_.Path() + "window.pdf";
  form.Hooks().ChoosePrintFile = [&window](const QString&) { return QString::fromStdString(window); };
  Find<TSpeedButton>(form, "hardcopy")->click();
  for (const std::string& pdf : {sheets, window}) {
    SCOPED_TRACE(pdf);
    const TPdfInfo info = ReadPdfInfo(pdf);
    ASSERT_GT(info.Pages, 0);
    EXPECT_GT(info.PageSizePoints.width(), info.PageSizePoints.height());
  }
  EXPECT_EQ(ReadPdfInfo(sheets).Pages, 2);
  EXPECT_TRUE(services_.messages.empty()) << services_.messages.front().text;
}

}  // namespace
}  // namespace nyplot::testing
