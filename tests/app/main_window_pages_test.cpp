// Every page of a plot in the one window: counted once, shown by the page
// keys and commands, printed and saved one or all.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "main_window_fixture.h"
#include "platform/qt/qt_print_dialogs.h"
#include "platform/testing/fake_printer.h"
#include "qt_waits.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

class MainWindowPagesTest : public MainWindowTest {
 protected:
  TMainForm& OpenThreePages(const std::string& name = "three.plt") {
    TMainForm& form = CreateWithOpenPlot(kThreePagePlot, name);
    EXPECT_EVENTUALLY(form.NyPlot1().PageCount() == std::optional<int32_t>(3));
    QApplication::processEvents();
    return form;
  }
  // The width of the page shown, in plot units.
  int32_t ShownWidth() const { return form_->NyPlot1().Header().xMax - form_->NyPlot1().Header().xMin; }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Find<QWidget>(*form_, "PaintBox1"), key, modifiers);
  }
};

TEST_F(MainWindowPagesTest, AllPagesShowInOneWindow) {
  TMainForm& form = OpenThreePages();
  EXPECT_EQ(form.windowTitle(), "NyPlot [three.plt] Page 1 of 3");
  EXPECT_EQ(Find<QLabel>(form, "PageField")->text(), "Page 1 of 3");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no question about a further window";
  EXPECT_TRUE(started_.empty());
  EXPECT_EQ(ShownWidth(), 8000);
  EXPECT_FALSE(Find<QAction>(form, "moPreviousPage")->isEnabled());

  // A zoom on one page does not follow to the next: it shows whole.
  Find<TSpeedButton>(form, "ZoomIn")->click();
  struct TStep {
    std::function<void()> Do;
    int32_t Page;
    int32_t Width;
  };
  const std::vector<TStep> steps = {
      {[this] { Key(Qt::Key_PageDown); }, 2, 4000},
      {[this] { Key(Qt::Key_PageDown); }, 3, 2000},
      // Past the last page nothing changes.
      {[this] { Key(Qt::Key_PageDown); }, 3, 2000},
      {[this] { Key(Qt::Key_PageUp); }, 2, 4000},
      {[this] { Key(Qt::Key_Home, Qt::ControlModifier); }, 1, 8000},
      {[this] { Key(Qt::Key_End, Qt::ControlModifier); }, 3, 2000},
      {[&form] {
         form.Hooks().AskPageNumber = [](int current, int last) {
           EXPECT_EQ(current, 3);
           EXPECT_EQ(last, 3);
           return std::optional(2);
         };
         Find<QAction>(form, "moGoToPage")->trigger();
       },
       2, 4000},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    steps[i].Do();
    EXPECT_EQ(form.NyPlot1().CurrentPage(), steps[i].Page);
    EXPECT_EQ(ShownWidth(), steps[i].Width);
    EXPECT_FALSE(form.NyPlot1().Zoomed());
    const QString page = QString("Page %1 of 3").arg(steps[i].Page);
    EXPECT_EQ(form.windowTitle(), "NyPlot [three.plt] " + page);
    EXPECT_EQ(Find<QLabel>(form, "PageField")->text(), page);
    EXPECT_EQ(Find<QAction>(form, "moNextPage")->isEnabled(), steps[i].Page < 3);
    EXPECT_EQ(Find<QAction>(form, "moFirstPage")->isEnabled(), steps[i].Page > 1);
  }
  // One page alone: no page in the caption, nothing to go to.
  form.OpenPlotFile(QString::fromStdString(PlotFile("one.plt")));
  ASSERT_EVENTUALLY(form.windowTitle() == "NyPlot [one.plt]");
  EXPECT_FALSE(Find<QAction>(form, "moGoToPage")->isEnabled());
  EXPECT_FALSE(Find<QAction>(form, "moNextPage")->isEnabled());
}

// A window opened at a later page by its offset learns which page it is.
TEST_F(MainWindowPagesTest, AWindowOpenedAtAnOffsetCountsItsPage) {
  const std::string plot = PlotFile("three.plt", kThreePagePlot);
  const std::string text = kThreePagePlot;
  const std::size_t third = text.rfind("PG;") + 3;
  TMainForm& form = Create({plot, "/Z", std::to_string(third)});
  KeyUp(Qt::Key_Return);
  ASSERT_TRUE(form.NyPlot1().PlotOpen());
  EXPECT_EQ(ShownWidth(), 2000);
  ASSERT_EVENTUALLY(form.windowTitle() == "NyPlot [three.plt] Page 3 of 3");
  Key(Qt::Key_PageUp);
  EXPECT_EQ(form.NyPlot1().CurrentPage(), 2);
}

