// TSettingsDlg: the editor and keeper of the program's settings. It keeps
// the settings the program runs with as a value; creating it reads them
// from the configuration file and applies them to the main window, the
// view and the port component. Shown, it edits a copy in its controls: OK
// applies the copy, Cancel puts the controls back as they were when the
// dialog was shown.
#ifndef NYPLOT_APP_SETTINGS_SETTINGS_DLG_H
#define NYPLOT_APP_SETTINGS_SETTINGS_DLG_H

#include <QDialog>
#include <QFont>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "app/settings/settings_file.h"
#include "app/settings/snapshot_ini_file.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace nyplot {

class TColorPanel;
class TPenSpinBox;
class TRadioGroup;
class TSettingsTarget;
struct TControlBinding;

// The help contexts of the six pages.
constexpr int kSettingsHelpContext = 140;

enum TSettingsPage { spDesktop, spStartup, spPens, spPrint, spPorts, spAbout };

class TSettingsDlg : public QDialog {
  Q_OBJECT

 public:
  // The colour, font and file dialogs the dialog asks; replaceable, so
  // that tests answer them. Each gives nothing when cancelled.
  struct THooks {
    std::function<std::optional<TColor>(TColor initial)> ChooseColor;
    std::function<std::optional<QFont>(const QFont& initial)> ChooseFont;
    // The file Send to Plotter writes, given the one shown.
    std::function<std::optional<QString>(const QString& current)> ChooseDestination;
  };

  explicit TSettingsDlg(TSettingsTarget& target, QWidget* parent = nullptr);
  ~TSettingsDlg() override;

  // Once at program start: reads the configuration file, applies it and
  // runs the start-up actions.
  void FormCreate();
  // At program end: the settings when saving on exit is on, else the save
  // flag when it was on at start-up.
  void SaveOnExit();
  // The page the dialog shows.
  void ShowPage(TSettingsPage page);

  // The settings the program runs with, as last applied.
  const TSettings& Settings() const { return settings_; }
  // The settings as the controls show them: the copy being edited.
  TSettings EditedSettings() const;
  bool SaveOnExitAtStart() const { return saveOnExitAtStart_; }
  // The copy Cancel goes back to, while the dialog shows.
  const std::string& SnapshotIniFile() const { return snapshot_.FileName(); }

  THooks& Hooks() { return hooks_; }

 protected:
  // Cancel, Esc and the window's close box all put the controls back.
  void reject() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void FormShow();
  void FormHide();
  void OKBtnClick();
  void CancelBtnClick();
  void StdBtnClick();
  void HelpBtnClick();
  void SaveSetBtnClick();
  void ScanBtnClick();
  void rgSendToClick();
  void PCLBtnClick();
  void BrowseBtnClick();
  void KillBtnClick();
  void FontBtnClick();
  void PlotPalBtnClick();
  void AcadPalBtnClick();
  void Hpgl2PalBtnClick();
  void iniPalBtnClick();
  void sePencolChange();
  void sePencolExit();
  void slwidthValueChange();
  void edwidthChange();
  void edwidthExit();
  void slwidthcorrectValueChange();
  void edwidthcorrectChange();
  void edwidthcorrectExit();
  void cbSetPenClick();

 private:
  // The handlers of keys and of the colour panels.
  void FormKeyUp(int key, Qt::KeyboardModifiers shift);
  void PanelClick(TColorPanel* panel);
  void PanelDblClick(TColorPanel* panel);
  void PanelEnter(TColorPanel* panel);
  void PanelExit(TColorPanel* panel);

  // The settings before the file is read: the defaults, the ports found,
  // the port component's serial settings and the view's pens.
  TSettings InitialSettings();
  // The configuration file operations. The reads give the keys whose
  // values could not be read (each took its default).
  TUnreadableKeys ReadSettings(const std::string& file, TSettings& settings);
  void WriteSettings(const std::string& file);
  TUnreadableKeys ReadPalette(const std::string& file);
  TReadContext ReadContextFor(const std::string& file) const;
  TWriteContext WriteContext() const;
  // Says which keys of `file` could not be read, if any.
  void ReportUnreadable(const std::string& file, const TUnreadableKeys& keys);

  // The controls show `settings`.
  void ShowSettings(const TSettings& settings);
  void LoadPaletteFromView();
  void ShowPenPanels();
  void ShowPenWidth();
  void ShowVersions();
  void ShowSystemInfo();
  // The port list a scan finds: "None" first, then the ports there are,
  // with the port component's port selected (else "None").
  void FindPorts(TPortSettings& settings);
  void ScanPorts();
  void FillScaleCombo();
  // The palette entry Panel9 stands for.
  std::size_t SelectedPen() const;

