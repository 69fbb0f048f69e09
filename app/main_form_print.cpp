// Print commands: print to scale, printer set-up, hardcopy and the plot information.
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "app/main_form.h"
#include "app/pdf_file_name.h"
#include "app/print_to_scale_job.h"
#include "app/progress_dlg.h"
#include "app/settings/settings_lists.h"
#include "app/speed_button.h"
#include "app/user_input.h"
#include "platform/printer.h"
#include "platform/qt/qt_print_dialogs.h"
#include "platform/qt/qt_printer.h"
#include "platform/regular_file.h"
#include "platform/services.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr auto kShowPrintProgressAfter = std::chrono::milliseconds(800);

std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

// A PDF printer writes beside the plot unless the user says otherwise.
std::string ProposedPdfFile(const TNyPlot& view) {
  return UnusedPdfNameFor(AbsolutePath(view.GraphPath()), QDir::homePath().toStdString());
}

// The Paint button stays as it is while a print runs, and cannot be used.
class TPaintButtonHold {
 public:
  explicit TPaintButtonHold(TSpeedButton& button) : button_(button), down_(button.isChecked()) {
    const QSignalBlocker quiet(&button_);
    button_.setChecked(false);
    button_.setEnabled(false);
  }
  ~TPaintButtonHold() {
    const QSignalBlocker quiet(&button_);
    button_.setChecked(down_);
    button_.setEnabled(true);
  }
  TPaintButtonHold(const TPaintButtonHold&) = delete;
  TPaintButtonHold& operator=(const TPaintButtonHold&) = delete;

 private:
  TSpeedButton& button_;
  bool down_;
};

// The pages of the range being printed, at least one.
int PagesInRange(const TPrintProgress& progress) { return std::max(progress.LastPage - progress.FirstPage + 1, 1); }

// "Printing page 2 of 6" for a print of all pages, "Printing page 5 (2 of
// 3)" for a range that starts later.
QString PrintProgressText(const TPrintProgress& progress) {
  const int count = PagesInRange(progress);
  const int place = progress.Page - progress.FirstPage + 1;
  if (progress.FirstPage <= 1) return QString("Printing page %1 of %2").arg(progress.Page).arg(count);
  return QString("Printing page %1 (%2 of %3)").arg(progress.Page).arg(place).arg(count);
}

// Nothing else may happen in the program while the pages are drawn; the
// window still repaints once the box shows. False once cancelled.
TPrintProgressEvent ShowPagesIn(TProgressDlg& box, const QString& plotName) {
  box.setObjectName("PrintProgress");
  box.setWindowModality(Qt::ApplicationModal);
  box.DrawWhileHidden = false;
  box.Bar->setTextVisible(true);
  return [&box, plotName](const TPrintProgress& progress) {
    return box.Step(plotName + "\n" + PrintProgressText(progress), std::max(progress.Page - progress.FirstPage, 0),
                    PagesInRange(progress));
  };
}

std::string PensList(const TPlotInfo& info) {
  std::string pens;
  for (int pen = 1; pen <= info.pensUsed[0]; ++pen) {
    if (info.pensUsed[static_cast<std::size_t>(pen)] == 0) continue;
    if (!pens.empty()) pens += ",";
    pens += std::to_string(pen);
  }
  return pens;
}

// A print of more sheets than this is asked about first: a plot of some
// metres, or of kilometres by a mistake in its units, would otherwise fill
// the printer with paper nobody wanted.
constexpr int64_t kSheetsWithoutAsking = 100;
// The measured page count stops here; there may be more.
constexpr uint16_t kMeasuredPagesLimit = 65535;
// A print of all pages stops after this one.
constexpr int64_t kLastPageOfAll = 9999;

// The question for a print of `range` of a plot measured at `pages`, or
// nothing for a print of few sheets.
std::optional<QString> ManySheetsQuestion(const QString& plotName, const TPrintRange& range, uint16_t pages) {
  const QLocale locale;
  const bool atLeast = pages >= kMeasuredPagesLimit;
  const QString measured = locale.toString(pages) + (atLeast ? QStringLiteral(" or more") : QString());
  if (range.All) {
    const int64_t sheets = std::min<int64_t>(pages, kLastPageOfAll);
    if (sheets <= kSheetsWithoutAsking) return std::nullopt;
    QString text = QStringLiteral("Printing \"%1\" at true size takes %2 sheets of paper.").arg(plotName, measured);
    if (atLeast || pages > kLastPageOfAll)
      text += QStringLiteral(" A print of all pages stops after page %1.").arg(locale.toString(kLastPageOfAll));
    return text + QStringLiteral("\n\nPrint %1 sheets?").arg(locale.toString(sheets));
  }
  const int64_t sheets = int64_t{range.ToPage} - range.FromPage + 1;
  if (sheets <= kSheetsWithoutAsking) return std::nullopt;
  return QStringLiteral("Pages %1 to %2 of \"%3\" take %4 sheets of paper.\n\nPrint %4 sheets?")
      .arg(locale.toString(range.FromPage), locale.toString(range.ToPage), plotName, locale.toString(sheets));
}

