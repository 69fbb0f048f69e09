// The settings dialog on the program's own main window: start, Options
// menu, end and the next start.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/help_window.h"
#include "app/main_form.h"
#include "app/pan_pad.h"
#include "app/settings/color_panel.h"
#include "app/settings/ini_file.h"
#include "app/settings/settings_dlg.h"
#include "app/settings_dialog_factory.h"
#include "app/speed_button.h"
#include "child_widgets.h"
#include "platform/testing/recording_services.h"
#include "qt_waits.h"
#include "scratch_files.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

using testing::Find;
using testing::TTempDir;
using testing::WriteFile;

class MainFormSettingsTest : public ::testing::Test {
 protected:
  MainFormSettingsTest() {
    // No open dialog at start: the view is not activated.
    WriteFile(ini_, "[Desktop]\nSave=1\n[Startup]\nActive=0\n");
    commandLine_.DefaultIniFile = ini_;
  }

  TTempDir dir_;
  std::string ini_ = dir_.File("NYPLOT.INI");
  TCommandLine commandLine_;
};

TSettingsDlg& Dialog(const std::unique_ptr<QDialog>& dialog) { return static_cast<TSettingsDlg&>(*dialog); }

TEST_F(MainFormSettingsTest, SettingsSurviveTheEndOfTheProgramAndTheNextStart) {
  {
    TMainForm form(commandLine_);
    std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
    form.SetSettingsDialog(dialog.get());
    ASSERT_TRUE(form.isVisible());
    TSettingsDlg& settings = Dialog(dialog);
    // The Options menu shows the dialog modally; the user changes settings and
    // presses OK.
    QTimer::singleShot(0, &settings, [&settings] {
      Find<QSpinBox>(settings, "seZoom")->setValue(25);
      Find<QCheckBox>(settings, "cbShowNAV")->setChecked(true);
      Find<QCheckBox>(settings, "cbShowTB")->setChecked(false);
      Find<QComboBox>(settings, "cboScale")->setCurrentIndex(3);
      Find<QCheckBox>(settings, "cbSaveBtns")->setChecked(true);
      Find<QCheckBox>(settings, "cbSavePos")->setChecked(true);
      Find<QCheckBox>(settings, "cbPageWindows")->setChecked(true);
      Find<QPushButton>(settings, "OKBtn")->click();
    });
    Find<TSpeedButton>(form, "Mail")->setVisible(false);
    Find<QAction>(form, "moSettings")->trigger();
    EXPECT_EQ(form.WindowSettings().ZoomStep, 25);
    EXPECT_FALSE(Find<TDragPanel>(form, "DragPanel")->isHidden());
    EXPECT_TRUE(Find<QFrame>(form, "SpeedBar")->isHidden());
    EXPECT_EQ(Find<QAction>(form, "FilePrintItem")->text(), "&Print 1:2.5…");
    // Later pages go to windows of their own.
    EXPECT_FALSE(form.NyPlot1().CountPlotPages());
    form.move(40, 30);
    form.resize(600, 400);
    dialog.reset();  // the end of the program
  }
  EXPECT_EQ(TIniFile(ini_).ReadInteger("Desktop", "ZoomStep", 0), 25);

  TMainForm form(commandLine_);
  std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
  EXPECT_EQ(form.WindowSettings().ZoomStep, 25);
  EXPECT_FALSE(Find<TDragPanel>(form, "DragPanel")->isHidden());
  EXPECT_TRUE(Find<QFrame>(form, "SpeedBar")->isHidden());
  EXPECT_TRUE(Find<TSpeedButton>(form, "Mail")->isHidden());
  EXPECT_FALSE(Find<TSpeedButton>(form, "Quit")->isHidden());
  EXPECT_EQ(Find<QAction>(form, "FilePrintItem")->text(), "&Print 1:2.5…");
  EXPECT_EQ(form.width(), 600);
  EXPECT_EQ(form.height(), 400);
  EXPECT_EQ(Find<QSpinBox>(Dialog(dialog), "seZoom")->value(), 25);
  EXPECT_FALSE(form.NyPlot1().CountPlotPages());
}

