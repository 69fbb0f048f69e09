// TMainForm: the main window of nyview. It owns the paint box the view
// draws on, the tool bar, the pan pad, the menus and dialogs, the view
// NyPlot1 and the port component NyPort1. The settings dialog pushes its
// settings into the public fields and components below.
#ifndef NYPLOT_APP_MAIN_FORM_H
#define NYPLOT_APP_MAIN_FORM_H

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/navigation_steps.h"
#include "app/settings/settings_target.h"
#include "platform/color.h"
#include "platform/display.h"
#include "platform/geometry.h"

class QAction;
class QDialog;
class QFileDialog;
class QFrame;
class QMenu;
class QRubberBand;

namespace nyplot {

class TDragPanel;
class TPanPadStrip;
class THelpWindow;
class TMailAttachments;
enum class TMailSender;
class TNyPlot;
class TNyPort;
class TSpeedButton;
struct TPrintRange;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // Creating the window runs FormCreate, which takes over the command line.
  explicit TMainForm(const TCommandLine& commandLine, QWidget* parent = nullptr);
  ~TMainForm() override;

  // Components.
  TNyPlot& NyPlot1() const { return *nyPlot1_; }
  TNyPort& NyPort1() const { return *nyPort1_; }
  // The paint box: its widget (whose font the view uses for labels) and
  // its display.
  QWidget* PaintBox1 = nullptr;
  TDisplay& PaintBox1Display() const { return *paintBox1Display_; }

  // Controls, named as their objectName.
  QFrame* SpeedBar = nullptr;
  TSpeedButton* open = nullptr;
  TSpeedButton* Paint = nullptr;
  TSpeedButton* print = nullptr;
  TSpeedButton* Plot = nullptr;
  TSpeedButton* hardcopy = nullptr;
  TSpeedButton* Mail = nullptr;
  TSpeedButton* PSetup = nullptr;
  TSpeedButton* ZoomIn = nullptr;
  TSpeedButton* ZoomOut = nullptr;
  TSpeedButton* ZoomAll = nullptr;
  TSpeedButton* IsoAniso = nullptr;
  TSpeedButton* Plotinfo = nullptr;
  TSpeedButton* SaveAS = nullptr;
  TSpeedButton* Quit = nullptr;

  TDragPanel* DragPanel = nullptr;
  // Beside the paint box, left or right, while the pan pad shows.
  TPanPadStrip* PanPadStrip = nullptr;
  // The pan pad beside the drawing on the left or the right, `top` pixels
  // down (kept on the strip).
  void PlacePanPad(bool left, int top);
  bool PanPadOnTheLeft() const;
  QFrame* Panpad = nullptr;
  TSpeedButton* btC = nullptr;
  TSpeedButton* btUL = nullptr;
  TSpeedButton* btU = nullptr;
  TSpeedButton* btUR = nullptr;
  TSpeedButton* btR = nullptr;
  TSpeedButton* btDR = nullptr;
  TSpeedButton* btD = nullptr;
  TSpeedButton* btDL = nullptr;
  TSpeedButton* btL = nullptr;

  QMenu* FileMenu = nullptr;
  QAction* FileOpenItem = nullptr;
  QAction* moSave = nullptr;
  QMenu* moCopy = nullptr;
  QAction* moCoBmp = nullptr;
  QAction* moCoMeta = nullptr;
  QAction* moCoEnhanced = nullptr;
  QMenu* moSendMail = nullptr;
  QAction* moMaBmp = nullptr;
  QAction* moMaMeta = nullptr;
  QAction* moMaEnhanced = nullptr;
  QAction* moMaPlot = nullptr;
  QAction* FilePrintItem = nullptr;
  QAction* moPlot = nullptr;
  QAction* moHardCopy = nullptr;
  QAction* FilePrintSetupItem = nullptr;
  QAction* FileExitItem = nullptr;
  // Activation is a menu of its own: a menu word that switched at a click
  // would act before the user saw what it does.
  QMenu* mActivate = nullptr;
  QAction* moActivate = nullptr;
  QAction* moDeactivate = nullptr;
  QAction* moSettings = nullptr;
  QMenu* Ansicht = nullptr;
  QAction* moZoomIn = nullptr;
  QAction* moZoomOut = nullptr;
  QAction* moZoomAll = nullptr;
  QMenu* moRotate = nullptr;
  QAction* morot_0 = nullptr;
  QAction* morot_90 = nullptr;
  QAction* morot_180 = nullptr;
  QAction* morot_270 = nullptr;
  QAction* moIsotropic = nullptr;
  QAction* moAnisotropic = nullptr;
  QMenu* mInfo = nullptr;
  QAction* moHelp = nullptr;
  QAction* moTastatur = nullptr;
  QAction* moPlotinfo = nullptr;
  QAction* moAbout = nullptr;
  QMenu* PMButton = nullptr;
  QAction* moEnableBtn = nullptr;
  QFileDialog* OpenDialog = nullptr;