  void CreateButtons();
  QWidget* CreateDesktopPage();
  QWidget* CreateStartupPage();
  QWidget* CreatePensPage();
  QWidget* CreatePrintPage();
  QWidget* CreatePortsPage();
  QWidget* CreateAboutPage();
  void BindControls();
  void ConnectHandlers();
  // A button whose handler runs through the error guard.
  void ConnectButton(QPushButton* control, void (TSettingsDlg::*handler)());
  void ConnectPensHandlers();
  void ConnectPortsHandlers();
  void InstallKeyPreview();
  void ResetPage(int page);
  void ResetDesktopPage();
  void ResetStartupPage();
  void ResetPensPage();
  void ResetPrintPage();
  void ResetPortsPage();

  TSettingsTarget& target_;
  THooks hooks_;
  // What the program runs with; the controls edit a copy.
  TSettings settings_;
  std::vector<TControlBinding> bindings_;
  // The pens being edited: the panels show them.
  TPenPalette palette_;
  QFont printFont_;
  TColorPanel* currentPanel_ = nullptr;
  bool saveOnExitAtStart_ = false;
  // What the configuration file held when it was last read or written.
  std::optional<TFileState> iniFileState_;
  // The window's size and state as the start left them.
  TWindowMemory startWindow_;
  TSnapshotIniFile snapshot_;

  // Controls, named as their objectName.
  QTabWidget* Notebook = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* StdBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  // Desktop.
  QCheckBox* cbSaveSet = nullptr;
  QPushButton* SaveSetBtn = nullptr;
  QCheckBox* cbSavePal = nullptr;
  QCheckBox* cbSavePos = nullptr;
  QCheckBox* cbSaveBtns = nullptr;
  QCheckBox* cbHints = nullptr;
  QCheckBox* cbShowTB = nullptr;
  QCheckBox* cbShowNAV = nullptr;
  QCheckBox* cbAutoStretch = nullptr;
  QCheckBox* cbGrid = nullptr;
  QCheckBox* cbPanOrder = nullptr;
  QCheckBox* cbignoreIP = nullptr;
  QCheckBox* cbPageWindows = nullptr;
  QSpinBox* seZoom = nullptr;
  QSpinBox* SePan = nullptr;
  // Startup.
  QLineEdit* edInifile = nullptr;
  QLabel* lWinVer = nullptr;
  QLabel* lPlatform = nullptr;
  QCheckBox* cbIsoAnIso = nullptr;
  QCheckBox* cbAutosize = nullptr;
  QCheckBox* cbActive = nullptr;
  QComboBox* cboOrient = nullptr;
  TRadioGroup* rgstartstate = nullptr;
  // Pens.
  std::array<TColorPanel*, 9> Panels{};  // Panel1 .. Panel9
  TColorPanel* PanelBkGnd = nullptr;
  TPenSpinBox* sePencol = nullptr;
  QCheckBox* cbZoomPen = nullptr;
  QCheckBox* cbPenContrast = nullptr;
  QCheckBox* cbTrueWidths = nullptr;
  QLineEdit* edwidthcorrect = nullptr;
  QSlider* slwidthcorrect = nullptr;
  QCheckBox* cbSetPen = nullptr;
  QLineEdit* edwidth = nullptr;
  QSlider* slwidth = nullptr;
  QPushButton* PlotPalBtn = nullptr;
  QPushButton* IniPalBtn = nullptr;
  QPushButton* AcadPalBtn = nullptr;
  QPushButton* Hpgl2PalBtn = nullptr;
  // Print.
  QSlider* slDither = nullptr;
  QCheckBox* CBFont = nullptr;
  QCheckBox* cbStrokeFont = nullptr;
  QSlider* slFont = nullptr;
  QPushButton* FontBtn = nullptr;
  QCheckBox* cbTransparency = nullptr;
  QComboBox* cbVertAl = nullptr;
  QComboBox* cbHorizAl = nullptr;
  QCheckBox* cbPagenums = nullptr;
  QCheckBox* cbBlackPrint = nullptr;
  QCheckBox* cbAnSI2OEM = nullptr;
  QComboBox* cboScale = nullptr;
  // Ports.
  QLineEdit* edPraefix = nullptr;
  QLineEdit* edSuffix = nullptr;
  QLineEdit* Destination = nullptr;
  TRadioGroup* rgSendto = nullptr;
  QListWidget* lbPorts = nullptr;
  QPushButton* ScanBtn = nullptr;
  QPushButton* PCLBtn = nullptr;
  QPushButton* BrowseBtn = nullptr;
  QComboBox* cboBaud = nullptr;
  QComboBox* cboData = nullptr;
  QComboBox* cboParity = nullptr;
  QComboBox* cboStop = nullptr;
  QComboBox* cboFlow = nullptr;
  // About.
  QLabel* Version = nullptr;
  QLabel* DLLVersion = nullptr;
  QPushButton* KillBtn = nullptr;
};

}  // namespace nyplot

#endif