TEST_F(MainFormSettingsTest, CancelKeepsTheWindowAsItWas) {
  TMainForm form(commandLine_);
  std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
  form.SetSettingsDialog(dialog.get());
  TSettingsDlg& settings = Dialog(dialog);
  QTimer::singleShot(0, &settings, [&settings] {
    Find<QSpinBox>(settings, "seZoom")->setValue(40);
    Find<QPushButton>(settings, "CancelBtn")->click();
  });
  Find<QAction>(form, "moSettings")->trigger();
  EXPECT_EQ(form.WindowSettings().ZoomStep, 10);
  EXPECT_EQ(Find<QSpinBox>(settings, "seZoom")->value(), 10);
}

TEST_F(MainFormSettingsTest, AnisotropicStartAndBackground) {
  WriteFile(ini_, "[Startup]\nActive=0\nMapMode=0\n[Pen]\nBkGnd=clBlue\n");
  TMainForm form(commandLine_);
  std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
  EXPECT_EQ(form.NyPlot1().MapMode(), mmAnisotropic);
  EXPECT_TRUE(Find<TSpeedButton>(form, "IsoAniso")->isChecked());
  EXPECT_EQ(form.WindowSettings().Background, clBlue);
  EXPECT_EQ(form.NyPlot1().BackgroundColor(), clBlue);
}

// A palette saved on exit is the one the next start draws with and shows
// on the Pens page, though opening the plot puts the fixed palette back.
TEST_F(MainFormSettingsTest, SavedPaletteIsDrawnAfterARestart) {
  const std::string plot = dir_.File("teal.plt");
  WriteFile(plot, "IN;SP4;PU0,0;PD8000,0,8000,6000,0,6000,0,0;");
  WriteFile(ini_, "[Desktop]\nSave=1\nSavePal=1\n[Startup]\nActive=1\n[Pen]\n4=$00A0A000\n");
  commandLine_.Arguments = {plot};
  commandLine_.PlotArgument = 1;
  TMainForm form(commandLine_);
  std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_EVENTUALLY(form.NyPlot1().PlotOpen());
  EXPECT_EQ(form.NyPlot1().PenColor(4), TColor(0x00A0A000));
  const QImage drawing = Find<QWidget>(form, "PaintBox1")->grab().toImage();
  int teal = 0;
  for (int y = 0; y < drawing.height(); ++y)
    for (int x = 0; x < drawing.width(); ++x) teal += drawing.pixelColor(x, y) == QColor(0, 0xA0, 0xA0);
  EXPECT_GT(teal, 100) << "the frame is not drawn in the saved colour";

  TSettingsDlg& settings = Dialog(dialog);
  QTimer::singleShot(0, &settings, [&settings] { Find<QPushButton>(settings, "CancelBtn")->click(); });
  form.SetSettingsDialog(dialog.get());
  Find<QAction>(form, "moSettings")->trigger();
  EXPECT_EQ(Find<TColorPanel>(settings, "Panel4")->Color(), TColor(0x00A0A000));
}

