// What the window looks like when it opens.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "app/pan_pad.h"
#include "app/speed_button.h"
#include "app/window_placement.h"
#include "main_window_fixture.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

TEST_F(MainWindowTest, FirstStartTakesTwoThirdsOfTheScreenCentred) {
  TMainForm& form = CreateAsPlaced();
  const QRect screen = form.screen()->availableGeometry();
  EXPECT_EQ(form.size(), QSize(screen.width() * 2 / 3, screen.height() * 2 / 3));
  EXPECT_NEAR(form.frameGeometry().center().x(), screen.center().x(), 2);
  EXPECT_NEAR(form.frameGeometry().center().y(), screen.center().y(), 40);
  // The paint box takes everything above the tool bar.
  const QRect client = form.centralWidget()->rect();
  EXPECT_EQ(Find<QWidget>(form, "PaintBox1")->geometry(), QRect(0, 0, client.width(), client.height() - 32));
  EXPECT_EQ(Find<QFrame>(form, "SpeedBar")->geometry(), QRect(0, client.height() - 32, client.width(), 32));
}

// The first start takes two thirds of the screen, but never less than the
// tool bar needs (a small or magnified screen: sizes are logical pixels),
// and a saved place comes back onto the screen whole.
TEST(WindowPlacementTest, FirstStartAndSavedPlacesStayOnTheScreen) {
  const QRect screen(0, 0, 1200, 900);
  EXPECT_EQ(FirstStartGeometry(screen, QSize(503, 100)), QRect(200, 150, 800, 600));
  EXPECT_EQ(FirstStartGeometry(QRect(0, 0, 700, 500), QSize(503, 100)), QRect(98, 83, 503, 333));
  EXPECT_EQ(FirstStartGeometry(QRect(0, 0, 400, 300), QSize(503, 100)), QRect(0, 50, 400, 200));
  const std::pair<QRect, QRect> places[] = {
      {QRect(100, 80, 600, 400), QRect(100, 80, 600, 400)},     // on the screen: unchanged
      {QRect(0, 0, 1200, 900), QRect(0, 0, 1200, 900)},         // the whole screen
      {QRect(-1, -1, 600, 400), QRect(0, 0, 600, 400)},         // a pixel off
      {QRect(1100, 850, 600, 400), QRect(600, 500, 600, 400)},  // saved on a larger screen
      {QRect(50, 50, 2000, 1500), QRect(0, 0, 1200, 900)},      // larger than the screen
  };
  for (const auto& [saved, fitted] : places)
    EXPECT_EQ(FitOnScreen(saved, screen), fitted) << saved.x() << "," << saved.y();
}

TEST_F(MainWindowTest, TheWindowIsNeverNarrowerThanItsToolBar) {
  TMainForm& form = Create();
  form.resize(200, 300);
  QApplication::processEvents();
  EXPECT_GE(Find<QFrame>(form, "SpeedBar")->width(), Find<TSpeedButton>(form, "Quit")->geometry().right() + 1);
  EXPECT_TRUE(Find<TSpeedButton>(form, "Quit")->isVisible());
}

TEST_F(MainWindowTest, OpensWithItsCaptionAndComponents) {
  TMainForm& form = Create();
  EXPECT_EQ(form.windowTitle(), "NyPlot-HPGL/2-View&Print");
  EXPECT_EQ(form.findChild<QWidget*>("PaintBox1"), Find<QWidget>(form, "PaintBox1"));
  EXPECT_FALSE(form.NyPlot1().Active());
  EXPECT_EQ(form.NyPlot1().MapMode(), mmIsotropic);
  EXPECT_EQ(form.NyPlot1().Display(), &form.PaintBox1Display());
  EXPECT_EQ(form.NyPlot1().Pen1(), clRed);
  EXPECT_EQ(form.NyPort1().PortName(), "LPT1");
  EXPECT_EQ(form.IniFileName(), plots_.Path() + "config/nyplot/NYPLOT.INI");
}