  // Settings (see the settings dialog).
  bool BtnFixed = false;       // the tool bar popup is disabled
  bool PanDirection = true;    // not PanLog: pan buttons move the view, not the drawing
  bool Stretch = true;         // re-fit the drawing when the window is resized
  bool Autosize = false;       // size the window to the drawing on FileOpen
  int ZoomStep = 10;           // percent
  int PanStep = 10;            // percent
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // The user's pen colours and widths (1/100 mm), pens 1..255 (entry 0
  // unused). A plot that defines no colours is drawn with them: opening a
  // plot puts the view's fixed palette back first.
  using TPenColors = std::array<TColor, 256>;
  using TPenWidths = std::array<uint8_t, 256>;
  void SetPenPalette(const TPenColors& colors, const TPenWidths& widths);
  bool ShowHints() const { return showHints_; }
  void SetShowHints(bool show) { showHints_ = show; }

  // The window's share of the settings, and giving it new ones.
  TWindowSettings WindowSettings() const;
  void ApplyWindowSettings(const TWindowSettings& settings);
  // Which tool bar buttons show, and whether the user may change that.
  TToolbarSettings Toolbar() const;
  void SetToolbar(const TToolbarSettings& toolbar);
  // The commands of the start-up actions: the drawing turned by quarter
  // turns, the mapping mode made anisotropic, the view activated.
  void Rotate(int quarterTurns);
  void StartAnisotropic();
  void Activate();

  // Shows the settings dialog at its Ports page, when there is a dialog:
  // Send to Plotter asks there where to send when nothing is set up.
  std::function<void()> ShowPortSettings;

  // The configuration file of this run.
  std::string IniFileName;
  const TCommandLine& CommandLine() const { return commandLine_; }
  // The settings dialog, created right after the window (not owned).
  void SetSettingsDialog(QDialog* dialog) { settingsDialog_ = dialog; }

  // How a further instance is started; replaceable for tests. Arguments:
  // program and its argument list; true when it started.
  std::function<bool(const QString& program, const QStringList& arguments)> StartInstance;

  // Asks for the plot file to open: by default the open dialog; the chosen
  // file, or empty when cancelled. Replaceable for tests.
  std::function<QString()> ChoosePlotFile;

  // The print dialog (given the pages to offer, it gives back the range
  // chosen), the printer set-up dialog and the question for the PDF file
  // a hardcopy on the PDF printer writes (given a proposal). By default
  // the platform's dialogs; each is false or empty when cancelled.
  // Replaceable for tests.
  std::function<bool(TPrintRange& range)> PrintDialog;
  std::function<bool()> PrintSetupDialog;
  std::function<QString(const QString& proposal)> ChoosePrintFile;
  // Asks whether a print of many sheets is meant (the text says how many);
  // true to print. By default a question box; replaceable for tests.
  std::function<bool(const QString& question)> ConfirmManySheets;

  // Methods and handlers.
  void ApplyCommandLine();
  // Shows the window; an instance for a later page first moves aside.
  void ShowMainWindow();
  // The window's top left corner (of its frame) and client size as they
  // are, or while it is maximized or minimized as they are when it is not.
  QRect NormalPlace() const;
  bool Maximized() const { return isMaximized(); }
  void UpdateControls();
  void UpdateCaption();
  // A short note in the status bar: what a key did, errors that need no box.
  void ShowStatus(const QString& text);
  QString StatusText() const;
  void RefreshView();
  void FileOpen();
  // Opens `path` as the open dialog would: the view keeps its activation.
  void OpenPlotFile(const QString& path);
  void PaintClick();
  void mActivateClick();
  void NyPlot1Fileopen();
  void NyPlot1Activate();
  void DoSettingsDlg();
  void moHelpClick();
  // Opens the help window at a help context (the settings dialog's too).
  void ShowHelp(int context);
  THelpWindow* HelpWindow() const { return helpWindow_; }
  void moAboutClick();
  void moTastaturClick();
  void FileExit();
  void FormDestroy();

  void PaintBoxMouseDown(Qt::MouseButton button, QPoint at);
  void PaintBoxMouseMove(QPoint at);
  void PaintBoxMouseUp(Qt::MouseButton button, QPoint at);
  void PaintBoxWheel(QPoint at, int notches);
  void ZoomClick(QObject* sender);
  void btArrowClick(QObject* sender);
  void DragPanelMouseDown(QPoint at);
  void DropNav(QPoint at);
  void FormKeyUp(int key, Qt::KeyboardModifiers shift);
  void RotClick(QObject* sender);
  void IsoAnisoClick();
  void moIsotropicClick(QObject* sender);
  void FormResize();
  void SpeedbuttonMouseDown(TSpeedButton* button, Qt::MouseButton mouseButton);
  void SpeedBarMouseDown(Qt::MouseButton mouseButton, QPoint at);
  void moEnableBtnClick();

