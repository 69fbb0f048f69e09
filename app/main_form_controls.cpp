// The tool bar, the pan pad and the main menu of the main window.
#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <initializer_list>
#include <iterator>

#include "app/guarded_connection.h"
#include "app/help_pages.h"
#include "app/main_form.h"
#include "app/pan_pad.h"
#include "app/speed_button.h"
#include "app/toolbar_glyphs.h"

namespace nyplot {
namespace {

constexpr int kSpeedBarHeight = 32;
constexpr int kButtonTop = 4;
// Room right of the last button, as left of the first.
constexpr int kSpeedBarMargin = 6;

struct TToolButtonPlace {
  const char* Name;
  int Left;
  const char* Hint;
  int Width;
};

struct TPanButtonPlace {
  const char* Name;
  int Left;
  int Top;
  const char* Hint;
  int Degrees;  // direction of the arrow
};

// In tag order.
constexpr TPanButtonPlace kPanButtons[] = {
    {"btC", 27, 27, "Pan Reset / Zoom All", -1},   {"btUL", 2, 2, "Pan left up", 135},
    {"btU", 27, 2, "Pan up", 90},                  {"btUR", 52, 2, "Pan right up", 45},
    {"btR", 52, 27, "Pan right", 0},               {"btDR", 52, 52, "Pan right down", 315},
    {"btD", 27, 52, "Pan down", 270},              {"btDL", 2, 52, "Pan left down", 225},
    {"btL", 2, 27, "Pan left", 180},
};

}  // namespace

void TMainForm::CreateSpeedBar(QWidget* client) {
  SpeedBar = new QFrame(client);
  SpeedBar->setObjectName("SpeedBar");
  SpeedBar->setFrameShape(QFrame::Panel);
  SpeedBar->setFrameShadow(QFrame::Raised);
  SpeedBar->setFixedHeight(kSpeedBarHeight);
  SpeedBar->setAutoFillBackground(true);
  SpeedBar->setContextMenuPolicy(Qt::PreventContextMenu);
  SpeedBar->installEventFilter(this);
  client->layout()->addWidget(SpeedBar);

  const TToolButtonPlace places[] = {
      {"open", 6, "Open", 25},
      {"Paint", 34, "Activate", 49},
      {"print", 86, "Print to Scale", 25},
      {"Plot", 114, "Send to Plotter", 25},
      {"hardcopy", 142, "Hardcopy", 25},
      {"Mail", 170, "Send Email with draft (Original or Bmp) attached", 25},
      {"PSetup", 198, "Printer setup", 25},
      {"ZoomIn", 250, "Zoom In", 25},
      {"ZoomOut", 278, "Zoom Out", 25},
      {"ZoomAll", 306, "Zoom All", 25},
      {"IsoAniso", 346, "Mappingmode", 25},
      {"Plotinfo", 386, "Plotinfo", 25},
      {"SaveAS", 416, "Save as", 25},
      {"Quit", 472, "Exit", 25},
  };
  // The window is never narrower than its tool bar: a cut bar would hide
  // Exit and the buttons beside it.
  const TToolButtonPlace& last = *std::prev(std::end(places));
  SpeedBar->setMinimumWidth(last.Left + last.Width + kSpeedBarMargin);
  TSpeedButton** fields[] = {&open,     &Paint,   &print,   &Plot,     &hardcopy, &Mail,   &PSetup,
                             &ZoomIn,   &ZoomOut, &ZoomAll, &IsoAniso, &Plotinfo, &SaveAS, &Quit};
  for (std::size_t i = 0; i < std::size(places); ++i) {
    auto* button = new TSpeedButton(SpeedBar, places[i].Name, places[i].Left, kButtonTop, places[i].Hint,
                                    places[i].Width);
    button->setIcon(ToolbarGlyph(places[i].Name));
    button->installEventFilter(this);
    *fields[i] = button;
  }
  Paint->setCheckable(true);
  Paint->setIconSize(QSize(18, 18));
  IsoAniso->setCheckable(true);

  ConnectGuarded(open, &QToolButton::clicked, this, [this] { FileOpen(); });
  ConnectGuarded(Paint, &QToolButton::clicked, this, [this] { PaintClick(); });
  ConnectGuarded(print, &QToolButton::clicked, this, [this] { FilePrint(); });
  ConnectGuarded(Plot, &QToolButton::clicked, this, [this] { moPlotClick(); });
  ConnectGuarded(hardcopy, &QToolButton::clicked, this, [this] { HardcopyClick(); });
  ConnectGuarded(Mail, &QToolButton::clicked, this, [this] { SendMail(Mail); });
  ConnectGuarded(PSetup, &QToolButton::clicked, this, [this] { FilePrintSetup(); });
  for (TSpeedButton* zoom : {ZoomIn, ZoomOut, ZoomAll})
    ConnectGuarded(zoom, &QToolButton::clicked, this, [this, zoom] { ZoomClick(zoom); });
  ConnectGuarded(IsoAniso, &QToolButton::clicked, this, [this] { IsoAnisoClick(); });
  ConnectGuarded(Plotinfo, &QToolButton::clicked, this, [this] { PlotinfoClick(); });
  ConnectGuarded(SaveAS, &QToolButton::clicked, this, [this] { FileSave(); });
  ConnectGuarded(Quit, &QToolButton::clicked, this, [this] { FileExit(); });

  PMButton = new QMenu(this);
  PMButton->setObjectName("PMButton");
  moEnableBtn = PMButton->addAction("Enabled");
  moEnableBtn->setObjectName("moEnableBtn");
  moEnableBtn->setCheckable(true);
  moEnableBtn->setChecked(true);
  ConnectGuarded(moEnableBtn, &QAction::triggered, this, [this] { moEnableBtnClick(); });
}

void TMainForm::CreatePanPad(QWidget*) {
  PanPadStrip = new TPanPadStrip(drawingRow_);
  PanPadStrip->setObjectName("PanPadStrip");
  drawingRow_->layout()->addWidget(PanPadStrip);
  DragPanel = new TDragPanel(PanPadStrip);
  DragPanel->setObjectName("DragPanel");
  DragPanel->resize(120, 120);
  DragPanel->setToolTip("Drag me");
  DragPanel->OnMouseDown = [this](QPoint at) { Guarded([this, at] { DragPanelMouseDown(at); }); };
  DragPanel->OnDrop = [this](QPoint at) { Guarded([this, at] { DropNav(at); }); };
  DragPanel->hide();
  PanPadStrip->Hold(DragPanel);
  PlacePanPad(true, TPanPadStrip::kMargin);

  Panpad = new QFrame(DragPanel);
  Panpad->setObjectName("Panpad");
  Panpad->setGeometry(20, 20, 79, 79);
  Panpad->setFrameShape(QFrame::Panel);
  Panpad->setFrameShadow(QFrame::Sunken);
  Panpad->setCursor(Qt::ArrowCursor);
  auto* caption = new QLabel("Panpad", Panpad);
  caption->setAlignment(Qt::AlignCenter);
  caption->setGeometry(0, 0, 79, 79);

  TSpeedButton** fields[] = {&btC, &btUL, &btU, &btUR, &btR, &btDR, &btD, &btDL, &btL};
  for (int tag = 0; tag < kPanButtonCount; ++tag) {
    const TPanButtonPlace& place = kPanButtons[tag];
    auto* button = new TSpeedButton(Panpad, place.Name, place.Left, place.Top, place.Hint);
    button->Tag = tag;
    button->setIcon(PanGlyph(place.Degrees, place.Degrees < 0));
    ConnectGuarded(button, &QToolButton::clicked, this, [this, button] { btArrowClick(button); });
    *fields[tag] = button;
    panButtons_[static_cast<std::size_t>(tag)] = button;
  }
}

namespace {

QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QString& hint = {}) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  if (!hint.isEmpty()) {
    action->setStatusTip(hint);
    action->setToolTip(hint);
  }
  return action;
}

