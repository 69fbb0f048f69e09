#include "app/settings/settings_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "app/settings/color_panel.h"
#include "app/settings/ini_file.h"
#include "app/settings/pen_spin_box.h"
#include "app/settings/qt_system_colors.h"
#include "app/settings/radio_group.h"
#include "fake_settings_target.h"
#include "scratch_files.h"
#include "view/interpreter_binding.h"

namespace nyplot {
namespace {

using testing::ReadFile;
using testing::TFakeSettingsTarget;
using testing::TTempDir;
using testing::WriteFile;

bool Called(const TFakeSettingsTarget& target, const std::string& call) {
  return std::find(target.Calls.begin(), target.Calls.end(), call) != target.Calls.end();
}

class SettingsDlgTest : public ::testing::Test {
 protected:
  SettingsDlgTest() {
    WriteFile(devices_.File("lp0"), "");  // LPT1 is there
  }

  // A dialog created as at program start, on the INI file with `content`
  // (none for an empty optional).
  std::unique_ptr<TSettingsDlg> Create(const std::optional<std::string>& content = std::nullopt) {
    if (content) WriteFile(ini_, *content);
    target_ = std::make_unique<TFakeSettingsTarget>(ini_, devices_.Path());
    auto dialog = std::make_unique<TSettingsDlg>(*target_);
    dialog->ChooseColor = [this](TColor initial) -> std::optional<TColor> {
      chosenFrom_.push_back(initial);
      return answerColor_;
    };
    dialog->FormCreate();
    return dialog;
  }

