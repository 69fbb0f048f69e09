// TMainForm: the main window of nyview. It owns the paint box the view
// draws on, the tool bar, the pan pad, the menus, the status bar and the
// dialogs, the view NyPlot1 and the port component NyPort1. Its commands
// are actions made in one table (main_form_actions.cpp); the settings
// give it its share as one value. Its widgets are its own: they carry the
// names of their controls, by which tests find them.
#ifndef NYPLOT_APP_MAIN_FORM_H
#define NYPLOT_APP_MAIN_FORM_H

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/navigation_steps.h"
#include "app/recent_files.h"
#include "app/settings/settings_target.h"
#include "app/status_texts.h"
#include "platform/color.h"
#include "platform/display.h"
#include "platform/geometry.h"
#include "view/label_search.h"
#include "view/measurement.h"
#include "view/plot_point.h"

class QAction;
class QPrintPreviewDialog;
class QDialog;
class QFileDialog;
class QFrame;
class QMenu;
class QRubberBand;

namespace nyplot {

class TDragPanel;
class TFileFollower;
class TFindBar;
class TPanPadStrip;
class THelpWindow;
class TMailAttachments;
class TMainStatusBar;
enum class TMailSender;
enum class TPlotPagesChoice : uint8_t;
enum class TSheetOrientation : uint8_t;
class TPrintSheets;
class TNyPlot;
class TNyPort;
class TPensPanel;
class TPlotOverlay;
class TSpeedButton;
struct TPrintRange;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // The print a preview shows.
  enum class TPreviewOf { PrintToScale, Hardcopy };

  // What the window asks the user and the processes it starts, each
  // replaceable (tests answer them). By default the platform's dialogs;
  // a dialog gives false or an empty name when cancelled.
  struct THooks {
    // Starts a further instance: program and its argument list; true when
    // it started.
    std::function<bool(const QString& program, const QStringList& arguments)> StartInstance;
    // The plot file to open.
    std::function<QString()> ChoosePlotFile;
    // The file Save as writes, its extension choosing the format.
    std::function<QString()> ChooseSaveFile;
    // The print dialog, given the pages to offer; it gives back the range
    // chosen.
    std::function<bool(TPrintRange& range)> PrintDialog;
    std::function<bool()> PrintSetupDialog;
    // The PDF file a hardcopy on the PDF printer writes, given a proposal.
    std::function<QString(const QString& proposal)> ChoosePrintFile;
    // Whether a print of many sheets is meant (the text says how many);
    // true to print.
    std::function<bool(const QString& question)> ConfirmManySheets;
    // Writes the file Send Mail attaches, its extension choosing the format.
    std::function<void(const std::string& fileName)> WriteAttachment;
    // The settings dialog at its Ports page: Send to Plotter asks there
    // where to send when nothing is set up. None without a settings dialog.
    std::function<void()> ShowPortSettings;
    // Whether a print or a save of a plot of several pages takes the page
    // shown or every page; nothing when cancelled.
    std::function<std::optional<TPlotPagesChoice>(const QString& question)> ChoosePages;
    // View > Go to page: the page asked for, from 1 to `last`; nothing when
    // cancelled.
    std::function<std::optional<int>(int current, int last)> AskPageNumber;
    // Whether files that are there may be replaced (the text names them).
    std::function<bool(const QString& question)> ConfirmReplace;
    // Which print the preview shows; nothing when cancelled.
    std::function<std::optional<TPreviewOf>()> ChoosePreviewOf;
    // Shows the preview, ready to draw (by default modally).
    std::function<void(QPrintPreviewDialog& preview)> ShowPreview;
  };

  // Creating the window runs FormCreate, which takes over the command line.
  explicit TMainForm(const TCommandLine& commandLine, QWidget* parent = nullptr);
  ~TMainForm() override;

  // Components.
  TNyPlot& NyPlot1() const { return *nyPlot1_; }
  TNyPort& NyPort1() const { return *nyPort1_; }
  // The display the view draws on: the paint box.
  TDisplay& PaintBox1Display() const { return *paintBox1Display_; }