TEST_F(MainWindowPagesTest, PrintsAndHardcopiesThePageShownOrAll) {
  TScopedFakePrinter printer;
  TMainForm& form = OpenThreePages();
  Key(Qt::Key_PageDown);
  std::vector<QString> questions;
  std::optional<TPlotPagesChoice> answer;
  form.Hooks().ChoosePages = [&](const QString& question) {
    questions.push_back(question);
    return answer;
  };
  TPrintRange offered;
  form.Hooks().PrintDialog = [&offered](TPrintRange& range) {
    offered = range;
    return true;
  };
  answer = std::nullopt;
  Find<QAction>(form, "FilePrintItem")->trigger();
  EXPECT_EQ(printer.JobsBegun, 0) << "cancelled";
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Print 1:1: the plot has 3 pages. Take the page shown (page 2) or all pages?");

  answer = TPlotPagesChoice::Current;
  Find<QAction>(form, "FilePrintItem")->trigger();
  EXPECT_EQ(offered.MaxPage, 1);
  EXPECT_EQ(printer.Pages.size(), 1u);
  answer = TPlotPagesChoice::All;
  Find<QAction>(form, "FilePrintItem")->trigger();
  // A sheet each, in one job.
  EXPECT_EQ(offered.MaxPage, 3);
  EXPECT_EQ(printer.Pages.size(), 3u);
  EXPECT_EQ(printer.JobsEnded, 2);

  Find<QAction>(form, "moHardCopy")->trigger();
  EXPECT_EQ(printer.Pages.size(), 3u);
  answer = TPlotPagesChoice::Current;
  Find<QAction>(form, "moHardCopy")->trigger();
  EXPECT_EQ(printer.Pages.size(), 1u);
  EXPECT_EQ(questions.back(), "HardCopy: the plot has 3 pages. Take the page shown (page 2) or all pages?");
  EXPECT_EQ(form.NyPlot1().CurrentPage(), 2) << "printing leaves the page shown";
}

TEST_F(MainWindowPagesTest, SaveAsWritesThePageShownOrEveryPageUnderItsNumber) {
  TMainForm& form = OpenThreePages();
  std::optional<TPlotPagesChoice> answer = TPlotPagesChoice::All;
  int asked = 0;
  form.Hooks().ChoosePages = [&](const QString&) {
    ++asked;
    return answer;
  };
  std::string target = plots_.Path() + "pages.png";
  form.Hooks().ChooseSaveFile = [&target] { return QString::fromStdString(target); };
  Find<QAction>(form, "moSave")->trigger();
  for (const char* name : {"pages.png", "pages-2.png", "pages-3.png"}) {
    const QImage image(QString::fromStdString(plots_.Path() + name));
    EXPECT_FALSE(image.isNull()) << name;
  }
  // Each page its own drawing: the later ones are smaller plots.
  const QImage first(QString::fromStdString(plots_.Path() + "pages.png"));
  const QImage third(QString::fromStdString(plots_.Path() + "pages-3.png"));
  EXPECT_NE(first.size(), third.size());
  EXPECT_TRUE(form.StatusText().startsWith("Saved 3 pages")) << form.StatusText().toStdString();
  EXPECT_EQ(form.NyPlot1().CurrentPage(), 1);
  EXPECT_EQ(ShownWidth(), 8000);

  // Files of later pages that are there are replaced only when the user
  // says so.
  target = plots_.Path() + "labels.txt";
  WriteFile(plots_.Path() + "labels-3.txt", "keep me");
  bool replace = false;
  QString question;
  form.Hooks().ConfirmReplace = [&](const QString& text) {
    question = text;
    return replace;
  };
  Find<QAction>(form, "moSave")->trigger();
  EXPECT_TRUE(question.contains("labels-3.txt")) << question.toStdString();
  EXPECT_EQ(ReadFile(plots_.Path() + "labels-3.txt"), "keep me");
  EXPECT_FALSE(FileExists(plots_.Path() + "labels.txt"));

  // The page shown alone; a copy of the plot file, which holds every
  // page, asks nothing.
  answer = TPlotPagesChoice::Current;
  target = plots_.Path() + "alone.dat";
  Find<QAction>(form, "moSave")->trigger();
  EXPECT_TRUE(FileExists(plots_.Path() + "alone.dat"));
  EXPECT_FALSE(FileExists(plots_.Path() + "alone-2.dat"));
  const int askedBefore = asked;
  target = plots_.Path() + "copy.plt";
  Find<QAction>(form, "moSave")->trigger();
  EXPECT_EQ(asked, askedBefore);
  EXPECT_EQ(ReadFile(plots_.Path() + "copy.plt"), kThreePagePlot);
}

}  // namespace
}  // namespace nyplot::testing
