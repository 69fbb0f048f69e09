// Opening plot files (dialog and drop), the Info dialogs, help and exit.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "app/help_window.h"
#include "app/speed_button.h"
#include "main_window_fixture.h"
#include "qt_waits.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

TEST_F(MainWindowTest, OpenCommandChangesThePlotOfAnActiveView) {
  TMainForm& form = CreateWithOpenPlot();
  const QString other = QString::fromStdString(PlotFile("other.plt"));
  // The file dialog fills its list in the background; the choice itself
  // is what this is about.
  form.Hooks().ChoosePlotFile = [&other] { return other; };
  Find<TSpeedButton>(form, "open")->click();
  EXPECT_EQ(form.NyPlot1().GraphName(), "other.plt");
  EXPECT_TRUE(form.NyPlot1().Active());
  ASSERT_EVENTUALLY(form.windowTitle() == QString("NyPlot [other.plt]"));
  form.Hooks().ChoosePlotFile = [] { return QString(); };
  Find<QAction>(form, "FileOpenItem")->trigger();
  EXPECT_EQ(form.NyPlot1().GraphName(), "other.plt");
  EXPECT_TRUE(form.NyPlot1().PlotOpen());
}

// The open dialog starts in the folder of the plot on view, and typing a
// name that the dialog completes leaves no list of names behind: it would
// float over the drawing and take the next click and the arrow keys.
TEST_F(MainWindowTest, OpenDialogStartsAtThePlotAndLeavesNoCompletionOpen) {
  TMainForm& form = Create();
  TTempDir elsewhere;
  const std::string first = elsewhere.Path() + "first.plt";
  WriteFile(first, kOnePagePlot);
  WriteFile(elsewhere.Path() + "second.plt", kOnePagePlot);
  form.OpenPlotFile(QString::fromStdString(first));
  Find<QFileDialog>(form, "OpenDialog")->setOption(QFileDialog::DontUseNativeDialog);
  QString startFolder;
  bool completionShown = false;
  AnswerModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    startFolder = dialog->directory().absolutePath() + "/";
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // Should Enter not close it, the test fails rather than waits for ever
    // (long after the waits below, which a busy machine may need whole).
    QTimer::singleShot(40000, dialog, [dialog] { dialog->reject(); });
    auto* completer = name->completer();
    ASSERT_NE(completer, nullptr);
    const auto listShows = [completer] { return completer->popup()->isVisible(); };
    // The dialog reads the folder in the background; the list shows once
    // it has.
    QTest::keyClicks(name, QString::fromStdString(elsewhere.Path() + "sec"));
    completionShown = QTest::qWaitFor(listShows, 15000);
    QTest::keyClicks(name, "ond.plt");
    completionShown = completionShown && QTest::qWaitFor(listShows, 15000);
    QTest::keyClick(name, Qt::Key_Return);
  });
  Find<QAction>(form, "FileOpenItem")->trigger();
  EXPECT_EQ(startFolder, QString::fromStdString(elsewhere.Path()));
  EXPECT_TRUE(completionShown) << "the dialog showed no completion to begin with";
  EXPECT_EQ(form.NyPlot1().GraphName(), "second.plt");
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  for (QWidget* window : QApplication::topLevelWidgets())
    EXPECT_FALSE(window->isVisible() && window->windowType() == Qt::Popup) << window->metaObject()->className();
}

TEST_F(MainWindowTest, CancelledOpenDialogKeepsThePlot) {
  TMainForm& form = CreateWithOpenPlot();
  Find<QFileDialog>(form, "OpenDialog")->setOption(QFileDialog::DontUseNativeDialog);
  AnswerModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  Find<QAction>(form, "FileOpenItem")->trigger();
  EXPECT_EQ(form.NyPlot1().GraphName(), "house.plt");
  EXPECT_TRUE(form.NyPlot1().PlotOpen());
}