  THooks& Hooks() { return hooks_; }
  // The configuration file of this run.
  const std::string& IniFileName() const { return iniFileName_; }
  const TCommandLine& CommandLine() const { return commandLine_; }
  // The settings dialog, created right after the window (not owned; none
  // before it or after it is gone).
  void SetSettingsDialog(QDialog* dialog) { settingsDialog_ = dialog; }
  // Options: the settings dialog, modally; what OK applied is drawn.
  void DoSettingsDlg();

  // Shows the window; an instance for a later page first moves aside.
  void ShowMainWindow();
  // The window's top left corner (of its frame) and client size as they
  // are, or while it is maximized or minimized as they are when it is not.
  QRect NormalPlace() const;
  // The open dialog, then the file chosen opened.
  void FileOpen();
  // Opens `path` as the open dialog would: the view keeps its activation.
  void OpenPlotFile(const QString& path);
  void UpdateCaption();
  // A short note in the status bar: what a key did, errors that need no box.
  void ShowStatus(const QString& text);
  QString StatusText() const;
  // The pages of the plot as the window knows them.
  TPageState PageState() const;
  // Opens the help window at a help context (the settings dialog's too).
  void ShowHelp(int context);
  THelpWindow* HelpWindow() const { return helpWindow_; }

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

  // What the window is doing, for tests: a zoom rectangle being dragged,
  // the tool bar button the popup speaks of, the clipboard file of this
  // run (empty before the first Copy), the pan pad's side.
  bool Dragging() const { return dragging_; }
  // Measure mode is on; the last measurement taken in it.
  bool Measuring() const { return measure_.has_value(); }
  std::optional<TMeasurement> LastMeasurement() const { return lastMeasurement_; }
  // The label Find shows (its place among the hits), -1 when none.
  int CurrentFindHit() const { return find_.Current; }
  // The sheets the print preview drew last.
  int32_t PreviewSheets() const { return previewSheets_; }
  const QWidget* PopupTarget() const;
  const std::string& ClipboardFile() const { return clipboardFile_; }
  bool PanPadOnTheLeft() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  // The keys, the paint box's mouse and the tool bar's right clicks.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A plot file dropped on the window opens.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The window's commands: one action each, made in one table. Commands
  // a key or button runs as well share the action's handler.
  enum class TCommand {
    FileOpen,
    SaveAs,
    CopyBitmap,
    CopyMetafile,
    CopyEnhanced,
    MailBitmap,
    MailMetafile,
    MailEnhanced,
    MailPlot,
    Print,
    SendToPlotter,
    Hardcopy,
    PrintPreview,
    PrinterSetup,
    Close,
    Reload,
    Exit,
    Activate,
    Deactivate,
    Options,
    ZoomIn,
    ZoomOut,
    ZoomAll,
    TrueScale,
    Rotate0,
    Rotate90,
    Rotate180,
    Rotate270,
    Isotropic,
    Anisotropic,
    Measure,
    FollowChanges,
    Find,
    FindNext,
    FindPrevious,
    FirstPage,
    PreviousPage,
    NextPage,
    LastPage,
    GoToPage,
    Help,
    Keyboard,
    PlotInfo,
    About,
    ContextHelp,
    ShowButton,
    Count
  };
  // The tool bar's buttons, in the order of their configuration keys: the
  // bar's, with Measure (before Quit on the bar) last.
  enum class TToolButton {
    Open,
    Paint,
    Print,
    Plot,
    Hardcopy,
    Mail,
    PSetup,
    ZoomIn,
    ZoomOut,
    ZoomAll,
    IsoAniso,
    Plotinfo,
    SaveAs,
    Quit,
    Measure
  };
  enum class TZoom { In, Out, All };
  // Why the plot is read again: F5, or a change on disk.
  enum class TReloadCause { Asked, FileChanged };

