// Switching the view on and off, the caption, and the question for a
// plot's next page.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/help_window.h"
#include "app/speed_button.h"
#include "main_window_fixture.h"
#include "qt_waits.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

void ExpectActive(TMainForm& form, bool active) {
  EXPECT_EQ(form.NyPlot1().Active(), active);
  EXPECT_EQ(Find<TSpeedButton>(form, "Paint")->isChecked(), active);
  EXPECT_EQ(Find<QAction>(form, "moActivate")->isChecked(), active);
  EXPECT_EQ(Find<QAction>(form, "moDeactivate")->isChecked(), !active);
}

TEST_F(MainWindowTest, PaintButtonSwitchesTheViewAndOpensThePlot) {
  TMainForm& form = Create({PlotFile("house.plt")});
  ExpectActive(form, false);
  EXPECT_FALSE(form.NyPlot1().PlotOpen());
  Find<TSpeedButton>(form, "Paint")->click();
  ExpectActive(form, true);
  EXPECT_TRUE(form.NyPlot1().PlotOpen());
  EXPECT_EQ(form.windowTitle(), "NyPlot [house.plt]");
  Find<TSpeedButton>(form, "Paint")->click();
  ExpectActive(form, false);
  // The caption changes only when a plot opens.
  EXPECT_EQ(form.windowTitle(), "NyPlot [house.plt]");
}

// The menu word opens a menu; its items switch the view and name their keys.
TEST_F(MainWindowTest, ActivateMenuSwitchesTheViewLikeTheButton) {
  TMainForm& form = Create({PlotFile("house.plt")});
  EXPECT_EQ(Find<QMenu>(form, "mActivate")->menuAction()->menu(), Find<QMenu>(form, "mActivate"));
  EXPECT_EQ(Find<QAction>(form, "moActivate")->text(), "&Activate\tEnter");
  EXPECT_EQ(Find<QAction>(form, "moDeactivate")->text(), "De&activate\tEsc");
  Find<QAction>(form, "moActivate")->trigger();
  ExpectActive(form, true);
  Find<QAction>(form, "moActivate")->trigger();
  ExpectActive(form, true);
  Find<QAction>(form, "moDeactivate")->trigger();
  ExpectActive(form, false);
  EXPECT_TRUE(form.StatusText().startsWith("Deactivated"));
}

TEST_F(MainWindowTest, EnterActivatesThenZoomsAllAndEscDeactivates) {
  TMainForm& form = Create({PlotFile("house.plt")});
  KeyUp(Qt::Key_Return);
  ExpectActive(form, true);
  EXPECT_TRUE(form.StatusText().startsWith("Activated"));
  KeyUp(Qt::Key_Escape);
  ExpectActive(form, false);
  // Esc says what it did, and how to undo it.
  EXPECT_EQ(form.StatusText(), "Deactivated: the drawing is not drawn. Enter or Activate shows it again.");
  KeyUp(Qt::Key_Return);
  ExpectActive(form, true);
  Find<TSpeedButton>(form, "ZoomIn")->click();
  ASSERT_TRUE(form.NyPlot1().Zoomed());
  KeyUp(Qt::Key_Enter, Qt::KeypadModifier);
  ExpectActive(form, true);
  EXPECT_FALSE(form.NyPlot1().Zoomed());
  KeyUp(Qt::Key_Escape);
  ExpectActive(form, false);
}

// Esc that closes a menu, a message box or the help window goes down
// there and comes up here; it must not deactivate the view as well.
TEST_F(MainWindowTest, KeyReleasedHereAfterAPressElsewhereDoesNothing) {
  TMainForm& form = CreateWithOpenPlot();
  const std::vector<std::pair<const char*, std::function<QWidget*()>>> elsewhere = {
      {"menu",
       [&form] {
         Find<QMenu>(form, "FileMenu")->popup(form.mapToGlobal(QPoint(10, 10)));
         return Find<QMenu>(form, "FileMenu");
       }},
      {"help window",
       [&form] {
         Find<QAction>(form, "moHelp")->trigger();
         return static_cast<QWidget*>(form.HelpWindow());
       }},
  };
  for (const auto& [name, open] : elsewhere) {
    SCOPED_TRACE(name);
    QWidget* other = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(other));
    QTest::keyPress(other, Qt::Key_Escape);
    ASSERT_EVENTUALLY(!other->isVisible());
    QTest::keyRelease(Find<QWidget>(form, "PaintBox1"), Qt::Key_Escape);
    ExpectActive(form, true);
  }
  // A key pressed and released here still counts.
  KeyUp(Qt::Key_Escape);
  ExpectActive(form, false);
}

