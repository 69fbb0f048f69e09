// The settings dialog on the program's own main window: start, Options
// menu, end and the next start.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include "app/help_window.h"
#include "app/main_form.h"
#include "app/pan_pad.h"
#include "app/settings/ini_file.h"
#include "app/settings/settings_dialog_factory.h"
#include "app/settings/settings_dlg.h"
#include "app/speed_button.h"
#include "scratch_files.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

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
      settings.seZoom->setValue(25);
      settings.cbShowNAV->setChecked(true);
      settings.cbShowTB->setChecked(false);
      settings.cboScale->setCurrentIndex(3);
      settings.cbSaveBtns->setChecked(true);
      settings.cbSavePos->setChecked(true);
      settings.OKBtn->click();
    });
    form.Mail->setVisible(false);
    form.moSettings->trigger();
    EXPECT_EQ(form.ZoomStep, 25);
    EXPECT_FALSE(form.DragPanel->isHidden());
    EXPECT_TRUE(form.SpeedBar->isHidden());
    EXPECT_EQ(form.FilePrintItem->text(), "Print 1:2.5");
    form.move(40, 30);
    form.resize(600, 400);
    dialog.reset();  // the end of the program
  }
  EXPECT_EQ(TIniFile(ini_).ReadInteger("Desktop", "ZoomStep", 0), 25);

  TMainForm form(commandLine_);
  std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
  EXPECT_EQ(form.ZoomStep, 25);
  EXPECT_FALSE(form.DragPanel->isHidden());
  EXPECT_TRUE(form.SpeedBar->isHidden());
  EXPECT_TRUE(form.Mail->isHidden());
  EXPECT_FALSE(form.Quit->isHidden());
  EXPECT_EQ(form.FilePrintItem->text(), "Print 1:2.5");
  EXPECT_EQ(form.width(), 600);
  EXPECT_EQ(form.height(), 400);
  EXPECT_EQ(Dialog(dialog).seZoom->value(), 25);
}

TEST_F(MainFormSettingsTest, CancelKeepsTheWindowAsItWas) {
  TMainForm form(commandLine_);
  std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
  form.SetSettingsDialog(dialog.get());
  TSettingsDlg& settings = Dialog(dialog);
  QTimer::singleShot(0, &settings, [&settings] {
    settings.seZoom->setValue(40);
    settings.CancelBtn->click();
  });
  form.moSettings->trigger();
  EXPECT_EQ(form.ZoomStep, 10);
  EXPECT_EQ(settings.seZoom->value(), 10);
}

TEST_F(MainFormSettingsTest, AnisotropicStartAndBackground) {
  WriteFile(ini_, "[Startup]\nActive=0\nMapMode=0\n[Pen]\nBkGnd=clBlue\n");
  TMainForm form(commandLine_);
  std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
  EXPECT_EQ(form.NyPlot1().MapMode(), mmAnisotropic);
  EXPECT_TRUE(form.IsoAniso->isChecked());
  EXPECT_EQ(form.Color(), clBlue);
  EXPECT_EQ(form.NyPlot1().BackgroundColor(), clBlue);
}

// Help on a page of the dialog shows that page's topic, not a neighbour's.
TEST_F(MainFormSettingsTest, HelpShowsTheTopicOfTheShownPage) {
  TMainForm form(commandLine_);
  std::unique_ptr<QDialog> dialog = CreateSettingsDialog(form);
  TSettingsDlg& settings = Dialog(dialog);
  for (int page = 0; page < settings.Notebook->count(); ++page) {
    const QString tab = settings.Notebook->tabText(page).remove('&');
    SCOPED_TRACE(tab.toStdString());
    settings.Notebook->setCurrentIndex(page);
    settings.HelpBtn->click();
    ASSERT_NE(form.HelpWindow(), nullptr);
    EXPECT_EQ(form.HelpWindow()->windowTitle(), "NyPlot Help - Settings: " + tab);
  }
}

}  // namespace
}  // namespace nyplot