  // Building the window.
  void CreateActions();
  void CreateMenus();
  void CreateToolBar(QWidget* client);
  void CreatePanPad();
  void CreatePaintBox(QWidget* client);
  void CreateStatusBar();
  void CreateDialogs();
  void ConnectView();
  void PlaceForFirstStart();
  QAction* Action(TCommand command) const { return actions_[static_cast<std::size_t>(command)]; }
  TSpeedButton* Button(TToolButton button) const { return toolButtons_[static_cast<std::size_t>(button)]; }
  TSpeedButton* PanButton(TPanButton button) const { return panButtons_[static_cast<std::size_t>(button)]; }
  // Whether the Paint button is down: the view is to be drawn.
  bool PaintDown() const;
  void SetPaintDown(bool down);

  // Methods and handlers of the window's commands.
  void FormCreate();
  void FormDestroy();
  void ApplyCommandLine();
  void UpdateControls();
  // Commands that act on a plot can be used only while there is one.
  void EnablePlotCommands(bool enabled);
  void RefreshView();
  // The status bar's zoom, page and size as the view stands; the cursor's
  // place at a pixel of the paint box, nothing when it left.
  void UpdateStatusFields();
  void ShowCursorPosition(std::optional<QPoint> at);
  void PaintClick();
  void mActivateClick();
  // The Activate menu's items: the view switched on or off, if it is not.
  void SetActivation(bool active);
  void NyPlot1Fileopen();
  void NyPlot1Activate();
  void AskForNextPage(int32_t offset);

  // The plot's pages in this window.
  void ConnectPages();
  void NyPlot1PagesChanged();
  // The page commands can be used when there is another page to go to.
  void UpdatePageCommands();
  void GoToPageNumber(int32_t page);
  void StepPage(int32_t step);
  void GoToLastPage();
  void GoToPageClick();
  // More than one page is known of the plot shown in this window.
  bool SeveralPages() const;
  // The page shown or every page, for `command` ("Print 1:1"); asked only
  // when the plot has several pages. Nothing when cancelled.
  std::optional<TPlotPagesChoice> ChoosePlotPages(const QString& command);
  // The same for Save as under `fileName`: a copy of the plot file holds
  // every page anyway.
  std::optional<TPlotPagesChoice> SavePagesChoice(const std::string& fileName);
  // Every page saved under `fileName`, "-2", "-3" ... for the later ones.
  void SaveEveryPage(const std::string& fileName);
  // The plot file over time: reloads, following changes on disk, the
  // recent files.
  void ConnectFiles();
  void ReloadClick();
  void ReloadPlot(TReloadCause cause);
  void PlotFileVanished();
  void FollowChangesClick();
  // Follows the plot file shown while Follow file changes is on.
  void FollowPlotFile();
  // What the window keeps of its own goes into the configuration file
  // only once there is one: nothing is saved until the user saves.
  bool ConfigurationKept() const;
  void RememberRecentFile();
  void FillRecentMenu();
  void OpenRecentFile(const QString& path);
  void moHelpClick();
  void moAboutClick();
  void moTastaturClick();
  void FileExit();
  // The plot closed, the window left empty.
  void ClosePlotFile();