bool AskAboutManySheets(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, "Print 1:1", question, QMessageBox::Cancel, parent);
  box.setObjectName("ManySheetsQuestion");
  QPushButton* print = box.addButton("&Print", QMessageBox::AcceptRole);
  box.setDefaultButton(QMessageBox::Cancel);
  box.exec();
  return box.clickedButton() == print;
}

// A print command with no plot to print says so instead of printing
// nothing; true when there is one.
bool HasPlotToPrint(const TNyPlot& view) {
  if (IsRegularFile(view.FullName())) return true;
  Services().MessageBox("There is no plot to print. Open a plot file first.", "Print", TMessageIcon::Information);
  return false;
}

}  // namespace

void TMainForm::FilePrint() {
  TNyPlot& view = NyPlot1();
  if (!HasPlotToPrint(view)) return;
  const std::optional<TPlotPagesChoice> plotPages = ChoosePlotPages("Print 1:1");
  if (!plotPages) return;
  const bool allPages = *plotPages == TPlotPagesChoice::All;
  // The sheets of the page shown, or of all pages one after another.
  uint16_t pages = 1;
  if (allPages) {
    const TBusyCursor busy;
    pages = std::max<uint16_t>(
        PageNumber16(view.PlanPrintToScale(PrintToScaleJob(view), TPlotPagesChoice::All, TSheetOrientation::Fewest)
                         .Total()),
        1);
  } else if (const std::optional<TPrintPageCount> count = view.GetPrintPageCount(); count && count->Pages >= 1) {
    pages = count->Pages;
  }
  TPrintRange range{1, pages, 1, pages, true};
  TPrinter& printer = Printer();
  if (printer.PrintsToFile()) printer.SetOutputFile(ProposedPdfFile(view));
  bool accepted = true;
  if (hooks_.PrintDialog) {
    accepted = hooks_.PrintDialog(range);
  } else if (auto* qtPrinter = dynamic_cast<TQtPrinter*>(&printer)) {
    accepted = ExecPrintDialog(*qtPrinter, this, range);
  }
  if (!accepted) return;
  const QString plotName = QString::fromStdString(view.GraphName());
  if (const auto question = ManySheetsQuestion(plotName, range, pages)) {
    const bool print =
        hooks_.ConfirmManySheets ? hooks_.ConfirmManySheets(*question) : AskAboutManySheets(this, *question);
    if (!print) return;
  }

  const TPaintButtonHold hold(*Button(TToolButton::Paint));
  const TQueuedInputDrop dropClicksWhilePrinting;
  TPrintSpec spec = range.All ? PrintToScaleJob(view) : PrintToScaleJob(view, range.FromPage, range.ToPage);
  TProgressDlg progress(this, "Printing " + plotName, "Cancel", kShowPrintProgressAfter);
  spec.Progress = ShowPagesIn(progress, plotName);
  if (allPages)
    view.PrintToScale(spec, TPlotPagesChoice::All);
  else
    PrintPlotFile(view.GraphName(), spec);
}

void TMainForm::FilePrintSetup() {
  if (hooks_.PrintSetupDialog) {
    hooks_.PrintSetupDialog();
  } else if (auto* qtPrinter = dynamic_cast<TQtPrinter*>(&Printer())) {
    TPrinterSetupDialog dialog(*qtPrinter, this);
    dialog.exec();
  }
}

void TMainForm::HardcopyClick() {
  TNyPlot& view = NyPlot1();
  if (!HasPlotToPrint(view)) return;
  const std::optional<TPlotPagesChoice> pages = ChoosePlotPages("HardCopy");
  if (!pages) return;
  TPrinter& printer = Printer();
  if (printer.PrintsToFile()) {
    const QString proposal = QString::fromStdString(ProposedPdfFile(view));
    const QString file = hooks_.ChoosePrintFile ? hooks_.ChoosePrintFile(proposal)
                                                : QFileDialog::getSaveFileName(this, "Print to PDF File", proposal,
                                                                               "PDF files (*.pdf);;All files (*)");
    if (file.isEmpty()) return;
    printer.SetOutputFile(file.toStdString());
  }
  TBusyCursor busy;
  // A double-click on HardCopy prints one sheet.
  const TQueuedInputDrop dropClicksWhilePrinting;
  view.Hardcopy(*pages);
}

void TMainForm::PlotinfoClick() {
  TNyPlot& view = NyPlot1();
  const std::optional<TPlotInfo> measured = view.GetPlotInfo();
  if (!measured) return;
  const TPlotInfo& info = *measured;
  const std::string text = AbsolutePath(view.GraphPath()) + "\n" + "Width: " + std::to_string(info.widthMm) +
                           "mm   Height: " + std::to_string(info.heightMm) + "mm\n" +
                           "Printer pages required: " + std::to_string(info.pagesRequired) + "\n" +
                           "Shrunk: (1:" + GeneralFloatText(view.ShrinkFactor()) + ")\n" +
                           "Pens used: " + PensList(info);
  Services().MessageBox(text, "Plot information", TMessageIcon::Information);
}

}  // namespace nyplot