QMenu* AddSubMenu(QMenu* menu, const char* name, const QString& caption, const QString& hint = {}) {
  QMenu* sub = menu->addMenu(caption);
  sub->setObjectName(name);
  sub->menuAction()->setObjectName(QString(name) + "Item");
  sub->setToolTipsVisible(true);
  if (!hint.isEmpty()) sub->menuAction()->setStatusTip(hint);
  return sub;
}

// Makes `items` one choice: exactly one of them is checked, `checked` to
// begin with.
void MakeChoice(QObject* owner, std::initializer_list<QAction*> items, QAction* checked) {
  auto* group = new QActionGroup(owner);
  for (QAction* item : items) {
    item->setCheckable(true);
    group->addAction(item);
  }
  checked->setChecked(true);
}

QAction* AddSeparator(QMenu* menu, const char* name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(name);
  return separator;
}

}  // namespace

void TMainForm::CreateMenus() {
  menuBar()->setObjectName("MainMenu");
  CreateFileMenu();
  mActivate = menuBar()->addMenu("&Activate");
  mActivate->setObjectName("mActivate");
  mActivate->menuAction()->setObjectName("mActivateItem");
  // The keys go through the window's own key handling, so the menu only
  // names them.
  moActivate = AddItem(mActivate, "moActivate", "&Activate\tEnter", "Draw the plot and follow every change");
  moDeactivate = AddItem(mActivate, "moDeactivate", "De&activate\tEsc", "Stop drawing the plot");
  MakeChoice(mActivate, {moActivate, moDeactivate}, moDeactivate);
  for (QAction* item : {moActivate, moDeactivate})
    ConnectGuarded(item, &QAction::triggered, this, [this, item] {
      if (Paint->isChecked() != (item == moActivate)) mActivateClick();
    });
  moSettings = menuBar()->addAction("&Options");
  moSettings->setObjectName("moSettings");
  moSettings->setStatusTip("Invoke options dialog");
  ConnectGuarded(moSettings, &QAction::triggered, this, [this] { DoSettingsDlg(); });
  CreateViewMenu();
  CreateInfoMenu();
}