TEST_F(MainWindowTest, ToolBarButtonsSitWhereTheyBelong) {
  struct TButton {
    const char* Name;
    int Left;
    int Width;
    const char* Hint;
  };
  const TButton buttons[] = {
      {"open", 6, 25, "Open"},
      {"Paint", 34, 49, "Activate"},
      {"print", 86, 25, "Print to Scale"},
      {"Plot", 114, 25, "Send to Plotter"},
      {"hardcopy", 142, 25, "Hardcopy"},
      {"Mail", 170, 25, "Send Email with draft (Original or Bmp) attached"},
      {"PSetup", 198, 25, "Printer setup"},
      {"ZoomIn", 250, 25, "Zoom In"},
      {"ZoomOut", 278, 25, "Zoom Out"},
      {"ZoomAll", 306, 25, "Zoom All"},
      {"IsoAniso", 346, 25, "Mappingmode"},
      {"Plotinfo", 386, 25, "Plotinfo"},
      {"SaveAS", 416, 25, "Save as"},
      {"Measure", 444, 25, "Measure"},
      {"Quit", 472, 25, "Exit"},
  };
  TMainForm& form = Create();
  EXPECT_EQ(Find<QFrame>(form, "SpeedBar")->findChildren<TSpeedButton*>().size(), std::size(buttons));
  for (const TButton& expected : buttons) {
    SCOPED_TRACE(expected.Name);
    auto* button = Find<QFrame>(form, "SpeedBar")->findChild<TSpeedButton*>(expected.Name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(expected.Left, 4, expected.Width, 25));
    EXPECT_EQ(button->toolTip(), expected.Hint);
    EXPECT_TRUE(button->isVisible());
  }
  EXPECT_TRUE(Find<TSpeedButton>(form, "Paint")->isCheckable());
  EXPECT_TRUE(Find<TSpeedButton>(form, "IsoAniso")->isCheckable());
  EXPECT_FALSE(Find<TSpeedButton>(form, "open")->isCheckable());
}

TEST_F(MainWindowTest, PanPadIsHiddenWithItsNineButtons) {
  struct TPanButton {
    const char* Name;
    int Left;
    int Top;
    int Tag;
    const char* Hint;
  };
  const TPanButton buttons[] = {
      {"btC", 27, 27, 0, "Pan Reset / Zoom All"},
      {"btUL", 2, 2, 1, "Pan left up"},
      {"btU", 27, 2, 2, "Pan up"},
      {"btUR", 52, 2, 3, "Pan right up"},
      {"btR", 52, 27, 4, "Pan right"},
      {"btDR", 52, 52, 5, "Pan right down"},
      {"btD", 27, 52, 6, "Pan down"},
      {"btDL", 2, 52, 7, "Pan left down"},
      {"btL", 2, 27, 8, "Pan left"},
  };
  TMainForm& form = Create();
  EXPECT_TRUE(Find<TDragPanel>(form, "DragPanel")->isHidden());
  EXPECT_EQ(Find<TDragPanel>(form, "DragPanel")->geometry(), QRect(1, 1, 120, 120));
  EXPECT_EQ(Find<TDragPanel>(form, "DragPanel")->toolTip(), "Drag me");
  EXPECT_EQ(Find<QFrame>(form, "Panpad")->geometry(), QRect(20, 20, 79, 79));
  for (const TPanButton& expected : buttons) {
    SCOPED_TRACE(expected.Name);
    auto* button = Find<QFrame>(form, "Panpad")->findChild<TSpeedButton*>(expected.Name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(expected.Left, expected.Top, 25, 25));
    EXPECT_EQ(button->Tag, expected.Tag);
    EXPECT_EQ(button->toolTip(), expected.Hint);
  }
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndHints) {
  struct TItem {
    const char* Name;
    const char* Caption;
    const char* Hint;
  };
  const TItem items[] = {
      {"FileOpenItem", "&Open…", "Open existing file"},
      {"moSave", "Sa&ve as…", "Save draft as..."},
      {"moCoBmp", "Bitmap", ""},
      {"moCoMeta", "WMF", ""},
      {"moCoEnhanced", "EMF", ""},
      {"moMaBmp", "Bitmap", ""},
      {"moMaMeta", "WMF", ""},
      {"moMaEnhanced", "EMF", ""},
      {"moMaPlot", "Original", ""},
      {"FilePrintItem", "&Print 1:1…", "Print to scale"},
      {"moPlot", "Send to P&lotter…", "Send original file to plotter"},
      {"moHardCopy", "&HardCopy", "Print window contents"},
      {"FilePrintSetupItem", "Printer &Setup…", "Invoke printer setup dialog"},
      {"FileExitItem", "E&xit", "Exit application"},
      {"moActivate", "&Activate\tEnter", "Draw the plot and follow every change"},
      {"moDeactivate", "De&activate\tEsc", "Stop drawing the plot"},
      {"moSettings", "&Options", "Invoke options dialog"},
      {"moZoomIn", "&Zoom In", ""},
      {"moZoomOut", "Zoom &Out", ""},
      {"moZoomAll", "Zoom &All", ""},
      {"morot_0", "    0°", ""},
      {"morot_90", "  90°", ""},
      {"morot_180", "180°", ""},
      {"morot_270", "270°", ""},
      {"moIsotropic", "&Isotropic", "Maintain aspect ratio"},
      {"moAnisotropic", "&Anisotropic", "Size to fit"},
      {"moHelp", "&Help", ""},
      {"moTastatur", "&Keyboard", ""},
      {"moPlotinfo", "&Plot", ""},
      {"moAbout", "&About", ""},
      {"moEnableBtn", "Enabled", ""},
  };
  TMainForm& form = Create();
  for (const TItem& expected : items) {
    SCOPED_TRACE(expected.Name);
    auto* item = form.findChild<QAction*>(expected.Name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QString::fromUtf8(expected.Caption));
    EXPECT_EQ(item->statusTip(), expected.Hint);
  }
  const std::pair<const char*, const char*> menus[] = {
      {"FileMenu", "&File"},      {"moCopy", "&Copy"}, {"moSendMail", "Send &Mail"}, {"Ansicht", "&View"},
      {"mActivate", "&Activate"}, {"mInfo", "&Info"},  {"moRotate", "&Rotation 0°"},
  };
  for (const auto& [name, caption] : menus) {
    auto* menu = form.findChild<QMenu*>(name);
    ASSERT_NE(menu, nullptr) << name;
    EXPECT_EQ(menu->title(), QString::fromUtf8(caption));
  }
  EXPECT_EQ(Find<QAction>(form, "moCoBmp")->shortcut(), QKeySequence("Ctrl+C"));
  EXPECT_TRUE(Find<QAction>(form, "moIsotropic")->isChecked());
  EXPECT_FALSE(Find<QAction>(form, "moAnisotropic")->isChecked());
  EXPECT_TRUE(Find<QAction>(form, "moEnableBtn")->isChecked());
  EXPECT_EQ(form.findChild<QMenuBar*>("MainMenu"), form.menuBar());
  for (const char* separator : {"N1", "N3", "N4"}) {
    auto* item = form.findChild<QAction*>(separator);
    ASSERT_NE(item, nullptr) << separator;
    EXPECT_TRUE(item->isSeparator());
  }
  QStringList bar;
  for (QAction* action : form.menuBar()->actions()) bar << action->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Activate", "&Options", "&View", "&Info"}));
}