// Save, Copy, Mail, Print, HardCopy, Send to Plotter and Plot info have
// nothing to act on until a plot file is there; opening one enables them.
TEST_F(MainWindowTest, CommandsThatNeedAPlotAreDisabledWithoutOne) {
  const auto commands = [](TMainForm& form) {
    return std::vector<std::pair<const char*, QObject*>>{{"Save as", Find<QAction>(form, "moSave")},
                                                         {"Copy", Find<QMenu>(form, "moCopy")->menuAction()},
                                                         {"Copy Bitmap", Find<QAction>(form, "moCoBmp")},
                                                         {"Send Mail", Find<QMenu>(form, "moSendMail")->menuAction()},
                                                         {"Mail Original", Find<QAction>(form, "moMaPlot")},
                                                         {"Print 1:1", Find<QAction>(form, "FilePrintItem")},
                                                         {"Send to Plotter", Find<QAction>(form, "moPlot")},
                                                         {"HardCopy", Find<QAction>(form, "moHardCopy")},
                                                         {"Plot info", Find<QAction>(form, "moPlotinfo")},
                                                         {"print button", Find<TSpeedButton>(form, "print")},
                                                         {"Plot button", Find<TSpeedButton>(form, "Plot")},
                                                         {"hardcopy button", Find<TSpeedButton>(form, "hardcopy")},
                                                         {"Mail button", Find<TSpeedButton>(form, "Mail")},
                                                         {"Plotinfo button", Find<TSpeedButton>(form, "Plotinfo")},
                                                         {"SaveAS button", Find<TSpeedButton>(form, "SaveAS")}};
  };
  const auto expectEnabled = [&commands](TMainForm& form, bool enabled) {
    for (const auto& [name, command] : commands(form)) {
      const bool isEnabled = command->property("enabled").toBool();
      EXPECT_EQ(isEnabled, enabled) << name;
    }
  };
  {
    SCOPED_TRACE("a plot file named but not there, the open dialog cancelled");
    TMainForm& form = Create({plots_.Path() + "missing.plt"});
    form.Hooks().ChoosePlotFile = [] { return QString(); };
    form.FileOpen();
    expectEnabled(form, false);
    int attachmentsWritten = 0;
    form.Hooks().WriteAttachment = [&attachmentsWritten](const std::string&) { ++attachmentsWritten; };
    Find<TSpeedButton>(form, "Mail")->click();
    EXPECT_EQ(attachmentsWritten, 0);
    // Opening and leaving need no plot.
    EXPECT_TRUE(Find<QAction>(form, "FileOpenItem")->isEnabled());
    EXPECT_TRUE(Find<QAction>(form, "FilePrintSetupItem")->isEnabled());
    EXPECT_TRUE(Find<TSpeedButton>(form, "Quit")->isEnabled());

    const QString plot = QString::fromStdString(PlotFile("house.plt"));
    form.Hooks().ChoosePlotFile = [&plot] { return plot; };
    form.FileOpen();
    expectEnabled(form, true);
  }
  {
    SCOPED_TRACE("no plot file at all");
    expectEnabled(Create(), false);
  }
}

// A text file that happens to be called .plt is no drawing, and the
// window says so, also when Esc had switched the view off; the commands
// that need a drawing are disabled then.
TEST_F(MainWindowTest, ATextFileNamedAsAPlotSaysItHoldsNoDrawing) {
  TMainForm& form = CreateWithOpenPlot();
  KeyUp(Qt::Key_Escape);
  const std::string text = PlotFile("notes.plt", "These are notes, not a plot.\nSecond line.\n");
  form.OpenPlotFile(QString::fromStdString(text));
  ASSERT_EVENTUALLY(services_.messages.size() == std::size_t{1});
  EXPECT_EQ(services_.messages[0].text,
            "No drawing in " + text + ": it holds no plotter data the interpreter can draw");
  EXPECT_FALSE(form.NyPlot1().PlotOpen());
  EXPECT_EQ(form.windowTitle(), "NyPlot (active)");

  // Nothing to save, print, mail or measure.
  ASSERT_EVENTUALLY(!Find<QAction>(form, "moPlotinfo")->isEnabled());
  EXPECT_FALSE(Find<QAction>(form, "moSave")->isEnabled());
  EXPECT_FALSE(Find<TSpeedButton>(form, "print")->isEnabled());
}

TEST_F(MainWindowTest, AutosizeFitsTheWindowToAnIsotropicDrawing) {
  TMainForm& form = CreateWithOpenPlot();
  ChangeWindowSettings(form, [](TWindowSettings& settings) { settings.Autosize = true; });
  // Plots twice as wide as high and twice as high as wide in a box of
  // 504 x 267: the box takes the drawing's shape plus its margins. The
  // drawing is its ink, 7 units beyond the coordinates for the 0.35 mm
  // pen: 8028 x 4014.
  const std::string wide = PlotFile("wide.plt", "IN;PU0,0;PD8014,0,8014,4000,0,4000,0,0;");
  form.OpenPlotFile(QString::fromStdString(wide));
  QApplication::processEvents();
  EXPECT_EQ(Find<QWidget>(form, "PaintBox1")->size(), QSize(504, 256));
  // Opened again, it keeps its size rather than growing by the margins.
  form.OpenPlotFile(QString::fromStdString(wide));
  QApplication::processEvents();
  EXPECT_EQ(Find<QWidget>(form, "PaintBox1")->size(), QSize(504, 256));
  // A drawing narrower than the tool bar leaves the window as wide as the
  // bar, so that every button stays in sight.
  form.OpenPlotFile(QString::fromStdString(PlotFile("high.plt", "IN;PU0,0;PD4000,0,4000,8014,0,8014,0,0;")));
  QApplication::processEvents();
  EXPECT_EQ(Find<QWidget>(form, "PaintBox1")->size(), QSize(Find<QFrame>(form, "SpeedBar")->minimumWidth(), 256));
  EXPECT_GE(Find<QFrame>(form, "SpeedBar")->minimumWidth(), Find<TSpeedButton>(form, "Quit")->geometry().right());
  EXPECT_FALSE(form.NyPlot1().Zoomed());

  // Anisotropic drawings keep the window as it is.
  Find<TSpeedButton>(form, "IsoAniso")->click();
  const QSize before = form.size();
  form.OpenPlotFile(QString::fromStdString(wide));
  QApplication::processEvents();
  EXPECT_EQ(form.size(), before);
}

