// TSettingsDlg: the editor and keeper of the program's settings. Its
// controls hold the settings of the running program; creating it reads
// the configuration file and applies it to the main window, the view and
// the port component; OK applies, Cancel puts the controls back as they
// were when the dialog was shown.
#ifndef NYPLOT_APP_SETTINGS_SETTINGS_DLG_H
#define NYPLOT_APP_SETTINGS_SETTINGS_DLG_H

#include <QDialog>
#include <QFont>
#include <array>
#include <functional>
#include <optional>
#include <string>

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

// The help contexts of the six pages.
constexpr int kSettingsHelpContext = 140;

enum TSettingsPage { spDesktop, spStartup, spPens, spPrint, spPorts, spAbout };

class TSettingsDlg : public QDialog {
 public:
  explicit TSettingsDlg(TSettingsTarget& target, QWidget* parent = nullptr);
  ~TSettingsDlg() override;

  // Once at program start: reads the configuration file, applies it and
  // runs the start-up actions.
  void FormCreate();

  // The configuration file operations on the controls. The reads give the
  // keys whose values could not be read (each took its default).
  TUnreadableKeys ReadSettings(const std::string& file);
  void WriteSettings(const std::string& file);
  void WriteSaveFlag(const std::string& file);
  TUnreadableKeys ReadPalette(const std::string& file);

  // At program end: the settings when saving on exit is on, else the save
  // flag when it was on at start-up.
  void SaveOnExit();

  // Handlers.
  void FormShow();
  void FormHide();
  void FormKeyUp(int key, Qt::KeyboardModifiers shift);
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
  void iniPalBtnClick();
  void PanelClick(TColorPanel* panel);
  void PanelDblClick(TColorPanel* panel);
  void PanelEnter(TColorPanel* panel);
  void PanelExit(TColorPanel* panel);
  void sePencolChange();
  void sePencolExit();
  void slwidthValueChange();
  void edwidthChange();
  void edwidthExit();
  void slwidthcorrectValueChange();
  void edwidthcorrectChange();
  void edwidthcorrectExit();
  void cbSetPenClick();

  // Methods.
  void ApplyStartup();
  void ApplyStartupActions();
  void ApplyPortSettings();
  void ApplyPenSettings();
  void ApplyPrintSettings();
  void ApplyDesktopSettings();
  void LoadDesktopControls();
  void LoadPrintControls();
  void LoadPaletteFromView();
  void ShowPenPanels();
  void StorePenPanels();
  void ShowVersions();
  void ShowSystemInfo();
  void ScanPorts();
  void FillPortCombos();
  void FillScaleCombo();

  // The controls as settings, and back.
  TSettings Settings() const;
  void ShowSettings(const TSettings& settings);

  const TPenPalette& Palette() const { return palette_; }
  TColorPanel* CurrentPanel() const { return currentPanel_; }
  const TWindowPos& RememberedWindowPos() const { return windowPos_; }
  bool SaveOnExitAtStart() const { return saveOnExitAtStart_; }
  const std::string& SnapshotIniFile() const { return snapshot_.FileName(); }
  const QFont& PrintFont() const { return printFont_; }

  // The colour and font dialogs; replaceable, so that tests answer them.
  std::function<std::optional<TColor>(TColor initial)> ChooseColor;
  std::function<std::optional<QFont>(const QFont& initial)> ChooseFont;
  // The file dialog of the Ports page's Browse, given the file shown.
  std::function<std::optional<QString>(const QString& current)> ChooseDestination;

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
  QLineEdit* edwidthcorrect = nullptr;
  QSlider* slwidthcorrect = nullptr;
  QCheckBox* cbSetPen = nullptr;
  QLineEdit* edwidth = nullptr;
  QSlider* slwidth = nullptr;
  QPushButton* PlotPalBtn = nullptr;
  QPushButton* IniPalBtn = nullptr;
  QPushButton* AcadPalBtn = nullptr;
  // Print.
  QSlider* slDither = nullptr;
  QCheckBox* CBFont = nullptr;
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

 protected:
  // Cancel, Esc and the window's close box all put the controls back.
  void reject() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateButtons();
  QWidget* CreateDesktopPage();
  QWidget* CreateStartupPage();
  QWidget* CreatePensPage();
  QWidget* CreatePrintPage();
  QWidget* CreatePortsPage();
  QWidget* CreateAboutPage();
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
  TReadContext ReadContextFor(const std::string& file) const;
  // Says which keys of `file` could not be read, if any.
  void ReportUnreadable(const std::string& file, const TUnreadableKeys& keys);
  TWriteContext WriteContext() const;
  void ShowPortSettings(const TPortSettings& port);
  TPortSettings PortSettings() const;
  TSettingsTarget& target_;
  TColorPanel* currentPanel_ = nullptr;
  TPenPalette palette_;
  TWindowPos windowPos_;
  bool saveOnExitAtStart_ = false;
  // What the configuration file held when it was last read or written.
  std::optional<TFileState> iniFileState_;
  // The window's size and state as read, and as the start left them.
  TWindowMemory lastWindow_;
  TWindowMemory startWindow_;
  void PlaceWindow();
  QFont printFont_;
  TSnapshotIniFile snapshot_;
};

}  // namespace nyplot

#endif
