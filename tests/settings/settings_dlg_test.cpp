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
#include "child_widgets.h"
#include "fake_settings_target.h"
#include "scratch_files.h"
#include "view/interpreter_binding.h"

namespace nyplot {
namespace {

using testing::Find;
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
    dialog->Hooks().ChooseColor = [this](TColor initial) -> std::optional<TColor> {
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
  ASSERT_EQ(Find<QTabWidget>(*dialog, "Notebook")->count(), pages.size());
  for (int i = 0; i < pages.size(); ++i) EXPECT_EQ(Find<QTabWidget>(*dialog, "Notebook")->tabText(i), pages[i]);
  const std::vector<std::pair<const char*, const char*>> checkBoxes = {{"cbSaveSet", "on E&xit"},
                                                                       {"cbSavePal", "Pa&lette"},
                                                                       {"cbSavePos", "Pos&ition"},
                                                                       {"cbSaveBtns", "Toolbar &buttons"},
                                                                       {"cbHints", "&Hints"},
                                                                       {"cbShowTB", "&Toolbar"},
                                                                       {"cbShowNAV", "Navi&gator"},
                                                                       {"cbAutoStretch", "Auto&matic stretching "},
                                                                       {"cbGrid", "Pre&view Pageframes"},
                                                                       {"cbPanOrder", "<--  =  Pan Right"},
                                                                       {"cbignoreIP", "optimize &Plotsize"},
                                                                       {"cbPageWindows", "Open further pages in new windows"},
                                                                       {"cbIsoAnIso", "&Isotropic"},
                                                                       {"cbAutosize", "&Autosize"},
                                                                       {"cbActive", "&Active"},
                                                                       {"cbZoomPen", "&Zoom width"},
                                                                       {"cbSetPen", "&Individual width"},
                                                                       {"CBFont", "size Font"},
                                                                       {"cbTransparency", "Transparency &ignored"},
                                                                       {"cbPagenums", "Page&numbers"},
                                                                       {"cbBlackPrint", "Print &black"},
                                                                       {"cbAnSI2OEM", "DOS charset "},
                                                                       {"cbTrueWidths", "Tr&ue line widths"},
                                                                       {"cbStrokeFont", "Plotter &font"}};
  for (const auto& [name, caption] : checkBoxes) {
    auto* box = dialog->findChild<QCheckBox*>(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_EQ(box->text(), caption) << name;
  }
  for (const char* name : {"OKBtn", "CancelBtn", "StdBtn", "HelpBtn", "SaveSetBtn", "PlotPalBtn", "IniPalBtn",
                           "AcadPalBtn", "Hpgl2PalBtn", "FontBtn", "ScanBtn", "PCLBtn", "KillBtn"})
    EXPECT_NE(dialog->findChild<QPushButton*>(name), nullptr) << name;
  for (const char* name : {"Panel1", "Panel5", "Panel9", "PanelBkGnd"})
    EXPECT_NE(dialog->findChild<TColorPanel*>(name), nullptr) << name;
  EXPECT_EQ(Find<QComboBox>(*dialog, "cboBaud")->count(), 13);
  EXPECT_EQ(Find<QComboBox>(*dialog, "cboScale")->count(), 19);
  EXPECT_EQ(Find<QComboBox>(*dialog, "cboScale")->itemText(18), "10");
  EXPECT_EQ(Find<QPushButton>(*dialog, "KillBtn")->toolTip(), "Caution ! Kill/Reload DLL");
  EXPECT_FALSE(Find<QCheckBox>(*dialog, "cbTransparency")->isVisibleTo(dialog.get()));
  EXPECT_EQ(Find<QSpinBox>(*dialog, "seZoom")->singleStep(), 5);
  EXPECT_EQ(Find<QSpinBox>(*dialog, "SePan")->maximum(), 100);
}

TEST_F(SettingsDlgTest, WithoutAFileTheDefaultsAreAppliedAndTheStartUpActionsRun) {
  auto dialog = Create();
  TNyPlot& view = target_->View();
  EXPECT_TRUE(target_->window.ToolbarVisible);
  EXPECT_TRUE(target_->window.Hints);
  EXPECT_EQ(target_->window.ZoomStep, 10);
  EXPECT_EQ(view.WidthCorrection(), 4);
  EXPECT_EQ(view.FillOffset(), 0);
  EXPECT_TRUE(target_->window.Stretch);
  EXPECT_DOUBLE_EQ(view.FontFactor(), 1.0);
  EXPECT_TRUE(view.BlackPrint());
  EXPECT_DOUBLE_EQ(view.PrintScale(), 1.0);
  EXPECT_EQ(target_->Port().Prefix(), "");
  EXPECT_FALSE(target_->Port().DirecttoPort());
  EXPECT_EQ(view.BackgroundColor(), clWhite);
  EXPECT_EQ(target_->window.Background, clWhite);
  EXPECT_TRUE(view.TrueWidths());
  EXPECT_TRUE(view.StrokeFont());
  EXPECT_EQ(target_->Calls,
            (std::vector<std::string>{"Rotate 0", "SetWindowPos", "Activate", "FileOpen", "ShowWindow"}));
  EXPECT_EQ(Find<QLineEdit>(*dialog, "edInifile")->text().toStdString(), ini_);
  EXPECT_FALSE(Find<QLabel>(*dialog, "lWinVer")->text().isEmpty());
  EXPECT_EQ(Find<QListWidget>(*dialog, "lbPorts")->item(0)->text(), "None");
  EXPECT_EQ(Find<QListWidget>(*dialog, "lbPorts")->currentItem()->text(), "LPT1");
}

// An unreadable value is said, and everything else is applied and done.
TEST_F(SettingsDlgTest, AnUnreadableValueIsSaidAndTheRestApplied) {
  auto dialog = Create("[Desktop]\nZoomStep=20\n[Pen]\nBkGnd=blue\n");
  EXPECT_EQ(target_->Calls,
            (std::vector<std::string>{"Rotate 0", "SetWindowPos", "Activate", "FileOpen", "ShowWindow"}));
  EXPECT_EQ(target_->window.ZoomStep, 20);
  EXPECT_EQ(target_->Problems, std::vector<std::string>{"The value of BkGnd in [Pen] of " + ini_ +
                                                        " cannot be read; its default is used."});
}

TEST_F(SettingsDlgTest, AnErrorInTheStartUpActionsStillShowsTheWindowAndKeepsTheSaveFlag) {
  WriteFile(ini_, "[Desktop]\nSave=1\n");
  TFakeSettingsTarget target(ini_, devices_.Path());
  target.FileOpenFails = true;
  TSettingsDlg dialog(target);
  EXPECT_THROW(dialog.FormCreate(), Exception);
  EXPECT_EQ(target.Calls.back(), "ShowWindow");
  EXPECT_TRUE(dialog.SaveOnExitAtStart());
  EXPECT_FALSE(Find<QLineEdit>(dialog, "edInifile")->text().isEmpty());
}

// When the window cannot be shown after such an error either, the error of
// the start-up actions still reaches the error box, and the second is said.
TEST_F(SettingsDlgTest, AWindowThatCannotBeShownAfterAnErrorIsSaidToo) {
  TFakeSettingsTarget target(ini_, devices_.Path());
  target.FileOpenFails = true;
  target.ShowWindowFails = true;
  TSettingsDlg dialog(target);
  try {
    dialog.FormCreate();
    ADD_FAILURE() << "the start-up actions' error was lost";
  } catch (const Exception& error) {
    EXPECT_STREQ(error.what(), "no file");
  }
  EXPECT_EQ(target.Problems, std::vector<std::string>{"The window cannot be shown: no display"});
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

  Find<TRadioGroup>(*dialog, "rgSendto")->SetItemIndex(stFile);
  Find<QLineEdit>(*dialog, "Destination")->clear();
  Find<QPushButton>(*dialog, "OKBtn")->click();
  EXPECT_FALSE(target_->Port().DirecttoPort());
  EXPECT_EQ(target_->Port().PortName(), "");

  QString shown;
  dialog->Hooks().ChooseDestination = [&shown](const QString& current) {
    shown = current;
    return std::optional<QString>("/tmp/plotter.out");
  };
  EXPECT_TRUE(Find<QPushButton>(*dialog, "BrowseBtn")->isEnabled());
  Find<QPushButton>(*dialog, "BrowseBtn")->click();
  EXPECT_EQ(Find<QLineEdit>(*dialog, "Destination")->text(), "/tmp/plotter.out");
  Find<QPushButton>(*dialog, "OKBtn")->click();
  EXPECT_TRUE(target_->Port().DirecttoPort());
  EXPECT_EQ(target_->Port().Destination(), "/tmp/plotter.out");
  dialog->Hooks().ChooseDestination = [](const QString&) { return std::optional<QString>(); };
  Find<QPushButton>(*dialog, "BrowseBtn")->click();
  EXPECT_EQ(Find<QLineEdit>(*dialog, "Destination")->text(), "/tmp/plotter.out")
      << "a cancelled dialog changed the file";
}

TEST_F(SettingsDlgTest, DenyWriteLocksSavingOnExitButItStillSaves) {
  auto dialog = Create("[Desktop]\nSave=1\nZoomStep=15\n[Startup]\nDenyWrite=1\n");
  EXPECT_TRUE(Find<QCheckBox>(*dialog, "cbSaveSet")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(*dialog, "cbSaveSet")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(*dialog, "SaveSetBtn")->isEnabled());
  Find<QSpinBox>(*dialog, "seZoom")->setValue(35);
  dialog->SaveOnExit();
  EXPECT_EQ(TIniFile(ini_).ReadInteger("Desktop", "ZoomStep", 0), 35);
}

TEST_F(SettingsDlgTest, TurningSavingOffSticks) {
  auto dialog = Create("[Desktop]\nSave=1\nZoomStep=15\n");
  ASSERT_TRUE(dialog->SaveOnExitAtStart());
  Find<QCheckBox>(*dialog, "cbSaveSet")->setChecked(false);
  Find<QSpinBox>(*dialog, "seZoom")->setValue(35);
  dialog->SaveOnExit();
  const TIniFile ini(ini_);
  EXPECT_EQ(ini.ReadInteger("Desktop", "Save", 1), 0);
  EXPECT_EQ(ini.ReadInteger("Desktop", "ZoomStep", 0), 15);
}

TEST_F(SettingsDlgTest, WidthBoxRecoversFromWhatIsTyped) {
  auto dialog = Create();
  Find<QCheckBox>(*dialog, "cbSetPen")->setChecked(true);
  Find<QSlider>(*dialog, "slwidth")->setValue(25);
  ASSERT_EQ(Find<QLineEdit>(*dialog, "edwidth")->text(), "0.25");
  const std::vector<std::tuple<QString, int, QString>> cases = {
      {"abc", 25, "0.25"}, {"3", 255, "2.55"}, {"0.004", 1, "0.01"}, {"1.5", 150, "1.5"}};
  for (const auto& [typed, position, shown] : cases) {
    Find<QLineEdit>(*dialog, "edwidth")->setText(typed);
    EXPECT_EQ(Find<QSlider>(*dialog, "slwidth")->value(), position) << typed.toStdString();
    EXPECT_EQ(Find<QLineEdit>(*dialog, "edwidth")->text(), shown) << typed.toStdString();
  }
  EXPECT_EQ(dialog->EditedSettings().Pen.Palette.Widths[9], 150);
}

TEST_F(SettingsDlgTest, WidthCorrectionBoxRecoversFromWhatIsTyped) {
  auto dialog = Create();
  Find<QLineEdit>(*dialog, "edwidthcorrect")->setText("45");
  EXPECT_EQ(Find<QSlider>(*dialog, "slwidthcorrect")->value(), 30);
  EXPECT_EQ(Find<QLineEdit>(*dialog, "edwidthcorrect")->text(), "30");
  Find<QLineEdit>(*dialog, "edwidthcorrect")->setText("x");
  EXPECT_EQ(Find<QLineEdit>(*dialog, "edwidthcorrect")->text(), "30");
  Find<QLineEdit>(*dialog, "edwidthcorrect")->setText("7");
  EXPECT_EQ(Find<QSlider>(*dialog, "slwidthcorrect")->value(), 7);
}

TEST_F(SettingsDlgTest, PenSelectorLeftAt300Becomes255) {
  auto dialog = Create();
  Show(*dialog);
  Find<QTabWidget>(*dialog, "Notebook")->setCurrentIndex(spPens);
  Find<TPenSpinBox>(*dialog, "sePencol")->setFocus();
  Find<TPenSpinBox>(*dialog, "sePencol")->selectAll();
  QTest::keyClicks(Find<TPenSpinBox>(*dialog, "sePencol"), "300");
  Find<TColorPanel>(*dialog, "Panel1")->setFocus();
  EXPECT_EQ(Find<TPenSpinBox>(*dialog, "sePencol")->value(), 255);
}

TEST_F(SettingsDlgTest, DigitsOpenTheColourDialogUnlessTypedIntoABox) {
  auto dialog = Create();
  Show(*dialog);
  Find<QTabWidget>(*dialog, "Notebook")->setCurrentIndex(spPens);
  Find<QCheckBox>(*dialog, "cbSetPen")->setChecked(true);
  Find<QLineEdit>(*dialog, "edwidth")->setFocus();
  ASSERT_TRUE(Find<QLineEdit>(*dialog, "edwidth")->hasFocus());
  QTest::keyClick(Find<QLineEdit>(*dialog, "edwidth"), Qt::Key_2);
  EXPECT_TRUE(chosenFrom_.empty());
  // Keys go where the focus is, as the window system sends them.
  QWidget* const toFocus = nullptr;
  QTest::keyClick(toFocus, Qt::Key_2, Qt::AltModifier);
  ASSERT_EQ(chosenFrom_.size(), 1u);
  EXPECT_EQ(Find<TColorPanel>(*dialog, "Panel2")->Color(), clBlue);
  Find<QPushButton>(*dialog, "OKBtn")->setFocus();
  QTest::keyClick(Find<QPushButton>(*dialog, "OKBtn"), Qt::Key_G);
  EXPECT_EQ(chosenFrom_.size(), 2u);
  EXPECT_EQ(Find<TColorPanel>(*dialog, "PanelBkGnd")->Color(), clBlue);
  Find<QTabWidget>(*dialog, "Notebook")->setCurrentIndex(spDesktop);
  Find<QPushButton>(*dialog, "OKBtn")->setFocus();
  QTest::keyClick(Find<QPushButton>(*dialog, "OKBtn"), Qt::Key_3);
  EXPECT_EQ(chosenFrom_.size(), 2u);
}

TEST_F(SettingsDlgTest, APenOfWidth0KeepsItThroughTheDialog) {
  auto dialog = Create();
  target_->View().SetPenWidth(9, 0);
  Show(*dialog);
  Find<QPushButton>(*dialog, "OKBtn")->click();
  EXPECT_EQ(target_->View().PenWidth(9), 0);
}

TEST_F(SettingsDlgTest, TheChosenFontBecomesTheLabelFontOnOk) {
  auto dialog = Create();
  QFont chosen("Courier");
  chosen.setPointSize(20);
  dialog->Hooks().ChooseFont = [&chosen](const QFont&) { return std::optional<QFont>(chosen); };
  Find<QPushButton>(*dialog, "FontBtn")->click();
  EXPECT_NE(target_->window.LabelFont, chosen.toString().toStdString());
  Find<QPushButton>(*dialog, "OKBtn")->click();
  EXPECT_EQ(target_->window.LabelFont, chosen.toString().toStdString());
  dialog->Hooks().ChooseFont = [](const QFont&) { return std::optional<QFont>(); };
  Find<QPushButton>(*dialog, "FontBtn")->click();
  EXPECT_EQ(dialog->EditedSettings().Print.LabelFont, chosen.toString().toStdString());
}

TEST_F(SettingsDlgTest, ACancelledColourDialogChangesNothing) {
  auto dialog = Create();
  answerColor_ = std::nullopt;
  const TColor before = Find<TColorPanel>(*dialog, "Panel1")->Color();
  QTest::mouseDClick(Find<TColorPanel>(*dialog, "Panel1"), Qt::LeftButton);
  EXPECT_EQ(Find<TColorPanel>(*dialog, "Panel1")->Color(), before);
}

TEST_F(SettingsDlgTest, ChoosingPortMovesTheFocusOnlyWhileShowing) {
  auto dialog = Create("[Port]\nDirect=0\n");
  EXPECT_EQ(Find<TRadioGroup>(*dialog, "rgSendto")->ItemIndex(), stPort);
  EXPECT_FALSE(Find<QListWidget>(*dialog, "lbPorts")->hasFocus());
  Show(*dialog);
  Find<QTabWidget>(*dialog, "Notebook")->setCurrentIndex(spPorts);
  Find<TRadioGroup>(*dialog, "rgSendto")->Button(stFile)->click();
  EXPECT_TRUE(Find<QLineEdit>(*dialog, "Destination")->hasFocus());
  EXPECT_TRUE(Find<QLineEdit>(*dialog, "Destination")->isEnabled());
  EXPECT_FALSE(Find<QListWidget>(*dialog, "lbPorts")->isEnabled());
  Find<TRadioGroup>(*dialog, "rgSendto")->Button(stPort)->click();
  EXPECT_TRUE(Find<QListWidget>(*dialog, "lbPorts")->hasFocus());
  EXPECT_FALSE(Find<QLineEdit>(*dialog, "Destination")->isEnabled());
}

TEST_F(SettingsDlgTest, OkHandsThePortSettingsToThePortComponent) {
  auto dialog = Create();
  Find<QLineEdit>(*dialog, "edPraefix")->setText("A[66]C");
  Find<QPushButton>(*dialog, "PCLBtn")->click();
  EXPECT_EQ(Find<QLineEdit>(*dialog, "edPraefix")->text(), "[27]%E[27]%0B");
  Find<TRadioGroup>(*dialog, "rgSendto")->SetItemIndex(stFile);
  Find<QLineEdit>(*dialog, "Destination")->setText(QString::fromStdString(dir_.File("out.plt")));
  Find<QComboBox>(*dialog, "cboBaud")->setCurrentIndex(8);
  Find<QComboBox>(*dialog, "cboFlow")->setCurrentIndex(2);
  Find<QPushButton>(*dialog, "OKBtn")->click();
  TNyPort& port = target_->Port();
  EXPECT_EQ(port.Prefix(), "\x1b%E\x1b%0B");
  EXPECT_EQ(port.Suffix(), "\x1b%E\x0c");
  EXPECT_TRUE(port.DirecttoPort());
  EXPECT_EQ(port.Destination(), dir_.File("out.plt"));
  EXPECT_EQ(port.BaudRate(), TBaudRate::br19200);
  EXPECT_EQ(port.FlowControl(), TFlowControl::fcXONXOFF);
  Find<TRadioGroup>(*dialog, "rgSendto")->SetItemIndex(stPrinter);
  Find<QPushButton>(*dialog, "OKBtn")->click();
  EXPECT_EQ(port.Destination(), "");
}

// On by default; a saved 0 or the check box turns it off, Standard on again.
TEST_F(SettingsDlgTest, KeepingPensVisibleReachesTheView) {
  auto dialog = Create();
  EXPECT_TRUE(Find<QCheckBox>(*dialog, "cbPenContrast")->isChecked());
  EXPECT_TRUE(target_->View().KeepPensVisible());
  Find<QCheckBox>(*dialog, "cbPenContrast")->setChecked(false);
  Find<QPushButton>(*dialog, "OKBtn")->click();
  EXPECT_FALSE(target_->View().KeepPensVisible());
  Find<QTabWidget>(*dialog, "Notebook")->setCurrentIndex(spPens);
  Find<QPushButton>(*dialog, "StdBtn")->click();
  EXPECT_TRUE(Find<QCheckBox>(*dialog, "cbPenContrast")->isChecked());
  dialog.reset();
  dialog = Create("[Pen]\nKeepVisible=0\n");
  EXPECT_FALSE(target_->View().KeepPensVisible());
}

// The plotter's look, on by default: a saved 0 or the check box turns each
// part of it off, Standard on again.
TEST_F(SettingsDlgTest, PlotterFontAndTrueWidthsReachTheView) {
  const struct {
    const char* box;
    int page;
    bool (TNyPlot::*setting)() const;
    const char* saved;
  } cases[] = {{"cbStrokeFont", spPrint, &TNyPlot::StrokeFont, "[Font]\nStroke=0\n"},
               {"cbTrueWidths", spPens, &TNyPlot::TrueWidths, "[Pen]\nTrueWidth=0\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    auto dialog = Create();
    EXPECT_TRUE(Find<QCheckBox>(*dialog, c.box)->isChecked());
    EXPECT_TRUE((target_->View().*c.setting)());
    Find<QCheckBox>(*dialog, c.box)->setChecked(false);
    Find<QPushButton>(*dialog, "OKBtn")->click();
    EXPECT_FALSE((target_->View().*c.setting)());
    Find<QTabWidget>(*dialog, "Notebook")->setCurrentIndex(c.page);
    Find<QPushButton>(*dialog, "StdBtn")->click();
    EXPECT_TRUE(Find<QCheckBox>(*dialog, c.box)->isChecked());
    dialog.reset();
    dialog = Create(c.saved);
    EXPECT_FALSE((target_->View().*c.setting)());
    EXPECT_FALSE(Find<QCheckBox>(*dialog, c.box)->isChecked());
  }
}

TEST_F(SettingsDlgTest, ShrinkIndex3PrintsAt2Point5) {
  auto dialog = Create();
  Find<QComboBox>(*dialog, "cboScale")->setCurrentIndex(3);
  Find<QPushButton>(*dialog, "OKBtn")->click();
  EXPECT_DOUBLE_EQ(target_->View().PrintScale(), 2.5);
  // The screen keeps its own zoom.
  EXPECT_DOUBLE_EQ(target_->View().Zoom(), 1.0);
  Show(*dialog);
  EXPECT_EQ(Find<QComboBox>(*dialog, "cboScale")->currentIndex(), 3);
}

TEST_F(SettingsDlgTest, StandardOnThePensPageChangesTheViewAtOnceEvenWhenCancelled) {
  auto dialog = Create();
  TNyPlot& view = target_->View();
  view.SetPenColor(1, 0x00123456);
  Show(*dialog);
  Find<QTabWidget>(*dialog, "Notebook")->setCurrentIndex(spPens);
  EXPECT_EQ(Find<TColorPanel>(*dialog, "Panel1")->Color(), 0x00123456u);
  Find<QPushButton>(*dialog, "StdBtn")->click();
  TNyPlot reference;
  reference.SetSystemPalette();
  EXPECT_EQ(view.PenColor(1), reference.PenColor(1));
  EXPECT_EQ(Find<TColorPanel>(*dialog, "Panel1")->Color(), reference.PenColor(1));
  Find<QPushButton>(*dialog, "CancelBtn")->click();
  EXPECT_EQ(view.PenColor(1), reference.PenColor(1));
}

TEST_F(SettingsDlgTest, CancelPutsTheControlsBackFromTheSnapshot) {
  auto dialog = Create();
  Show(*dialog);
  const std::string snapshot = dialog->SnapshotIniFile();
  ASSERT_FALSE(snapshot.empty());
  EXPECT_EQ(std::filesystem::path(snapshot).filename().string().rfind("INI", 0), 0u);
  EXPECT_TRUE(std::filesystem::exists(snapshot));
  Find<QSpinBox>(*dialog, "seZoom")->setValue(40);
  Find<QLineEdit>(*dialog, "edSuffix")->setText("[12]");
  Find<QComboBox>(*dialog, "cboScale")->setCurrentIndex(5);
  Find<QPushButton>(*dialog, "CancelBtn")->click();
  EXPECT_EQ(Find<QSpinBox>(*dialog, "seZoom")->value(), 10);
  EXPECT_EQ(Find<QLineEdit>(*dialog, "edSuffix")->text(), "");
  EXPECT_EQ(Find<QComboBox>(*dialog, "cboScale")->currentIndex(), 0);
  EXPECT_FALSE(std::filesystem::exists(snapshot));
  EXPECT_EQ(target_->window.ZoomStep, 10);
}

TEST_F(SettingsDlgTest, StandardResetsOnlyTheCurrentPage) {
  auto dialog = Create();
  Find<QSpinBox>(*dialog, "seZoom")->setValue(40);
  Find<QCheckBox>(*dialog, "cbSaveBtns")->setChecked(true);
  Find<QSlider>(*dialog, "slDither")->setValue(200);
  Find<QComboBox>(*dialog, "cbVertAl")->setCurrentIndex(2);
  Find<QCheckBox>(*dialog, "cbAutoStretch")->setChecked(false);
  Find<QTabWidget>(*dialog, "Notebook")->setCurrentIndex(spDesktop);
  Find<QPushButton>(*dialog, "StdBtn")->click();
  EXPECT_EQ(Find<QSpinBox>(*dialog, "seZoom")->value(), 10);
  EXPECT_TRUE(Find<QCheckBox>(*dialog, "cbAutoStretch")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(*dialog, "cbSaveBtns")->isChecked());
  EXPECT_EQ(Find<QSlider>(*dialog, "slDither")->value(), 200);
  Find<QTabWidget>(*dialog, "Notebook")->setCurrentIndex(spPrint);
  Find<QPushButton>(*dialog, "StdBtn")->click();
  EXPECT_EQ(Find<QSlider>(*dialog, "slDither")->value(), 100);
  EXPECT_EQ(Find<QComboBox>(*dialog, "cbVertAl")->currentIndex(), 2);
  Find<QLineEdit>(*dialog, "edPraefix")->setText("x");
  Find<QTabWidget>(*dialog, "Notebook")->setCurrentIndex(spPorts);
  Find<QPushButton>(*dialog, "StdBtn")->click();
  EXPECT_EQ(Find<QLineEdit>(*dialog, "edPraefix")->text(), "");
  EXPECT_EQ(Find<TRadioGroup>(*dialog, "rgSendto")->ItemIndex(), stPort);
  EXPECT_EQ(Find<QListWidget>(*dialog, "lbPorts")->currentRow(), 0);
}

TEST_F(SettingsDlgTest, HelpShowsThePagesTopic) {
  auto dialog = Create();
  for (int page = 0; page < 6; ++page) {
    Find<QTabWidget>(*dialog, "Notebook")->setCurrentIndex(page);
    Find<QPushButton>(*dialog, "HelpBtn")->click();
  }
  EXPECT_EQ(target_->HelpContexts, (std::vector<int>{140, 150, 160, 170, 180, 190}));
}

TEST_F(SettingsDlgTest, PaletteButtons) {
  WriteFile(ini_, "[Pen]\n1=clYellow\n9=$00010203\nW9=40\n");
  auto dialog = Create();
  Find<QPushButton>(*dialog, "AcadPalBtn")->click();
  TNyPlot acad;
  acad.SetAcadPalette();
  EXPECT_EQ(Find<TColorPanel>(*dialog, "Panel1")->Color(), acad.PenColor(1));
  Find<QPushButton>(*dialog, "IniPalBtn")->click();
  EXPECT_EQ(Find<TColorPanel>(*dialog, "Panel1")->Color(), clYellow);
  EXPECT_EQ(Find<TColorPanel>(*dialog, "Panel9")->Color(), 0x00010203u);
  EXPECT_EQ(dialog->EditedSettings().Pen.Palette.Widths[9], 40);
  // An HP-GL/2 plotter's pens.
  Find<QPushButton>(*dialog, "Hpgl2PalBtn")->click();
  EXPECT_EQ(Find<TColorPanel>(*dialog, "Panel1")->Color(), clBlack);
  EXPECT_EQ(Find<TColorPanel>(*dialog, "Panel4")->Color(), clYellow);
  EXPECT_EQ(Find<TColorPanel>(*dialog, "Panel7")->Color(), clAqua);
  EXPECT_EQ(dialog->EditedSettings().Pen.Palette.Colors[20], clBlack);
}

TEST_F(SettingsDlgTest, KillDllWithNoPlotOpenReloadsTheLibrary) {
  if (!std::filesystem::exists(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
                               kInterpreterLibrary))
    GTEST_SKIP() << "the interpreter library is not built beside the tests";
  auto dialog = Create();
  ASSERT_TRUE(EnsureInterpreter());
  Find<QPushButton>(*dialog, "KillBtn")->click();
  EXPECT_TRUE(InterpreterLoaded());
  Show(*dialog);
  EXPECT_EQ(Find<QLabel>(*dialog, "DLLVersion")->text(), "Rev.32.07e");
  EXPECT_EQ(Find<QLabel>(*dialog, "Version")->text(), "Rev.32.07e");
}

TEST_F(SettingsDlgTest, SettingsSurviveTheEndAndTheNextStart) {
  {
    auto dialog = Create("[Desktop]\nSave=1\n");
    Show(*dialog);
    Find<QSpinBox>(*dialog, "seZoom")->setValue(25);
    Find<QCheckBox>(*dialog, "cbShowNAV")->setChecked(true);
    Find<QCheckBox>(*dialog, "cbIsoAnIso")->setChecked(false);
    Find<QCheckBox>(*dialog, "cbSavePal")->setChecked(true);
    Find<QTabWidget>(*dialog, "Notebook")->setCurrentIndex(spPens);
    QTest::mouseDClick(Find<TColorPanel>(*dialog, "Panel3"), Qt::LeftButton);  // pen 3 blue
    Find<QLineEdit>(*dialog, "edwidthcorrect")->setText("12");
    Find<QComboBox>(*dialog, "cboScale")->setCurrentIndex(4);
    Find<QLineEdit>(*dialog, "edPraefix")->setText("[27]E");
    Find<TRadioGroup>(*dialog, "rgSendto")->SetItemIndex(stFile);
    Find<QLineEdit>(*dialog, "Destination")->setText("/tmp/x.plt");
    Find<QComboBox>(*dialog, "cboParity")->setCurrentIndex(2);
    Find<QPushButton>(*dialog, "OKBtn")->click();
    ASSERT_FALSE(dialog->isVisible());
    dialog->SaveOnExit();
  }
  auto dialog = Create();
  EXPECT_EQ(Find<QSpinBox>(*dialog, "seZoom")->value(), 25);
  EXPECT_EQ(target_->window.ZoomStep, 25);
  EXPECT_TRUE(target_->window.PanPadVisible);
  EXPECT_FALSE(Find<QCheckBox>(*dialog, "cbIsoAnIso")->isChecked());
  EXPECT_TRUE(Called(*target_, "StartAnisotropic"));
  EXPECT_EQ(target_->View().PenColor(3), clBlue);
  EXPECT_EQ(target_->View().WidthCorrection(), 12);
  EXPECT_DOUBLE_EQ(target_->View().PrintScale(), 3.0);
  EXPECT_EQ(target_->Port().Prefix(),
            "\x1b"
            "E");
  EXPECT_EQ(target_->Port().Destination(), "/tmp/x.plt");
  EXPECT_EQ(target_->Port().ParityBits(), TParityBits::pbEven);
  EXPECT_EQ(Find<TRadioGroup>(*dialog, "rgSendto")->ItemIndex(), stFile);
}

}  // namespace
}  // namespace nyplot