  void PaintBoxMouseDown(Qt::MouseButton button, QPoint at);
  void PaintBoxMouseMove(QPoint at);
  void PaintBoxMouseUp(Qt::MouseButton button, QPoint at);
  // The wheel's turn, in eighths of a degree as Qt gives it: zoom with or
  // without Ctrl, sideways (or with Shift) a pan to the side.
  void PaintBoxWheel(QPoint at, QPoint angleDelta, Qt::KeyboardModifiers modifiers);
  // Dragging the drawing: the plot point under the cursor stays under it.
  bool PanDragging() const { return panDrag_.has_value(); }
  void BeginPanDrag(Qt::MouseButton button, QPoint at);
  void PanDragTo(QPoint at);
  std::optional<std::array<double, 4>> PixelsPerPan(TPlotPoint anchor);
  void EndPanDrag();
  // Measure mode: two clicks, the distance and angle between them.
  void MeasureClick();
  void SetMeasuring(bool on);
  void MeasureClickAt(QPoint at);
  void MeasureHover(QPoint at);
  // The point a click at `at` measures from or to: the line end, corner or
  // centre within a few pixels, else the plot point under it.
  std::optional<TPlotPoint> MeasurePoint(QPoint at) const;
  void ShowMeasureLine();
  // Find: the bar opened, the labels holding its text searched on the
  // page shown, a step to the next (1) or previous (-1) hit.
  void CreateFindBar(QWidget* client);
  void FindClick();
  void FindText(const QString& text);
  void SearchPage();
  void FindStep(int step);
  void ShowHits();
  void CloseFindBar();
  // The Pens panel, kept to the page shown while it is open.
  void CreatePensPanel();
  void ShowPen(int pen, bool shown);
  void UpdatePensPanel();
  // The cursor the paint box shows in the state it is in.
  void UpdatePaintBoxCursor();
  void SetSpaceHeld(bool held);
  void ZoomClick(TZoom zoom);
  // The plot at its true size on the screen.
  void ZoomTrueScale();
  void btArrowClick(TPanButton button);
  void DragPanelMouseDown(QPoint at);
  void DropNav(QPoint at);
  // The pan pad beside the drawing on the left or the right, `top` pixels
  // down (kept on the strip).
  void PlacePanPad(bool left, int top);
  void FormKeyUp(int key, Qt::KeyboardModifiers shift);
  void RotClick(int quarterTurns);
  void IsoAnisoClick();
  void moIsotropicClick(bool anisotropic);
  void FormResize();
  void SpeedbuttonMouseDown(TSpeedButton* button, Qt::MouseButton mouseButton);
  void SpeedBarMouseDown(Qt::MouseButton mouseButton, QPoint at);
  void moEnableBtnClick();

  void FileSave();
  // The Copy item's format: ".BMP", ".WMF" or ".EMF".
  void CopytoClipBrd(const char* extension);
  void FilePrint();
  void FilePrintSetup();
  void HardcopyClick();
  // The print preview, and the sheets it shows: the pages and the sheet
  // range chosen, laid out as the print lays them out.
  struct TPreviewChoice {
    TPreviewOf Of;
    TPlotPagesChoice Pages;
    int32_t FirstSheet;
    int32_t LastSheet;
  };
  void PrintPreviewClick();
  TPrintSheets PlanPreview(const TPreviewChoice& choice, TSheetOrientation orientation);
  void moPlotClick();
  void SendMail(TMailSender sender);
  void PlotinfoClick();
  // Saves the drawing under `fileName`, its extension choosing the format,
  // or puts it on the clipboard (used by Save as, Copy and mail).
  void SaveOrCopy(bool toClipboard, const std::string& fileName);

  // The events of the window's parts.
  void ShowZoomFrame();
  bool HandlesKey(int key, Qt::KeyboardModifiers modifiers) const;
  bool FilterKey(QObject* watched, QEvent* event);
  bool FilterShortcutOverride(QObject* watched, QEvent* event);
  bool FilterPaintBox(QEvent* event);
  bool FilterSpeedBar(QObject* watched, QEvent* event);
  QString RunOpenDialog();
  QString RunSaveDialog();
  void SaveWindowBitmap(bool toClipboard, const std::string& fileName);
  // The drawing as PNG, SVG or PDF; `refresh` draws the window again
  // afterwards (not while the pages of a save take the view's place).
  void SavePicture(const std::string& fileName, const std::string& extension, bool refresh = true);
  void RemoveClipboardFiles();
  QPoint PopupPosition() const;
  int PaintWidth() const;
  int PaintHeight() const;
  void SetColor(TColor color);
  void ApplyUserPens();

