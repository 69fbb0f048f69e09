// Opening plot files (dialog and drop), the Info dialogs, help and exit.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "app/help_window.h"
#include "app/speed_button.h"
#include "main_window_fixture.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

TEST_F(MainWindowTest, OpenCommandChangesThePlotOfAnActiveView) {
  TMainForm& form = CreateWithOpenPlot();
  const QString other = QString::fromStdString(PlotFile("other.plt"));
  // The file dialog fills its list in the background; the choice itself
  // is what this is about.
  form.ChoosePlotFile = [&other] { return other; };
  form.open->click();
  EXPECT_EQ(form.NyPlot1().GraphName(), "other.plt");
  EXPECT_TRUE(form.NyPlot1().Active());
  QTRY_COMPARE(form.windowTitle(), QString("NyPlot [other.plt]"));
  form.ChoosePlotFile = [] { return QString(); };
  form.FileOpenItem->trigger();
  EXPECT_EQ(form.NyPlot1().GraphName(), "other.plt");
  EXPECT_TRUE(form.NyPlot1().PlotOpen());
}

TEST_F(MainWindowTest, CancelledOpenDialogKeepsThePlot) {
  TMainForm& form = CreateWithOpenPlot();
  form.OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
  AnswerModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  form.FileOpenItem->trigger();
  EXPECT_EQ(form.NyPlot1().GraphName(), "house.plt");
  EXPECT_TRUE(form.NyPlot1().PlotOpen());
}

TEST_F(MainWindowTest, InactiveViewTakesTheFileAndOpensItWhenActivated) {
  TMainForm& form = Create();
  form.OpenPlotFile(QString::fromStdString(PlotFile("later.plt")));
  EXPECT_FALSE(form.NyPlot1().PlotOpen());
  form.Paint->click();
  EXPECT_EQ(form.windowTitle(), "NyPlot [later.plt]");
}

TEST_F(MainWindowTest, AutosizeFitsTheWindowToAnIsotropicDrawing) {
  TMainForm& form = CreateWithOpenPlot();
  form.Autosize = true;
  // Plots twice as wide as high and twice as high as wide in a box of
  // 504 x 267: the box takes the drawing's shape plus its margins.
  const std::string wide = PlotFile("wide.plt", "IN;PU0,0;PD8000,0,8000,4000,0,4000,0,0;");
  form.OpenPlotFile(QString::fromStdString(wide));
  QApplication::processEvents();
  EXPECT_EQ(form.PaintBox1->size(), QSize(504, 256));
  // Opened again, it keeps its size rather than growing by the margins.
  form.OpenPlotFile(QString::fromStdString(wide));
  QApplication::processEvents();
  EXPECT_EQ(form.PaintBox1->size(), QSize(504, 256));
  form.OpenPlotFile(QString::fromStdString(PlotFile("high.plt", "IN;PU0,0;PD4000,0,4000,8000,0,8000,0,0;")));
  QApplication::processEvents();
  EXPECT_EQ(form.PaintBox1->size(), QSize(132, 256));
  EXPECT_FALSE(form.NyPlot1().Zoomed());

  // Anisotropic drawings keep the window as it is.
  form.IsoAniso->click();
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
  QTRY_COMPARE(form.windowTitle(), QString("NyPlot [dropped.plt]"));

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
  form.moTastatur->trigger();
  EXPECT_EQ(caption, "Shortcuts");
  EXPECT_EQ(rows, (QStringList{"Key=Function", "Cursor=Pan", "Alt+Cursor=Rotate", "Insert=Zoom In",
                               "Delete=Zoom Out", "Home=Zoom All", "Enter=Activate/Refresh", "Esc=Deactivate"}));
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
  form.moAbout->trigger();
  EXPECT_EQ(caption, "About");
  EXPECT_TRUE(texts.contains("NYPLOT-HPGL/2-Viewer"));
  EXPECT_TRUE(texts.contains("Sales & Technical Information"));
}

TEST_F(MainWindowTest, HelpOpensAtItsContext) {
  TMainForm& form = Create();
  form.moHelp->trigger();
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

  form.moHelp->trigger();
  EXPECT_TRUE(form.HelpWindow()->isVisible());
  EXPECT_EQ(form.HelpWindow()->windowModality(), Qt::NonModal);
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
  TMainForm& form = Create();
  form.Quit->click();
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace nyplot::testing
