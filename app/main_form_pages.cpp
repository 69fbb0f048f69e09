// The pages of a plot in the one window: counted in the background, shown
// one at a time by the page commands, and printed or saved one or all.
#include <QAction>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "app/error_guard.h"
#include "app/main_form.h"
#include "platform/file_extension.h"
#include "platform/services.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

std::optional<TPlotPagesChoice> AskWhichPages(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, kApplicationTitle, question, QMessageBox::Cancel, parent);
  box.setObjectName("PagesQuestion");
  QPushButton* shown = box.addButton("Page &shown", QMessageBox::AcceptRole);
  QPushButton* all = box.addButton("&All pages", QMessageBox::AcceptRole);
  box.setDefaultButton(shown);
  box.exec();
  if (box.clickedButton() == shown) return TPlotPagesChoice::Current;
  if (box.clickedButton() == all) return TPlotPagesChoice::All;
  return std::nullopt;
}

std::optional<int> AskForPage(QWidget* parent, int current, int last) {
  bool ok = false;
  const int page =
      QInputDialog::getInt(parent, "Go to Page", QString("Page (1 to %1):").arg(last), current, 1, last, 1, &ok);
  return ok ? std::optional(page) : std::nullopt;
}

bool AskToReplace(QWidget* parent, const QString& question) {
  return QMessageBox::question(parent, kApplicationTitle, question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

// The formats a page of its own is saved in; the others copy the plot
// file, which holds every page.
bool SavesPages(const std::string& extension) {
  for (const char* pageFormat : {".BMP", ".WMF", ".EMF", ".DAT", ".TXT", ".PNG", ".SVG", ".PDF"})
    if (extension == pageFormat) return true;
  return false;
}

}  // namespace

void TMainForm::ConnectPages() {
  TNyPlot& view = NyPlot1();
  // The count runs on a thread of its own; what it found is taken over on
  // the window's. A window already gone takes nothing.
  QPointer<TMainForm> window(this);
  view.SetOnPageNews([window] {
    QMetaObject::invokeMethod(
        window, [window] { Guarded([window] { window->NyPlot1().UpdatePages(); }); }, Qt::QueuedConnection);
  });
  view.SetOnPagesChanged([this] { NyPlot1PagesChanged(); });
  view.SetCountPlotPages(!settings_.PagesInNewWindows);
  hooks_.ChoosePages = [this](const QString& question) { return AskWhichPages(this, question); };
  hooks_.AskPageNumber = [this](int current, int last) { return AskForPage(this, current, last); };
  hooks_.ConfirmReplace = [this](const QString& question) { return AskToReplace(this, question); };
}

void TMainForm::NyPlot1PagesChanged() {
  UpdateCaption();
  UpdateStatusFields();
  UpdatePageCommands();
}

bool TMainForm::SeveralPages() const {
  const TNyPlot& view = NyPlot1();
  return view.PlotOpen() && view.CountPlotPages() && view.PageCount().value_or(view.KnownPages()) > 1;
}

void TMainForm::UpdatePageCommands() {
  const TNyPlot& view = NyPlot1();
  const int32_t current = view.CurrentPage();
  const bool several = SeveralPages();
  const bool later = several && (current < view.KnownPages() || view.CountingPages());
  const bool earlier = several && current > 1;
  Action(TCommand::FirstPage)->setEnabled(earlier);
  Action(TCommand::PreviousPage)->setEnabled(earlier);
  Action(TCommand::NextPage)->setEnabled(later);
  Action(TCommand::LastPage)->setEnabled(later);
  Action(TCommand::GoToPage)->setEnabled(several);
}

void TMainForm::GoToPageNumber(int32_t page) {
  TNyPlot& view = NyPlot1();
  if (!view.PlotOpen() || !view.CountPlotPages()) return;
  view.UpdatePages();
  if (page == view.CurrentPage()) return;
  if (page < 1 || page > view.KnownPages()) {
    if (page > view.KnownPages() && view.CountingPages())
      ShowStatus(QString("Page %1 is not counted yet: %2 pages so far.").arg(page).arg(view.KnownPages()));
    return;
  }
  if (!view.GoToPage(page)) {
    ShowStatus(QString("Page %1 cannot be shown while the plot is busy.").arg(page));
    return;
  }
  if (!view.PlotOpen() && !view.Opening()) {
    // Stopped while it opened: the view shows nothing until it is
    // activated again, which opens that page.
    SetPaintDown(false);
    PaintClick();
    ShowStatus(QString("Page %1 was not opened. Enter or Activate shows it.").arg(page));
  }
  UpdateCaption();
  UpdateStatusFields();
  UpdatePageCommands();
}

void TMainForm::StepPage(int32_t step) {
  const int32_t current = NyPlot1().CurrentPage();
  if (current > 0) GoToPageNumber(current + step);
}

void TMainForm::GoToLastPage() {
  TNyPlot& view = NyPlot1();
  view.UpdatePages();
  if (!view.PageCount() && view.CountingPages())
    ShowStatus(QString("The pages are still being counted: page %1 is the last so far.").arg(view.KnownPages()));
  GoToPageNumber(view.KnownPages());
}

void TMainForm::GoToPageClick() {
  TNyPlot& view = NyPlot1();
  if (!SeveralPages() || !hooks_.AskPageNumber) return;
  view.UpdatePages();
  if (const std::optional<int> page = hooks_.AskPageNumber(std::max(view.CurrentPage(), 1), view.KnownPages()))
    GoToPageNumber(*page);
}

std::optional<TPlotPagesChoice> TMainForm::SavePagesChoice(const std::string& fileName) {
  if (!SavesPages(UpperExtension(fileName))) return TPlotPagesChoice::Current;
  return ChoosePlotPages("Save as");
}

std::optional<TPlotPagesChoice> TMainForm::ChoosePlotPages(const QString& command) {
  if (!SeveralPages()) return TPlotPagesChoice::Current;
  const TNyPlot& view = NyPlot1();
  const QString count =
      view.PageCount() ? QString::number(*view.PageCount()) : QString("at least %1").arg(view.KnownPages());
  const QString question = QString("%1: the plot has %2 pages. Take the page shown (page %3) or all pages?")
                               .arg(command, count)
                               .arg(view.CurrentPage());
  return hooks_.ChoosePages ? hooks_.ChoosePages(question) : TPlotPagesChoice::Current;
}

void TMainForm::SaveEveryPage(const std::string& fileName) {
  TNyPlot& view = NyPlot1();
  const std::string extension = UpperExtension(fileName);
  std::vector<std::string> names;
  {
    const TBusyCursor busy;
    view.WaitForPageCount();
    names = TNyPlot::PageFileNames(fileName, view.PageCount().value_or(view.KnownPages()));
  }
  QStringList there;
  for (std::size_t i = 1; i < names.size(); ++i) {
    std::error_code error;
    if (std::filesystem::exists(names[i], error)) there << QString::fromStdString(names[i]);
  }
  if (!there.isEmpty() && !(hooks_.ConfirmReplace && hooks_.ConfirmReplace("These files are there already:\n" +
                                                                           there.join("\n") + "\n\nReplace them?")))
    return;
  std::vector<std::string> written;
  {
    const TBusyCursor busy;
    if (extension == ".PNG" || extension == ".SVG" || extension == ".PDF")
      written = view.SaveEveryPage(
          fileName, true, [this, &extension](const std::string& name) { SavePicture(name, extension, false); });
    else
      written = view.SaveEveryPage(fileName, true);
  }
  if (written.empty()) return;
  ShowStatus(QString("Saved %1 pages: %2 to %3.")
                 .arg(written.size())
                 .arg(QFileInfo(QString::fromStdString(written.front())).fileName(),
                      QFileInfo(QString::fromStdString(written.back())).fileName()));
}

}  // namespace nyplot