// After Esc, a file opened is shown all the same, under its own name.
TEST_F(MainWindowTest, OpeningAFileAfterEscShowsIt) {
  TMainForm& form = CreateWithOpenPlot();
  KeyUp(Qt::Key_Escape);
  ExpectActive(form, false);
  const QString other = QString::fromStdString(PlotFile("other.plt"));
  form.Hooks().ChoosePlotFile = [&other] { return other; };
  Find<TSpeedButton>(form, "open")->click();
  ExpectActive(form, true);
  ASSERT_EVENTUALLY(form.NyPlot1().PlotOpen());
  ASSERT_EVENTUALLY(form.windowTitle() == QString("NyPlot [other.plt]"));
}

TEST_F(MainWindowTest, CaptionSaysWhetherTheViewIsActive) {
  TMainForm& form = Create();
  form.UpdateCaption();
  EXPECT_EQ(form.windowTitle(), "NyPlot (inactive)");
  Find<TSpeedButton>(form, "Paint")->click();
  form.UpdateCaption();
  EXPECT_EQ(form.windowTitle(), "NyPlot (active)");
}

// With "Open further pages in new windows" on.
void ShowPagesInWindows(TMainForm& form) {
  ChangeWindowSettings(form, [](TWindowSettings& settings) { settings.PagesInNewWindows = true; });
}

TEST_F(MainWindowTest, SecondPageOffersAFurtherInstance) {
  const std::string plot = PlotFile("two pages.plt", kTwoPagePlot);
  TMainForm& form = Create({plot});
  ShowPagesInWindows(form);
  QString question;
  AnswerModal([&question](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    question = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  Find<TSpeedButton>(form, "Paint")->click();
  EXPECT_EQ(form.NyPlot1().OptionWord(), 0);
  ASSERT_EVENTUALLY(started_.size() == std::size_t{1});
  EXPECT_EQ(question,
            "A \"new PaGe\" command occurred in plotfile, should a new instance of viewer be started to display "
            "next page ?");
  const QStringList& command = started_.front();
  ASSERT_EQ(command.size(), 5);
  EXPECT_EQ(command[0], QCoreApplication::applicationFilePath());
  // The path with its blank arrives as one argument.
  EXPECT_EQ(command[1], QString::fromStdString(plot));
  EXPECT_EQ(command[2], "/Z");
  EXPECT_GT(command[3].toInt(), 2);
  EXPECT_LT(command[3].toInt(), static_cast<int>(std::string(kTwoPagePlot).size()));
  // The new window learns which page it shows.
  EXPECT_EQ(command[4], "/N2");
}

TEST_F(MainWindowTest, CancelStartsNoFurtherInstance) {
  TMainForm& form = Create({PlotFile("two.plt", kTwoPagePlot)});
  ShowPagesInWindows(form);
  bool asked = false;
  AnswerModal([&asked](QWidget* modal) {
    asked = true;
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Cancel)->click();
  });
  Find<TSpeedButton>(form, "Paint")->click();
  ASSERT_EVENTUALLY(asked);
  QApplication::processEvents();
  EXPECT_TRUE(started_.empty());
  EXPECT_EQ(form.NyPlot1().OptionWord(), 0);
}

TEST_F(MainWindowTest, OnePagePlotAsksNothing) {
  TMainForm& form = CreateWithOpenPlot();
  QTest::qWait(50);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(started_.empty());
  EXPECT_EQ(form.NyPlot1().OptionWord(), 0);
}

TEST_F(MainWindowTest, ContinuationOpensAtTheOffsetWithoutToolBar) {
  const std::string plot = PlotFile("two.plt", kTwoPagePlot);
  const std::size_t secondPage = std::string(kTwoPagePlot).find("PG;") + 3;
  const QPoint firstPagePlace = CreateAsPlaced({plot}).pos();
  TMainForm& form = CreateAsPlaced({plot, "/Z", std::to_string(secondPage), "/N2"});
  ShowPagesInWindows(form);
  EXPECT_TRUE(Find<QFrame>(form, "SpeedBar")->isHidden());
  EXPECT_EQ(form.NyPlot1().OptionWord(), static_cast<int32_t>(secondPage));
  // It opens beside the first page's window, not on top of it.
  EXPECT_EQ(form.pos(), firstPagePlace + QPoint(32, 32));
  KeyUp(Qt::Key_Return);
  EXPECT_TRUE(form.NyPlot1().PlotOpen());
  EXPECT_EQ(form.windowTitle(), "NyPlot [two.plt] page 2");
  // The last page has nothing after it.
  QTest::qWait(50);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowTest, PrintModeStartsTheWindowDisabled) {
  TMainForm& form = Create({"/P", PlotFile("a.plt")});
  EXPECT_FALSE(form.isEnabled());
}

}  // namespace
}  // namespace nyplot::testing