// One bad value in the file: the rest of the settings, the plot and the
// start-up actions are there all the same, the status bar names the key,
// and the end of the program leaves the keys it did not change as they
// were.
TEST_F(MainFormSettingsTest, OneBadValueCostsNothingElse) {
  const std::string plot = dir_.File("house.plt");
  WriteFile(plot, "IN;SP1;PU0,0;PD8000,0,8000,6000,0,6000,0,0;");
  WriteFile(ini_,
            "[Desktop]\nSave=1\n[Startup]\nActive=1\n[Pen]\nBkGnd=ZZZZ\n[Print]\nDither=222\nFontSize=55\n"
            "[Port]\nDest=/dev/mine\n");
  commandLine_.Arguments = {plot};
  commandLine_.PlotArgument = 1;
  {
    TMainForm form(commandLine_);
    std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
    ASSERT_EVENTUALLY(form.NyPlot1().PlotOpen());
    EXPECT_EQ(form.NyPlot1().FillOffset(), 122);
    EXPECT_EQ(form.StatusText(), QString::fromStdString("The value of BkGnd in [Pen] of " + ini_ +
                                                        " cannot be read; its default is used."));
    dialog.reset();  // the end of the program
  }
  const TIniFile ini(ini_);
  EXPECT_EQ(ini.ReadValue("Pen", "BkGnd"), "ZZZZ");
  EXPECT_EQ(ini.ReadValue("Print", "Dither"), "222");
  EXPECT_EQ(ini.ReadValue("Print", "FontSize"), "55");
  EXPECT_EQ(ini.ReadValue("Port", "Dest"), "/dev/mine");
}

// Without any save option on, a maximized window opens maximized at the
// next start, and goes back to the size it had before, on the screen.
TEST_F(MainFormSettingsTest, AMaximizedWindowOpensMaximizedAndKeepsItsNormalSize) {
  WriteFile(ini_, "[Startup]\nActive=0\n");
  QSize normal;
  {
    TMainForm form(commandLine_);
    std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.resize(640, 420);
    QApplication::processEvents();
    normal = form.size();
    form.showMaximized();
    ASSERT_EVENTUALLY(form.isMaximized());
    dialog.reset();  // the end of the program
  }
  TMainForm form(commandLine_);
  std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
  ASSERT_EVENTUALLY(form.isMaximized());
  EXPECT_EQ(form.NormalPlace().size(), normal);
  form.showNormal();
  ASSERT_EVENTUALLY(!form.isMaximized());
  EXPECT_EQ(form.size(), normal);
  EXPECT_TRUE(form.screen()->availableGeometry().contains(form.geometry())) << "the window is off the screen";
}

// On a first start nothing says where Send to Plotter sends: it opens the
// settings at their Ports page rather than failing on a port nobody chose.
TEST_F(MainFormSettingsTest, SendToPlotterWithNothingSetUpOpensThePortsPage) {
  TScopedRecordingServices services;
  const std::string plot = dir_.File("house.plt");
  WriteFile(plot, "IN;SP1;PU0,0;PD8000,0,8000,6000,0,6000,0,0;");
  commandLine_.Arguments = {plot};
  commandLine_.PlotArgument = 1;
  TMainForm form(commandLine_);
  std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
  form.SetSettingsDialog(dialog.get());
  TSettingsDlg& settings = Dialog(dialog);
  int page = -1;
  QTimer::singleShot(0, &settings, [&settings, &page] {
    page = Find<QTabWidget>(settings, "Notebook")->currentIndex();
    Find<QPushButton>(settings, "CancelBtn")->click();
  });
  Find<TSpeedButton>(form, "Plot")->click();
  EXPECT_EQ(page, spPorts);
  EXPECT_TRUE(services.messages.empty()) << services.messages.front().text;
}

// Help on a page of the dialog shows that page's topic, not a neighbour's.
TEST_F(MainFormSettingsTest, HelpShowsTheTopicOfTheShownPage) {
  TMainForm form(commandLine_);
  std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
  TSettingsDlg& settings = Dialog(dialog);
  for (int page = 0; page < Find<QTabWidget>(settings, "Notebook")->count(); ++page) {
    const QString tab = Find<QTabWidget>(settings, "Notebook")->tabText(page).remove('&');
    SCOPED_TRACE(tab.toStdString());
    Find<QTabWidget>(settings, "Notebook")->setCurrentIndex(page);
    Find<QPushButton>(settings, "HelpBtn")->click();
    ASSERT_NE(form.HelpWindow(), nullptr);
    EXPECT_EQ(form.HelpWindow()->windowTitle(), "NyPlot Help - Settings: " + tab);
  }
}

}  // namespace
}  // namespace nyplot