  // Shows the dialog as the Options menu does, without blocking.
  static void Show(TSettingsDlg& dialog) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  TTempDir dir_;
  TTempDir devices_;
  std::string ini_ = dir_.File("NYPLOT.INI");
  std::unique_ptr<TFakeSettingsTarget> target_;
  std::vector<TColor> chosenFrom_;
  std::optional<TColor> answerColor_ = clBlue;
};

TEST_F(SettingsDlgTest, ControlsCarryTheirNamesAndCaptions) {
  auto dialog = Create();
  EXPECT_EQ(dialog->windowTitle(), "Settings");
  EXPECT_EQ(dialog->size(), QSize(455, 296));
  const QStringList pages = {"&Desktop", "S&tartup", "&Pens", "P&rint", "P&orts", "&About"};
  ASSERT_EQ(dialog->Notebook->count(), pages.size());
  for (int i = 0; i < pages.size(); ++i) EXPECT_EQ(dialog->Notebook->tabText(i), pages[i]);
  const std::vector<std::pair<const char*, const char*>> checkBoxes = {
      {"cbSaveSet", "on E&xit"}, {"cbSavePal", "Pa&lette"}, {"cbSavePos", "Pos&ition"},
      {"cbSaveBtns", "Toolbar &buttons"}, {"cbHints", "&Hints"}, {"cbShowTB", "&Toolbar"},
      {"cbShowNAV", "Navi&gator"}, {"cbAutoStretch", "Auto&matic stretching "}, {"cbGrid", "Pre&view Pageframes"},
      {"cbPanOrder", "<--  =  Pan Right"}, {"cbignoreIP", "optimize &Plotsize"}, {"cbIsoAnIso", "&Isotropic"},
      {"cbAutosize", "&Autosize"}, {"cbActive", "&Active"}, {"cbZoomPen", "&Zoom width"},
      {"cbSetPen", "&Individual width"}, {"CBFont", "size Font"}, {"cbTransparency", "Transparency &ignored"},
      {"cbPagenums", "Page&numbers"}, {"cbBlackPrint", "Print &black"}, {"cbAnSI2OEM", "DOS charset "}};
  for (const auto& [name, caption] : checkBoxes) {
    auto* box = dialog->findChild<QCheckBox*>(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_EQ(box->text(), caption) << name;
  }
  for (const char* name : {"OKBtn", "CancelBtn", "StdBtn", "HelpBtn", "SaveSetBtn", "PlotPalBtn", "IniPalBtn",
                           "AcadPalBtn", "FontBtn", "ScanBtn", "PCLBtn", "KillBtn"})
    EXPECT_NE(dialog->findChild<QPushButton*>(name), nullptr) << name;
  for (const char* name : {"Panel1", "Panel5", "Panel9", "PanelBkGnd"})
    EXPECT_NE(dialog->findChild<TColorPanel*>(name), nullptr) << name;
  EXPECT_EQ(dialog->cboBaud->count(), 13);
  EXPECT_EQ(dialog->cboScale->count(), 19);
  EXPECT_EQ(dialog->cboScale->itemText(18), "10");
  EXPECT_EQ(dialog->KillBtn->toolTip(), "Caution ! Kill/Reload DLL");
  EXPECT_FALSE(dialog->cbTransparency->isVisibleTo(dialog.get()));
  EXPECT_EQ(dialog->seZoom->singleStep(), 5);
  EXPECT_EQ(dialog->SePan->maximum(), 100);
}

TEST_F(SettingsDlgTest, WithoutAFileTheDefaultsAreAppliedAndTheStartUpActionsRun) {
  auto dialog = Create();
  TNyPlot& view = target_->View();
  EXPECT_TRUE(target_->flags.ToolbarVisible);
  EXPECT_TRUE(target_->flags.Hints);
  EXPECT_EQ(target_->flags.ZoomStep, 10);
  EXPECT_EQ(view.WidthCorrection(), 4);
  EXPECT_EQ(view.FillOffset(), 0);
  EXPECT_TRUE(target_->flags.Stretch);
  EXPECT_DOUBLE_EQ(view.FontFactor(), 1.0);
  EXPECT_TRUE(view.BlackPrint());
  EXPECT_DOUBLE_EQ(view.PrintScale(), 1.0);
  EXPECT_EQ(target_->Port().Prefix(), "");
  EXPECT_FALSE(target_->Port().DirecttoPort());
  EXPECT_EQ(view.BackgroundColor(), ResolveColor(clBtnFace));
  EXPECT_EQ(target_->Color, ResolveColor(clBtnFace));
  EXPECT_EQ(target_->PrintItemCaption, "&Print 1:1…");
  EXPECT_EQ(target_->Calls, (std::vector<std::string>{"Rotate 0", "SetWindowPos", "Activate", "FileOpen",
                                                      "ShowWindow"}));
  EXPECT_EQ(dialog->edInifile->text().toStdString(), ini_);
  EXPECT_FALSE(dialog->lWinVer->text().isEmpty());
  EXPECT_EQ(dialog->lbPorts->item(0)->text(), "None");
  EXPECT_EQ(dialog->lbPorts->currentItem()->text(), "LPT1");
}

// An unreadable value is said, and everything else is applied and done.
TEST_F(SettingsDlgTest, AnUnreadableValueIsSaidAndTheRestApplied) {
  auto dialog = Create("[Desktop]\nZoomStep=20\n[Pen]\nBkGnd=blue\n");
  EXPECT_EQ(target_->Calls, (std::vector<std::string>{"Rotate 0", "SetWindowPos", "Activate", "FileOpen",
                                                      "ShowWindow"}));
  EXPECT_EQ(target_->flags.ZoomStep, 20);
  EXPECT_EQ(target_->Problems,
            std::vector<std::string>{"The value of BkGnd in [Pen] of " + ini_ + " cannot be read; its default is used."});
}

TEST_F(SettingsDlgTest, AnErrorInTheStartUpActionsStillShowsTheWindowAndKeepsTheSaveFlag) {
  WriteFile(ini_, "[Desktop]\nSave=1\n");
  TFakeSettingsTarget target(ini_, devices_.Path());
  target.FileOpenFails = true;
  TSettingsDlg dialog(target);
  EXPECT_THROW(dialog.FormCreate(), Exception);
  EXPECT_EQ(target.Calls.back(), "ShowWindow");
  EXPECT_TRUE(dialog.SaveOnExitAtStart());
  EXPECT_FALSE(dialog.edInifile->text().isEmpty());
}

TEST_F(SettingsDlgTest, StartStateAndOrientationReachTheWindow) {
  auto dialog = Create("[Startup]\nMaximize=3\nOrient=1\nMapMode=0\nActive=0\n");
  EXPECT_EQ(target_->Calls, (std::vector<std::string>{"Rotate 1", "CenterOnScreen", "StartAnisotropic", "ShowWindow"}));
}

// The window opens as it was left: in its size, centred, and maximized
// when it was; the position the user asked to keep beats the centre.
TEST_F(SettingsDlgTest, TheWindowOpensInTheSizeAndStateItWasLeftIn) {
  {
    auto dialog = Create("[Desktop]\nLastWidth=800\nLastHeight=600\nLastMaximized=1\n[Startup]\nActive=0\n");
    EXPECT_EQ(target_->Calls,
              (std::vector<std::string>{"Rotate 0", "SetWindowPos", "CenterOnScreen", "Maximize", "ShowWindow"}));
    EXPECT_EQ(target_->pos.Width, 800);
    EXPECT_EQ(target_->pos.Height, 600);
  }
  {
    auto dialog = Create(
        "[Desktop]\nSavePos=1\nTop=20\nLeft=30\nBottom=500\nRight=700\nLastWidth=700\nLastHeight=500\n"
        "[Startup]\nActive=0\n");
    EXPECT_EQ(target_->Calls, (std::vector<std::string>{"Rotate 0", "SetWindowPos", "ShowWindow"}));
    EXPECT_EQ(target_->pos, (TWindowPos{30, 20, 700, 500}));
  }
}

// Nothing is written for a window left as it opened; one resized or
// maximized is kept though saving on exit is off, unless the file denies
// writing.
TEST_F(SettingsDlgTest, TheWindowsSizeAndStateAreKeptWithoutSavingOnExit) {
  {
    auto dialog = Create("[Startup]\nActive=0\n");
    dialog->SaveOnExit();
    EXPECT_EQ(ReadFile(ini_), "[Startup]\nActive=0\n");
    target_->pos.Width = 900;
    target_->Maximized = true;
    dialog->SaveOnExit();
    const TIniFile ini(ini_);
    EXPECT_EQ(ini.ReadValue("Desktop", "LastWidth"), "900");
    EXPECT_EQ(ini.ReadValue("Desktop", "LastMaximized"), "1");
    EXPECT_EQ(ini.ReadValue("Desktop", "Save"), std::nullopt);
  }
  {
    auto dialog = Create("[Startup]\nActive=0\nDenyWrite=1\n");
    target_->pos.Width = 910;
    dialog->SaveOnExit();
    EXPECT_EQ(ReadFile(ini_), "[Startup]\nActive=0\nDenyWrite=1\n");
  }
}

// "None" and "File" without a file leave nothing to send to, rather than
// the port of before or the printer; Browse fills in the file.
TEST_F(SettingsDlgTest, NoPortAndNoFileLeaveNothingToSendTo) {
  auto dialog = Create("[Startup]\nActive=0\n[Port]\nPort=None\n");
  EXPECT_EQ(target_->Port().PortName(), "");
  EXPECT_FALSE(target_->Port().DirecttoPort());

  dialog->rgSendto->SetItemIndex(stFile);
  dialog->Destination->clear();
  dialog->OKBtnClick();
  EXPECT_FALSE(target_->Port().DirecttoPort());
  EXPECT_EQ(target_->Port().PortName(), "");

  QString shown;
  dialog->ChooseDestination = [&shown](const QString& current) {
    shown = current;
    return std::optional<QString>("/tmp/plotter.out");
  };
  EXPECT_TRUE(dialog->BrowseBtn->isEnabled());
  dialog->BrowseBtn->click();
  EXPECT_EQ(dialog->Destination->text(), "/tmp/plotter.out");
  dialog->OKBtnClick();
  EXPECT_TRUE(target_->Port().DirecttoPort());
  EXPECT_EQ(target_->Port().Destination(), "/tmp/plotter.out");
  dialog->ChooseDestination = [](const QString&) { return std::optional<QString>(); };
  dialog->BrowseBtn->click();
  EXPECT_EQ(dialog->Destination->text(), "/tmp/plotter.out") << "a cancelled dialog changed the file";
}

TEST_F(SettingsDlgTest, DenyWriteLocksSavingOnExitButItStillSaves) {
  auto dialog = Create("[Desktop]\nSave=1\nZoomStep=15\n[Startup]\nDenyWrite=1\n");
  EXPECT_TRUE(dialog->cbSaveSet->isChecked());
  EXPECT_FALSE(dialog->cbSaveSet->isEnabled());
  EXPECT_FALSE(dialog->SaveSetBtn->isEnabled());
  dialog->seZoom->setValue(35);
  dialog->SaveOnExit();
  EXPECT_EQ(TIniFile(ini_).ReadInteger("Desktop", "ZoomStep", 0), 35);
}

TEST_F(SettingsDlgTest, TurningSavingOffSticks) {
  auto dialog = Create("[Desktop]\nSave=1\nZoomStep=15\n");
  ASSERT_TRUE(dialog->SaveOnExitAtStart());
  dialog->cbSaveSet->setChecked(false);
  dialog->seZoom->setValue(35);
  dialog->SaveOnExit();
  const TIniFile ini(ini_);
  EXPECT_EQ(ini.ReadInteger("Desktop", "Save", 1), 0);
  EXPECT_EQ(ini.ReadInteger("Desktop", "ZoomStep", 0), 15);
}

TEST_F(SettingsDlgTest, WidthBoxRecoversFromWhatIsTyped) {
  auto dialog = Create();
  dialog->cbSetPen->setChecked(true);
  dialog->slwidth->setValue(25);
  ASSERT_EQ(dialog->edwidth->text(), "0.25");
  const std::vector<std::tuple<QString, int, QString>> cases = {
      {"abc", 25, "0.25"}, {"3", 255, "2.55"}, {"0.004", 1, "0.01"}, {"1.5", 150, "1.5"}};
  for (const auto& [typed, position, shown] : cases) {
    dialog->edwidth->setText(typed);
    EXPECT_EQ(dialog->slwidth->value(), position) << typed.toStdString();
    EXPECT_EQ(dialog->edwidth->text(), shown) << typed.toStdString();
  }
  EXPECT_EQ(dialog->Palette().Widths[9], 150);
}

TEST_F(SettingsDlgTest, WidthCorrectionBoxRecoversFromWhatIsTyped) {
  auto dialog = Create();
  dialog->edwidthcorrect->setText("45");
  EXPECT_EQ(dialog->slwidthcorrect->value(), 30);
  EXPECT_EQ(dialog->edwidthcorrect->text(), "30");
  dialog->edwidthcorrect->setText("x");
  EXPECT_EQ(dialog->edwidthcorrect->text(), "30");
  dialog->edwidthcorrect->setText("7");
  EXPECT_EQ(dialog->slwidthcorrect->value(), 7);
}

TEST_F(SettingsDlgTest, PenSelectorLeftAt300Becomes255) {
  auto dialog = Create();
  Show(*dialog);
  dialog->Notebook->setCurrentIndex(spPens);
  dialog->sePencol->setFocus();
  dialog->sePencol->selectAll();
  QTest::keyClicks(dialog->sePencol, "300");
  dialog->Panels[0]->setFocus();
  EXPECT_EQ(dialog->sePencol->value(), 255);
}

TEST_F(SettingsDlgTest, DigitsOpenTheColourDialogUnlessTypedIntoABox) {
  auto dialog = Create();
  Show(*dialog);
  dialog->Notebook->setCurrentIndex(spPens);
  dialog->cbSetPen->setChecked(true);
  dialog->edwidth->setFocus();
  ASSERT_TRUE(dialog->edwidth->hasFocus());
  QTest::keyClick(dialog->edwidth, Qt::Key_2);
  EXPECT_TRUE(chosenFrom_.empty());
  // Keys go where the focus is, as the window system sends them.
  QWidget* const toFocus = nullptr;
  QTest::keyClick(toFocus, Qt::Key_2, Qt::AltModifier);
  ASSERT_EQ(chosenFrom_.size(), 1u);
  EXPECT_EQ(dialog->Panels[1]->Color(), clBlue);
  dialog->OKBtn->setFocus();
  QTest::keyClick(dialog->OKBtn, Qt::Key_G);
  EXPECT_EQ(chosenFrom_.size(), 2u);
  EXPECT_EQ(dialog->PanelBkGnd->Color(), clBlue);
  dialog->Notebook->setCurrentIndex(spDesktop);
  dialog->OKBtn->setFocus();
  QTest::keyClick(dialog->OKBtn, Qt::Key_3);
  EXPECT_EQ(chosenFrom_.size(), 2u);
}

TEST_F(SettingsDlgTest, APenOfWidth0KeepsItThroughTheDialog) {
  auto dialog = Create();
  target_->View().SetPenWidth(9, 0);
  Show(*dialog);
  dialog->OKBtn->click();
  EXPECT_EQ(target_->View().PenWidth(9), 0);
}

TEST_F(SettingsDlgTest, TheChosenFontBecomesTheLabelFontOnOk) {
  auto dialog = Create();
  QFont chosen("Courier");
  chosen.setPointSize(20);
  dialog->ChooseFont = [&chosen](const QFont&) { return std::optional<QFont>(chosen); };
  dialog->FontBtn->click();
  EXPECT_NE(target_->font, chosen);
  dialog->OKBtnClick();
  EXPECT_EQ(target_->font, chosen);
  dialog->ChooseFont = [](const QFont&) { return std::optional<QFont>(); };
  dialog->FontBtn->click();
  EXPECT_EQ(dialog->PrintFont(), chosen);
}

TEST_F(SettingsDlgTest, ACancelledColourDialogChangesNothing) {
  auto dialog = Create();
  answerColor_ = std::nullopt;
  const TColor before = dialog->Panels[0]->Color();
  dialog->PanelDblClick(dialog->Panels[0]);
  EXPECT_EQ(dialog->Panels[0]->Color(), before);
}

TEST_F(SettingsDlgTest, ChoosingPortMovesTheFocusOnlyWhileShowing) {
  auto dialog = Create("[Port]\nDirect=0\n");
  EXPECT_EQ(dialog->rgSendto->ItemIndex(), stPort);
  EXPECT_FALSE(dialog->lbPorts->hasFocus());
  Show(*dialog);
  dialog->Notebook->setCurrentIndex(spPorts);
  dialog->rgSendto->Button(stFile)->click();
  EXPECT_TRUE(dialog->Destination->hasFocus());
  EXPECT_TRUE(dialog->Destination->isEnabled());
  EXPECT_FALSE(dialog->lbPorts->isEnabled());
  dialog->rgSendto->Button(stPort)->click();
  EXPECT_TRUE(dialog->lbPorts->hasFocus());
  EXPECT_FALSE(dialog->Destination->isEnabled());
}

TEST_F(SettingsDlgTest, OkHandsThePortSettingsToThePortComponent) {
  auto dialog = Create();
  dialog->edPraefix->setText("A[66]C");
  dialog->PCLBtn->click();
  EXPECT_EQ(dialog->edPraefix->text(), "[27]%E[27]%0B");
  dialog->rgSendto->SetItemIndex(stFile);
  dialog->Destination->setText(QString::fromStdString(dir_.File("out.plt")));
  dialog->cboBaud->setCurrentIndex(8);
  dialog->cboFlow->setCurrentIndex(2);
  dialog->OKBtnClick();
  TNyPort& port = target_->Port();
  EXPECT_EQ(port.Prefix(), "\x1b%E\x1b%0B");
  EXPECT_EQ(port.Suffix(), "\x1b%E\x0c");
  EXPECT_TRUE(port.DirecttoPort());
  EXPECT_EQ(port.Destination(), dir_.File("out.plt"));
  EXPECT_EQ(port.BaudRate(), TBaudRate::br19200);
  EXPECT_EQ(port.FlowControl(), TFlowControl::fcXONXOFF);
  dialog->rgSendto->SetItemIndex(stPrinter);
  dialog->OKBtnClick();
  EXPECT_EQ(port.Destination(), "");
}

// On by default; a saved 0 or the check box turns it off, Standard on again.
TEST_F(SettingsDlgTest, KeepingPensVisibleReachesTheView) {
  auto dialog = Create();
  EXPECT_TRUE(dialog->cbPenContrast->isChecked());
  EXPECT_TRUE(target_->View().KeepPensVisible());
  dialog->cbPenContrast->setChecked(false);
  dialog->OKBtnClick();
  EXPECT_FALSE(target_->View().KeepPensVisible());
  dialog->Notebook->setCurrentIndex(spPens);
  dialog->StdBtnClick();
  EXPECT_TRUE(dialog->cbPenContrast->isChecked());
  dialog.reset();
  dialog = Create("[Pen]\nKeepVisible=0\n");
  EXPECT_FALSE(target_->View().KeepPensVisible());
}

TEST_F(SettingsDlgTest, ShrinkIndex3PrintsAt2Point5) {
  auto dialog = Create();
  dialog->cboScale->setCurrentIndex(3);
  dialog->OKBtnClick();
  EXPECT_EQ(target_->PrintItemCaption, "&Print 1:2.5…");
  EXPECT_DOUBLE_EQ(target_->View().PrintScale(), 2.5);
  // The screen keeps its own zoom.
  EXPECT_DOUBLE_EQ(target_->View().Zoom(), 1.0);
  Show(*dialog);
  EXPECT_EQ(dialog->cboScale->currentIndex(), 3);
}

TEST_F(SettingsDlgTest, StandardOnThePensPageChangesTheViewAtOnceEvenWhenCancelled) {
  auto dialog = Create();
  TNyPlot& view = target_->View();
  view.SetPenColor(1, 0x00123456);
  Show(*dialog);
  dialog->Notebook->setCurrentIndex(spPens);
  EXPECT_EQ(dialog->Panels[0]->Color(), 0x00123456u);
  dialog->StdBtn->click();
  TNyPlot reference;
  reference.SetSystemPalette();
  EXPECT_EQ(view.PenColor(1), reference.PenColor(1));
  EXPECT_EQ(dialog->Panels[0]->Color(), reference.PenColor(1));
  dialog->CancelBtn->click();
  EXPECT_EQ(view.PenColor(1), reference.PenColor(1));
}

TEST_F(SettingsDlgTest, CancelPutsTheControlsBackFromTheSnapshot) {
  auto dialog = Create();
  Show(*dialog);
  const std::string snapshot = dialog->SnapshotIniFile();
  ASSERT_FALSE(snapshot.empty());
  EXPECT_EQ(std::filesystem::path(snapshot).filename().string().rfind("INI", 0), 0u);
  EXPECT_TRUE(std::filesystem::exists(snapshot));
  dialog->seZoom->setValue(40);
  dialog->edSuffix->setText("[12]");
  dialog->cboScale->setCurrentIndex(5);
  dialog->CancelBtn->click();
  EXPECT_EQ(dialog->seZoom->value(), 10);
  EXPECT_EQ(dialog->edSuffix->text(), "");
  EXPECT_EQ(dialog->cboScale->currentIndex(), 0);
  EXPECT_FALSE(std::filesystem::exists(snapshot));
  EXPECT_EQ(target_->flags.ZoomStep, 10);
}

TEST_F(SettingsDlgTest, StandardResetsOnlyTheCurrentPage) {
  auto dialog = Create();
  dialog->seZoom->setValue(40);
  dialog->cbSaveBtns->setChecked(true);
  dialog->slDither->setValue(200);
  dialog->cbVertAl->setCurrentIndex(2);
  dialog->cbAutoStretch->setChecked(false);
  dialog->Notebook->setCurrentIndex(spDesktop);
  dialog->StdBtnClick();
  EXPECT_EQ(dialog->seZoom->value(), 10);
  EXPECT_TRUE(dialog->cbAutoStretch->isChecked());
  EXPECT_TRUE(dialog->cbSaveBtns->isChecked());
  EXPECT_EQ(dialog->slDither->value(), 200);
  dialog->Notebook->setCurrentIndex(spPrint);
  dialog->StdBtnClick();
  EXPECT_EQ(dialog->slDither->value(), 100);
  EXPECT_EQ(dialog->cbVertAl->currentIndex(), 2);
  dialog->edPraefix->setText("x");
  dialog->Notebook->setCurrentIndex(spPorts);
  dialog->StdBtnClick();
  EXPECT_EQ(dialog->edPraefix->text(), "");
  EXPECT_EQ(dialog->rgSendto->ItemIndex(), stPort);
  EXPECT_EQ(dialog->lbPorts->currentRow(), 0);
}

TEST_F(SettingsDlgTest, HelpShowsThePagesTopic) {
  auto dialog = Create();
  for (int page = 0; page < 6; ++page) {
    dialog->Notebook->setCurrentIndex(page);
    dialog->HelpBtn->click();
  }
  EXPECT_EQ(target_->HelpContexts, (std::vector<int>{140, 150, 160, 170, 180, 190}));
}

TEST_F(SettingsDlgTest, PaletteButtons) {
  WriteFile(ini_, "[Pen]\n1=clYellow\n9=$00010203\nW9=40\n");
  auto dialog = Create();
  dialog->AcadPalBtn->click();
  TNyPlot acad;
  acad.SetAcadPalette();
  EXPECT_EQ(dialog->Panels[0]->Color(), acad.PenColor(1));
  dialog->IniPalBtn->click();
  EXPECT_EQ(dialog->Panels[0]->Color(), clYellow);
  EXPECT_EQ(dialog->Panels[8]->Color(), 0x00010203u);
  EXPECT_EQ(dialog->Palette().Widths[9], 40);
}

TEST_F(SettingsDlgTest, KillDllWithNoPlotOpenReloadsTheLibrary) {
  if (!std::filesystem::exists(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
                               kInterpreterLibrary))
    GTEST_SKIP() << "the interpreter library is not built beside the tests";
  auto dialog = Create();
  ASSERT_TRUE(EnsureInterpreter());
  dialog->KillBtn->click();
  EXPECT_TRUE(InterpreterLoaded());
  Show(*dialog);
  EXPECT_EQ(dialog->DLLVersion->text(), "Rev.32.07e");
  EXPECT_EQ(dialog->Version->text(), "Rev.32.07e");
}

TEST_F(SettingsDlgTest, SettingsSurviveTheEndAndTheNextStart) {
  {
    auto dialog = Create("[Desktop]\nSave=1\n");
    Show(*dialog);
    dialog->seZoom->setValue(25);
    dialog->cbShowNAV->setChecked(true);
    dialog->cbIsoAnIso->setChecked(false);
    dialog->cbSavePal->setChecked(true);
    dialog->Notebook->setCurrentIndex(spPens);
    dialog->PanelDblClick(dialog->Panels[2]);  // pen 3 blue
    dialog->edwidthcorrect->setText("12");
    dialog->cboScale->setCurrentIndex(4);
    dialog->edPraefix->setText("[27]E");
    dialog->rgSendto->SetItemIndex(stFile);
    dialog->Destination->setText("/tmp/x.plt");
    dialog->cboParity->setCurrentIndex(2);
    dialog->OKBtn->click();
    ASSERT_FALSE(dialog->isVisible());
    dialog->SaveOnExit();
  }
  auto dialog = Create();
  EXPECT_EQ(dialog->seZoom->value(), 25);
  EXPECT_EQ(target_->flags.ZoomStep, 25);
  EXPECT_TRUE(target_->flags.PanPadVisible);
  EXPECT_FALSE(dialog->cbIsoAnIso->isChecked());
  EXPECT_TRUE(Called(*target_, "StartAnisotropic"));
  EXPECT_EQ(target_->View().PenColor(3), clBlue);
  EXPECT_EQ(target_->View().WidthCorrection(), 12);
  EXPECT_EQ(target_->PrintItemCaption, "&Print 1:3…");
  EXPECT_EQ(target_->Port().Prefix(), "\x1b" "E");
  EXPECT_EQ(target_->Port().Destination(), "/tmp/x.plt");
  EXPECT_EQ(target_->Port().ParityBits(), TParityBits::pbEven);
  EXPECT_EQ(dialog->rgSendto->ItemIndex(), stFile);
}

}  // namespace
}  // namespace nyplot