void TMainForm::CreateFileMenu() {
  FileMenu = menuBar()->addMenu("&File");
  FileMenu->setObjectName("FileMenu");
  FileMenu->setToolTipsVisible(true);
  // A plot file may have gone since the commands were last looked at.
  ConnectGuarded(FileMenu, &QMenu::aboutToShow, this, [this] { UpdateControls(); });
  FileOpenItem = AddItem(FileMenu, "FileOpenItem", "&Open…", "Open existing file");
  ConnectGuarded(FileOpenItem, &QAction::triggered, this, [this] { FileOpen(); });
  moSave = AddItem(FileMenu, "moSave", "Sa&ve as…", "Save draft as...");
  ConnectGuarded(moSave, &QAction::triggered, this, [this] { FileSave(); });

  moCopy = AddSubMenu(FileMenu, "moCopy", "&Copy", "Copy to Clipboard");
  moCoBmp = AddItem(moCopy, "moCoBmp", "Bitmap");
  moCoBmp->setShortcut(QKeySequence("Ctrl+C"));
  moCoMeta = AddItem(moCopy, "moCoMeta", "WMF");
  moCoEnhanced = AddItem(moCopy, "moCoEnhanced", "EMF");
  for (QAction* item : {moCoBmp, moCoMeta, moCoEnhanced})
    ConnectGuarded(item, &QAction::triggered, this, [this, item] { CopytoClipBrd(item); });

  moSendMail = AddSubMenu(FileMenu, "moSendMail", "Send &Mail", "Send email with file attached ");
  moMaBmp = AddItem(moSendMail, "moMaBmp", "Bitmap");
  moMaMeta = AddItem(moSendMail, "moMaMeta", "WMF");
  moMaEnhanced = AddItem(moSendMail, "moMaEnhanced", "EMF");
  moMaPlot = AddItem(moSendMail, "moMaPlot", "Original");
  for (QAction* item : {moMaBmp, moMaMeta, moMaEnhanced, moMaPlot})
    ConnectGuarded(item, &QAction::triggered, this, [this, item] { SendMail(item); });

  AddSeparator(FileMenu, "N1");
  FilePrintItem = AddItem(FileMenu, "FilePrintItem", "&Print 1:1…", "Print to scale");
  ConnectGuarded(FilePrintItem, &QAction::triggered, this, [this] { FilePrint(); });
  moPlot = AddItem(FileMenu, "moPlot", "Send to P&lotter…", "Send original file to plotter");
  ConnectGuarded(moPlot, &QAction::triggered, this, [this] { moPlotClick(); });
  // The tool bar's hardcopy button prints the window contents; the menu
  // item does the same rather than nothing.
  moHardCopy = AddItem(FileMenu, "moHardCopy", "&HardCopy", "Print window contents");
  ConnectGuarded(moHardCopy, &QAction::triggered, this, [this] { HardcopyClick(); });
  FilePrintSetupItem = AddItem(FileMenu, "FilePrintSetupItem", "Printer &Setup…", "Invoke printer setup dialog");
  ConnectGuarded(FilePrintSetupItem, &QAction::triggered, this, [this] { FilePrintSetup(); });
  AddSeparator(FileMenu, "N4");
  FileExitItem = AddItem(FileMenu, "FileExitItem", "E&xit", "Exit application");
  ConnectGuarded(FileExitItem, &QAction::triggered, this, [this] { FileExit(); });
}