TEST_F(MainWindowTest, DroppedPlotFileOpensLikeTheOpenCommand) {
  TMainForm& form = CreateWithOpenPlot();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(PlotFile("dropped.plt")))});
  const QPoint at(100, 100);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &drop);
  EXPECT_EQ(form.NyPlot1().GraphName(), "dropped.plt");
  ASSERT_EVENTUALLY(form.windowTitle() == QString("NyPlot [dropped.plt]"));

  QMimeData text;
  text.setText("no file");
  QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  refused.setAccepted(false);
  QApplication::sendEvent(&form, &refused);
  EXPECT_FALSE(refused.isAccepted());
}

TEST_F(MainWindowTest, KeyboardDialogListsTheShortcuts) {
  TMainForm& form = Create();
  QStringList rows;
  QString caption;
  AnswerModal([&](QWidget* modal) {
    caption = modal->windowTitle();
    auto* grid = modal->findChild<QTableWidget*>("Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->isEnabled());
    // Disabled, yet its text as dark as that of any list.
    const QRect inside = grid->visualItemRect(grid->item(1, 0)).adjusted(1, 1, -1, -1);
    const QImage cell = grid->viewport()->grab(inside).toImage();
    int darkest = 255;
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x) darkest = std::min(darkest, qGray(cell.pixel(x, y)));
    EXPECT_LT(darkest, 100);
    for (int row = 0; row < grid->rowCount(); ++row)
      rows << grid->item(row, 0)->text() + "=" + grid->item(row, 1)->text();
    qobject_cast<QDialog*>(modal)->accept();
  });
  Find<QAction>(form, "moTastatur")->trigger();
  EXPECT_EQ(caption, "Shortcuts");
  ASSERT_GT(rows.size(), 8);
  EXPECT_EQ(rows.mid(0, 8), (QStringList{"Key=Function", "Cursor=Pan", "Alt+Cursor=Rotate", "Insert=Zoom In",
                                         "Delete=Zoom Out", "Home=Zoom All", "Enter=Activate/Refresh", "Esc=Deactivate"}));
  EXPECT_TRUE(rows.contains("Ctrl+O=Open"));
}

TEST_F(MainWindowTest, AboutBoxNamesTheProduct) {
  TMainForm& form = Create();
  QStringList texts;
  QString caption;
  AnswerModal([&](QWidget* modal) {
    caption = modal->windowTitle();
    for (QLabel* label : modal->findChildren<QLabel*>()) texts << label->text();
    qobject_cast<QDialog*>(modal)->accept();
  });
  Find<QAction>(form, "moAbout")->trigger();
  EXPECT_EQ(caption, "About");
  EXPECT_TRUE(texts.contains("NYPLOT-HPGL/2-Viewer"));
  EXPECT_TRUE(texts.contains("Sales & Technical Information"));
}

TEST_F(MainWindowTest, HelpOpensAtItsContext) {
  TMainForm& form = Create();
  Find<QAction>(form, "moHelp")->trigger();
  ASSERT_NE(form.HelpWindow(), nullptr);
  EXPECT_TRUE(form.HelpWindow()->isVisible());
  EXPECT_EQ(form.HelpWindow()->Context(), 0);
  QTest::keyClick(&form, Qt::Key_F1);
  EXPECT_EQ(form.HelpWindow()->Context(), 1400);
  form.ShowHelp(170);
  EXPECT_EQ(form.HelpWindow()->Context(), 170);
  EXPECT_TRUE(form.HelpWindow()->Browser->toPlainText().contains("Settings: Print"));
  // A link leads to another page.
  emit form.HelpWindow()->Browser->anchorClicked(QUrl("help:1400"));
  EXPECT_EQ(form.HelpWindow()->Context(), 1400);
}

// The settings dialog's Help opens while the dialog holds the program:
// the help window must take clicks and close, or it covers the dialog for
// good; from the main window it stays a window of its own.
TEST_F(MainWindowTest, HelpFromAModalDialogCanBeUsedAndClosed) {
  TMainForm& form = Create();
  bool helpTookTheClick = false;
  AnswerModal([&](QWidget* modal) {
    form.ShowHelp(180);
    THelpWindow* help = form.HelpWindow();
    QApplication::processEvents();
    auto* close = help->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    // Through the window system, which holds back what a modal dialog
    // blocks.
    QTest::mouseClick(help->windowHandle(), Qt::LeftButton, Qt::NoModifier, close->mapTo(help, close->rect().center()));
    helpTookTheClick = !help->isVisible();
    qobject_cast<QDialog*>(modal)->accept();
  });
  QDialog settings(&form);
  settings.exec();
  EXPECT_TRUE(helpTookTheClick);

  Find<QAction>(form, "moHelp")->trigger();
  EXPECT_TRUE(form.HelpWindow()->isVisible());
  EXPECT_EQ(form.HelpWindow()->windowModality(), Qt::NonModal);
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
  TMainForm& form = Create();
  Find<TSpeedButton>(form, "Quit")->click();
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace nyplot::testing