  void FileSave();
  void CopytoClipBrd(QObject* sender);
  void FilePrint();
  void FilePrintSetup();
  void HardcopyClick();
  void moPlotClick();
  void SendMail(QObject* sender);
  void PlotinfoClick();
  void moPlotinfoClick();
  // Saves the drawing under `fileName`, its extension choosing the format,
  // or puts it on the clipboard (used by Save as, Copy and mail).
  void SaveOrCopy(bool toClipboard, const std::string& fileName);
  // Writes the file that SendMail attaches, its extension choosing the
  // format: SaveOrCopy unless replaced (tests).
  std::function<void(const std::string& fileName)> WriteAttachment;
  // Export: the save dialog (made on first use) and the name it gave, or
  // empty when cancelled; replaceable for tests. The clipboard file of
  // this run, empty before the first Copy.
  QFileDialog* SaveDialog = nullptr;
  std::function<QString()> ChooseSaveFile;
  const std::string& ClipboardFile() const { return clipboardFile_; }

  // Where the zoom rectangle stands while it is dragged (for tests).
  bool Dragging() const { return dragging_; }
  QRubberBand* ZoomFrame() const { return zoomFrame_; }
  TSpeedButton* PopupTarget() const { return popupTarget_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void FormCreate();
  void PlaceForFirstStart();
  // The tool bar's buttons in the order of their configuration keys.
  std::array<TSpeedButton*, kToolbarButtonCount> ToolbarButtons() const;
  void CreateStatusBar();
  // Commands that act on a plot can be used only while there is one.
  void EnablePlotCommands(bool enabled);
  void CreatePaintBox(QWidget* client);
  void CreateSpeedBar(QWidget* client);
  void CreatePanPad(QWidget* client);
  void CreateMenus();
  void CreateFileMenu();
  void CreateViewMenu();
  void CreateInfoMenu();
  void CreateDialogs();
  void ConnectView();
  void ShowZoomFrame();
  bool HandlesKey(int key, Qt::KeyboardModifiers modifiers) const;
  bool FilterKey(QObject* watched, QEvent* event);
  bool FilterPaintBox(QEvent* event);
  bool FilterSpeedBar(QObject* watched, QEvent* event);
  void AskForNextPage(int32_t offset);
  QString RunOpenDialog();
  QString RunSaveDialog();
  void SaveWindowBitmap(bool toClipboard, const std::string& fileName);
  void SavePicture(const std::string& fileName, const std::string& extension);
  void RemoveClipboardFiles();
  QPoint PopupPosition() const;
  int PaintWidth() const;
  int PaintHeight() const;
  TMailSender MailSenderOf(QObject* sender) const;

  TCommandLine commandLine_;
  // The components go before the widgets: the view lets go of the paint
  // box while it still exists.
  std::unique_ptr<TDisplay> paintBox_;
  // The paint box and the pan pad's strip side by side.
  QWidget* drawingRow_ = nullptr;
  TDisplay* paintBox1Display_ = nullptr;
  std::unique_ptr<TNyPlot> nyPlot1_;
  std::unique_ptr<TNyPort> nyPort1_;
  QRubberBand* zoomFrame_ = nullptr;
  QDialog* settingsDialog_ = nullptr;
  THelpWindow* helpWindow_ = nullptr;

  TPoint dragStart_{};
  TPoint grabOffset_{};
  TPoint dragEnd_{};
  TRect dragRect_{};
  bool dragging_ = false;
  std::array<TSpeedButton*, kPanButtonCount> panButtons_{};  // by tag
  std::array<TSpeedButton*, kPanButtonCount> panTable_{};
  std::string clipboardFile_;
  std::unique_ptr<TMailAttachments> mailAttachments_;
  TSpeedButton* popupTarget_ = nullptr;
  TColor color_ = clSilver;
  struct TUserPens {
    TPenColors Colors;
    TPenWidths Widths;
  };
  std::optional<TUserPens> userPens_;
  void ApplyUserPens();
  bool showHints_ = true;
  // The keys whose press this window held back, each with whether Alt was
  // down with it.
  std::map<int, bool> heldKeys_;
  bool destroyed_ = false;
  bool shownOnce_ = false;
  // How far the client area lies from the frame's corner when the window
  // is neither maximized nor minimized.
  QPoint normalFrameOffset_;
};

}  // namespace nyplot

#endif