  TCommandLine commandLine_;
  std::string iniFileName_;
  THooks hooks_;
  // The components go before the widgets: the view lets go of the paint
  // box while it still exists.
  std::unique_ptr<TDisplay> paintBox_;
  TDisplay* paintBox1Display_ = nullptr;
  std::unique_ptr<TNyPlot> nyPlot1_;
  std::unique_ptr<TNyPort> nyPort1_;
  QDialog* settingsDialog_ = nullptr;
  THelpWindow* helpWindow_ = nullptr;

  // The widgets, named as their objectName.
  QWidget* PaintBox1 = nullptr;
  // The paint box and the pan pad's strip side by side.
  QWidget* drawingRow_ = nullptr;
  QRubberBand* zoomFrame_ = nullptr;
  QFrame* SpeedBar = nullptr;
  std::array<TSpeedButton*, kToolbarButtonCount> toolButtons_{};
  TDragPanel* DragPanel = nullptr;
  // Beside the paint box, left or right, while the pan pad shows.
  TPanPadStrip* PanPadStrip = nullptr;
  QFrame* Panpad = nullptr;
  std::array<TSpeedButton*, kPanButtonCount> panButtons_{};  // by tag
  std::array<QAction*, static_cast<std::size_t>(TCommand::Count)> actions_{};
  QMenu* moCopy = nullptr;
  QMenu* moSendMail = nullptr;
  QMenu* moRotate = nullptr;
  QMenu* moRecent = nullptr;
  TFileFollower* follower_ = nullptr;
  TRecentFiles recent_;
  QMenu* PMButton = nullptr;
  TMainStatusBar* statusBar_ = nullptr;
  QFileDialog* OpenDialog = nullptr;
  QFileDialog* SaveDialog = nullptr;

  // The settings the window works by; the tool bar's and the pan pad's
  // visibility are their widgets'.
  TWindowSettings settings_;
  bool buttonsFixed_ = false;  // BtnFixed: the tool bar popup is disabled

  TPoint dragStart_{};
  TPoint grabOffset_{};
  TPoint dragEnd_{};
  TRect dragRect_{};
  bool dragging_ = false;
  // A drag of the drawing under way: the button, the plot point held under
  // the cursor, and whether the drawing moved.
  struct TPanDrag {
    Qt::MouseButton Button;
    TPlotPoint Anchor;
    // Found once the drawing first moves: x and y pixels of a pan unit in
    // x, then in y.
    std::optional<std::array<double, 4>> PixelsPerPan;
    bool Moved = false;
  };
  std::optional<TPanDrag> panDrag_;
  // Measure mode: the first point, the second (followed by the cursor
  // until it is clicked), and whether the second was clicked.
  struct TMeasureState {
    std::optional<TPlotPoint> From;
    std::optional<TPlotPoint> To;
    bool Fixed = false;
  };
  std::optional<TMeasureState> measure_;
  std::optional<TMeasurement> lastMeasurement_;
  TPlotOverlay* overlay_ = nullptr;
  // What Find looks for, the labels of the page shown that hold it, and
  // the one shown last (-1 before the first).
  struct TFindState {
    QString Query;
    std::vector<TLabelHit> Hits;
    int Current = -1;
  };
  TFindState find_;
  TFindBar* findBar_ = nullptr;
  TPensPanel* pensPanel_ = nullptr;
  int32_t previewSheets_ = 0;
  // Space is held on the paint box: the left button drags the drawing.
  bool spaceHeld_ = false;
  std::string clipboardFile_;
  std::unique_ptr<TMailAttachments> mailAttachments_;
  TSpeedButton* popupTarget_ = nullptr;
  // The keys whose press this window held back, each with whether Alt was
  // down with it.
  std::map<int, bool> heldKeys_;
  bool destroyed_ = false;
  bool statusUpdateQueued_ = false;
  bool shownOnce_ = false;
  // How far the client area lies from the frame's corner when the window
  // is neither maximized nor minimized.
  QPoint normalFrameOffset_;
};

}  // namespace nyplot

#endif