TEST_F(MainWindowTest, OpenDialogAsksForPlotFiles) {
  const std::string plot = PlotFile("house.plt");
  TMainForm& form = Create({plot});
  EXPECT_EQ(Find<QFileDialog>(form, "OpenDialog")->windowTitle(), "Select Plotfile");
  const QStringList filters = Find<QFileDialog>(form, "OpenDialog")->nameFilters();
  ASSERT_EQ(filters.size(), 3);
  EXPECT_TRUE(filters[0].startsWith("HPGL-Files (*.HGL *.PLT *.HG *.HPG *.PLO"));
  EXPECT_TRUE(filters[1].startsWith("All plot files ("));
  EXPECT_EQ(filters[2], "All files (*)");
  EXPECT_EQ(Find<QFileDialog>(form, "OpenDialog")->selectedNameFilter(), filters[1]);
  // The dialog shows plot files however their extension is written; a
  // matcher that minds case must find them too.
  const QString patterns = filters[1].section('(', 1).chopped(1);
  QDir folder(QString::fromStdString(plots_.Path()));
  for (const char* name : {"a.hpgl", "b.PCL", "c.prn", "d.HP2", "e.txt"}) PlotFile(name);
  folder.setNameFilters(patterns.split(' '));
  folder.setFilter(QDir::Files | QDir::CaseSensitive);
  EXPECT_EQ(folder.entryList(), (QStringList{"a.hpgl", "b.PCL", "c.prn", "d.HP2", "house.plt"}));
  EXPECT_EQ(Find<QFileDialog>(form, "OpenDialog")->defaultSuffix(), "PLT");
  EXPECT_EQ(Find<QFileDialog>(form, "OpenDialog")->fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(QDir(Find<QFileDialog>(form, "OpenDialog")->directory()).absolutePath() + "/",
            QString::fromStdString(plots_.Path()));
}

}  // namespace
}  // namespace nyplot::testing