void TMainForm::CreateViewMenu() {
  Ansicht = menuBar()->addMenu("&View");
  Ansicht->setObjectName("Ansicht");
  Ansicht->setToolTipsVisible(true);
  moZoomIn = AddItem(Ansicht, "moZoomIn", "&Zoom In");
  moZoomOut = AddItem(Ansicht, "moZoomOut", "Zoom &Out");
  moZoomAll = AddItem(Ansicht, "moZoomAll", "Zoom &All");
  for (QAction* item : {moZoomIn, moZoomOut, moZoomAll})
    ConnectGuarded(item, &QAction::triggered, this, [this, item] { ZoomClick(item); });
  AddSeparator(Ansicht, "N3");
  moRotate = AddSubMenu(Ansicht, "moRotate", "&Rotation 0°");
  morot_0 = AddItem(moRotate, "morot_0", "    0°");
  morot_90 = AddItem(moRotate, "morot_90", "  90°");
  morot_180 = AddItem(moRotate, "morot_180", "180°");
  morot_270 = AddItem(moRotate, "morot_270", "270°");
  // The menu marks the angle the drawing is turned by.
  MakeChoice(moRotate, {morot_0, morot_90, morot_180, morot_270}, morot_0);
  for (QAction* item : {morot_0, morot_90, morot_180, morot_270})
    ConnectGuarded(item, &QAction::triggered, this, [this, item] { RotClick(item); });
  moIsotropic = AddItem(Ansicht, "moIsotropic", "&Isotropic", "Maintain aspect ratio");
  moAnisotropic = AddItem(Ansicht, "moAnisotropic", "&Anisotropic", "Size to fit");
  // One mapping mode or the other, never both or neither.
  MakeChoice(Ansicht, {moIsotropic, moAnisotropic}, moIsotropic);
  for (QAction* item : {moIsotropic, moAnisotropic})
    ConnectGuarded(item, &QAction::triggered, this, [this, item] { moIsotropicClick(item); });
}

void TMainForm::CreateInfoMenu() {
  mInfo = menuBar()->addMenu("&Info");
  mInfo->setObjectName("mInfo");
  moHelp = AddItem(mInfo, "moHelp", "&Help");
  ConnectGuarded(moHelp, &QAction::triggered, this, [this] { moHelpClick(); });
  moTastatur = AddItem(mInfo, "moTastatur", "&Keyboard");
  ConnectGuarded(moTastatur, &QAction::triggered, this, [this] { moTastaturClick(); });
  moPlotinfo = AddItem(mInfo, "moPlotinfo", "&Plot");
  ConnectGuarded(moPlotinfo, &QAction::triggered, this, [this] { moPlotinfoClick(); });
  moAbout = AddItem(mInfo, "moAbout", "&About");
  // F1 opens the window's own help topic.
  auto* contextHelp = new QAction(this);
  contextHelp->setObjectName("ContextHelp");
  contextHelp->setShortcut(QKeySequence::HelpContents);
  addAction(contextHelp);
  ConnectGuarded(contextHelp, &QAction::triggered, this, [this] { ShowHelp(kHelpMainWindow); });
  ConnectGuarded(moAbout, &QAction::triggered, this, [this] { moAboutClick(); });
}

}  // namespace nyplot
