// The main window's commands, its menus, its tool bar and its pan pad.
// Every command is an action of the table in CreateActions; the menus
// place them, and the tool bar's and pan pad's buttons run the same
// handlers. A new command is a row of that table and its place in a menu.
#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <type_traits>

#include "app/guarded_connection.h"
#include "app/help_pages.h"
#include "app/mail_message.h"
#include "app/main_form.h"
#include "app/pan_pad.h"
#include "app/pens_panel.h"
#include "app/speed_button.h"
#include "app/toolbar_glyphs.h"

namespace nyplot {
namespace {

// Pixels, set as a fixed height. With the top offset of 4 below, 28 pixels remain for a button
// before it would be cut off.
constexpr int kSpeedBarHeight = 32;
constexpr int kButtonTop = 4;
// Room right of the last button, as left of the first.
constexpr int kSpeedBarMargin = 6;

// One pan button as the table below describes it. Left and Top are pixels inside Panpad and form a
// three by three grid in steps of 25: 2, 27, 52. A row's index matters as much as its fields,
// since CreatePanPad turns it into the button's Tag and its TPanButton.
struct TPanButtonPlace {
  const char* Name;
  int Left;
  int Top;
  const char* Hint;
  // Counted anticlockwise from the right, so 0 points right, 90 up, 180 left and 270 down. A
  // negative value marks the centre button, which has no direction.
  int Degrees;  // direction of the arrow
};

// In tag order.
constexpr TPanButtonPlace kPanButtons[] = {
    {"btC", 27, 27, "Pan Reset / Zoom All", -1},
    {"btUL", 2, 2, "Pan left up", 135},
    {"btU", 27, 2, "Pan up", 90},
    {"btUR", 52, 2, "Pan right up", 45},
    {"btR", 52, 27, "Pan right", 0},
    {"btDR", 52, 52, "Pan right down", 315},
    {"btD", 27, 52, "Pan down", 270},
    {"btDL", 2, 52, "Pan left down", 225},
    {"btL", 2, 27, "Pan left", 180},
};

// Adds a menu inside `menu`, which owns it, and names both objects that make it up: for "moCopy"
// the menu itself is "moCopy" and the entry that opens it is "moCopyItem". The two names have to
// differ for a lookup by object name to tell them apart.
QMenu* AddSubMenu(QMenu* menu, const char* name, const QString& caption, const QString& hint = {}) {
  QMenu* sub = menu->addMenu(caption);
  sub->setObjectName(name);
  sub->menuAction()->setObjectName(QString(name) + "Item");
  // A QMenu does not show the tool tips of its actions unless told to, so the hints CreateActions
  // sets would stay unseen here.
  sub->setToolTipsVisible(true);
  // The hint goes to the entry in the parent menu, not to the submenu's own items. Without a hint,
  // as for moRotate, no status tip is set.
  if (!hint.isEmpty()) sub->menuAction()->setStatusTip(hint);
  return sub;
}

// Adds a top level menu, owned by the bar. Unlike AddSubMenu it names only the menu, not its entry
// in the bar, and it turns tool tips on; a caller that wants otherwise changes that afterwards, as
// CreateMenus does for mActivate and mInfo.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  menu->setToolTipsVisible(true);
  return menu;
}

// Makes `items` one choice: exactly one of them is checked, `checked` to
// begin with.
void MakeChoice(QObject* owner, std::initializer_list<QAction*> items, QAction* checked) {
  // A QActionGroup is exclusive by default, which is what unchecks the other items. No pointer to
  // it is kept: `owner` as its parent keeps it alive and deletes it.
  auto* group = new QActionGroup(owner);
  for (QAction* item : items) {
    item->setCheckable(true);
    group->addAction(item);
  }
  // Comes after the loop, when the item is checkable and in its group. setChecked emits toggled
  // but not triggered, so marking the first choice does not run the command behind it.
  checked->setChecked(true);
}

// PortableText reads the names the same way whatever the platform or language, so the table can
// spell keys as "Ctrl+O" or "PgDown". The text must stay within Latin-1.
QKeySequence Key(const char* text) { return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText); }

QAction* AddSeparator(QMenu* menu, const char* name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(name);
  return separator;
}

}  // namespace

// Fills actions_ with one QAction for each row, then sets up which of them can be checked and how
// they start. CreateMenus only places these actions, so this has to run before it.
void TMainForm::CreateActions() {
  using C = TCommand;
  // A row finds its place through Command, not through its position, so rows can be reordered
  // freely. The static_assert after the table compares only the number of rows with
  // TCommand::Count; each command must therefore appear exactly once, as a doubled row could stand
  // in for a forgotten one.
  struct TCommandRow {
    TCommand Command;
    const char* Name;
    // UTF-8, with "&" before the mnemonic letter. Text after a tab is shown in the menu's shortcut
    // column but binds no key: "&Activate\tEnter" displays Enter while its Shortcuts list is
    // empty.
    const char* Caption;
    const char* Hint;
    // The first is the one the menu shows.
    QList<QKeySequence> Shortcuts;
    // A plain function pointer, which the table's lambdas convert to only because they capture
    // nothing. The form comes in as the argument instead.
    void (*Run)(TMainForm& form);
  };
  // One row a command. The keys of the desktop's other programs are
  // shortcuts; the window's own keys (keyboard_keys.h) are its key handling.
  // clang-format off
  const TCommandRow rows[] = {
      {C::FileOpen, "FileOpenItem", "&Open…", "Open existing file", {Key("Ctrl+O")}, [](TMainForm& f) { f.FileOpen(); }},
      {C::SaveAs, "moSave", "Sa&ve as…", "Save draft as...", {Key("Ctrl+S")}, [](TMainForm& f) { f.FileSave(); }},
      {C::CopyBitmap, "moCoBmp", "Bitmap", "", {Key("Ctrl+C")}, [](TMainForm& f) { f.CopytoClipBrd(".BMP"); }},
      {C::CopyMetafile, "moCoMeta", "WMF", "", {}, [](TMainForm& f) { f.CopytoClipBrd(".WMF"); }},
      {C::CopyEnhanced, "moCoEnhanced", "EMF", "", {}, [](TMainForm& f) { f.CopytoClipBrd(".EMF"); }},
      {C::MailBitmap, "moMaBmp", "Bitmap", "", {}, [](TMainForm& f) { f.SendMail(TMailSender::Bitmap); }},
      {C::MailMetafile, "moMaMeta", "WMF", "", {}, [](TMainForm& f) { f.SendMail(TMailSender::Metafile); }},
      {C::MailEnhanced, "moMaEnhanced", "EMF", "", {}, [](TMainForm& f) { f.SendMail(TMailSender::Enhanced); }},
      {C::MailPlot, "moMaPlot", "Original", "", {}, [](TMainForm& f) { f.SendMail(TMailSender::Original); }},
      {C::Print, "FilePrintItem", "&Print 1:1…", "Print to scale", {Key("Ctrl+P")}, [](TMainForm& f) { f.FilePrint(); }},
      {C::SendToPlotter, "moPlot", "Send to P&lotter…", "Send original file to plotter", {},
          [](TMainForm& f) { f.moPlotClick(); }},
      // The tool bar's hardcopy button prints the window contents; the menu
      // item does the same rather than nothing.
      {C::Hardcopy, "moHardCopy", "&HardCopy", "Print window contents", {}, [](TMainForm& f) { f.HardcopyClick(); }},
      {C::PrintPreview, "moPrintPreview", "Print Previe&w…", "See the sheets Print 1:1 or HardCopy puts out", {},
          [](TMainForm& f) { f.PrintPreviewClick(); }},
      {C::PrinterSetup, "FilePrintSetupItem", "Printer &Setup…", "Invoke printer setup dialog", {},
          [](TMainForm& f) { f.FilePrintSetup(); }},
      {C::Close, "moClose", "&Close", "Close the plot", {Key("Ctrl+W")}, [](TMainForm& f) { f.ClosePlotFile(); }},
      {C::Reload, "moReload", "R&eload", "Read the plot file again", {Key("F5")}, [](TMainForm& f) { f.ReloadClick(); }},
      {C::Exit, "FileExitItem", "E&xit", "Exit application", {Key("Ctrl+Q")}, [](TMainForm& f) { f.FileExit(); }},
      // The keys go through the window's own key handling, so the menu only
      // names them.
      {C::Activate, "moActivate", "&Activate\tEnter", "Draw the plot and follow every change", {},
          [](TMainForm& f) { f.SetActivation(true); }},
      {C::Deactivate, "moDeactivate", "De&activate\tEsc", "Stop drawing the plot", {},
          [](TMainForm& f) { f.SetActivation(false); }},
      {C::Options, "moSettings", "&Options", "Invoke options dialog", {}, [](TMainForm& f) { f.DoSettingsDlg(); }},
      // Ctrl++ is Ctrl+= on most keyboards; "=" is "+" without Shift.
      {C::ZoomIn, "moZoomIn", "&Zoom In", "", {Key("Ctrl++"), Key("+"), Key("="), Key("Ctrl+=")},
          [](TMainForm& f) { f.ZoomClick(TZoom::In); }},
      {C::ZoomOut, "moZoomOut", "Zoom &Out", "", {Key("Ctrl+-"), Key("-")}, [](TMainForm& f) { f.ZoomClick(TZoom::Out); }},
      {C::ZoomAll, "moZoomAll", "Zoom &All", "", {Key("Ctrl+0")}, [](TMainForm& f) { f.ZoomClick(TZoom::All); }},
      {C::TrueScale, "moTrueScale", "&True Scale", "Show the plot at its true size", {Key("Ctrl+1")},
          [](TMainForm& f) { f.ZoomTrueScale(); }},
      {C::Rotate0, "morot_0", "    0°", "", {}, [](TMainForm& f) { f.RotClick(0); }},
      {C::Rotate90, "morot_90", "  90°", "", {}, [](TMainForm& f) { f.RotClick(1); }},
      {C::Rotate180, "morot_180", "180°", "", {}, [](TMainForm& f) { f.RotClick(2); }},
      {C::Rotate270, "morot_270", "270°", "", {}, [](TMainForm& f) { f.RotClick(3); }},
      {C::Isotropic, "moIsotropic", "&Isotropic", "Maintain aspect ratio", {},
          [](TMainForm& f) { f.moIsotropicClick(false); }},
      {C::Anisotropic, "moAnisotropic", "&Anisotropic", "Size to fit", {},
          [](TMainForm& f) { f.moIsotropicClick(true); }},
      {C::Measure, "moMeasure", "&Measure", "Measure distances and angles: click two points", {Key("M")},
          [](TMainForm& f) { f.MeasureClick(); }},
      {C::FollowChanges, "moFollow", "Follow file c&hanges", "Show the plot anew when it changes on disk", {},
          [](TMainForm& f) { f.FollowChangesClick(); }},
      {C::Find, "moFind", "Fin&d…", "Find a text among the labels", {Key("Ctrl+F")}, [](TMainForm& f) { f.FindClick(); }},
      {C::FindNext, "moFindNext", "Find Ne&xt", "The next label with the text", {Key("F3")},
          [](TMainForm& f) { f.FindStep(1); }},
      {C::FindPrevious, "moFindPrevious", "Find Previo&us", "The label before with the text", {Key("Shift+F3")},
          [](TMainForm& f) { f.FindStep(-1); }},
      {C::FirstPage, "moFirstPage", "&First Page", "Show the plot's first page", {Key("Ctrl+Home")},
          [](TMainForm& f) { f.GoToPageNumber(1); }},
      {C::PreviousPage, "moPreviousPage", "Pre&vious Page", "Show the page before", {Key("PgUp")},
          [](TMainForm& f) { f.StepPage(-1); }},
      {C::NextPage, "moNextPage", "&Next Page", "Show the next page", {Key("PgDown")},
          [](TMainForm& f) { f.StepPage(1); }},
      {C::LastPage, "moLastPage", "&Last Page", "Show the plot's last page", {Key("Ctrl+End")},
          [](TMainForm& f) { f.GoToLastPage(); }},
      {C::GoToPage, "moGoToPage", "&Go to Page…", "Show a page of the plot by its number", {Key("Ctrl+G")},
          [](TMainForm& f) { f.GoToPageClick(); }},
      {C::Help, "moHelp", "&Help", "", {}, [](TMainForm& f) { f.moHelpClick(); }},
      {C::Keyboard, "moTastatur", "&Keyboard", "", {}, [](TMainForm& f) { f.moTastaturClick(); }},
      {C::PlotInfo, "moPlotinfo", "&Plot", "", {}, [](TMainForm& f) { f.PlotinfoClick(); }},
      {C::About, "moAbout", "&About", "", {}, [](TMainForm& f) { f.moAboutClick(); }},
      // F1 opens the window's own help topic.
      {C::ContextHelp, "ContextHelp", "", "", {QKeySequence(QKeySequence::HelpContents)},
          [](TMainForm& f) { f.ShowHelp(kHelpMainWindow); }},
      {C::ShowButton, "moEnableBtn", "Enabled", "", {}, [](TMainForm& f) { f.moEnableBtnClick(); }},
  };
  // clang-format on
  static_assert(std::extent_v<decltype(rows)> == static_cast<std::size_t>(TCommand::Count),
                "a command without its row");
  for (const TCommandRow& row : rows) {
    // The form is the parent and so owns the action; menus that show it only refer to it. fromUtf8
    // is needed for the "…" and "°" in the captions.
    auto* action = new QAction(QString::fromUtf8(row.Caption), this);
    action->setObjectName(row.Name);
    // Tests the first character, so a row without a hint needs "" and not a null pointer. Without
    // a hint, Qt derives the tool tip from the caption.
    if (*row.Hint) {
      action->setStatusTip(row.Hint);
      action->setToolTip(row.Hint);
    }
    action->setShortcuts(row.Shortcuts);
    // `run` is copied into the lambda because `rows` and `row` are gone once this method returns,
    // long before the action is triggered.
    ConnectGuarded(action, &QAction::triggered, this, [this, run = row.Run] { run(*this); });
    actions_[static_cast<std::size_t>(row.Command)] = action;
  }
  // The form starts deactivated as far as the menu shows. This only sets the mark; SetActivation
  // is not called here.
  MakeChoice(this, {Action(C::Activate), Action(C::Deactivate)}, Action(C::Deactivate));
  // The menu marks the angle the drawing is turned by.
  MakeChoice(this, {Action(C::Rotate0), Action(C::Rotate90), Action(C::Rotate180), Action(C::Rotate270)},
             Action(C::Rotate0));
  // One mapping mode or the other, never both or neither.
  MakeChoice(this, {Action(C::Isotropic), Action(C::Anisotropic)}, Action(C::Isotropic));
  // Qt flips the mark of a checkable action before it emits triggered, so the handlers of these
  // three commands already find the new state when they run.
  Action(C::Measure)->setCheckable(true);
  Action(C::FollowChanges)->setCheckable(true);
  Action(C::FollowChanges)->setChecked(true);
  Action(C::ShowButton)->setCheckable(true);
  Action(C::ShowButton)->setChecked(true);
  // ContextHelp is placed in no menu, and a shortcut works only while its action is attached to
  // some widget. Adding it to the form is what makes its key work.
  addAction(Action(C::ContextHelp));
}

// Builds the menu bar and the separate PMButton popup. Items appear in the order they are added,
// so the order of the calls is the layout. It needs the actions from CreateActions and an existing
// pensPanel_.
void TMainForm::CreateMenus() {
  using C = TCommand;
  menuBar()->setObjectName("MainMenu");
  QMenu* file = AddMenu(menuBar(), "FileMenu", "&File");
  // A plot file may have gone since the commands were last looked at.
  ConnectGuarded(file, &QMenu::aboutToShow, this, [this] { UpdateControls(); });
  file->addActions({Action(C::FileOpen)});
  // Left empty here. aboutToShow is emitted before the menu appears, so FillRecentMenu has its
  // entries ready in time.
  moRecent = AddSubMenu(file, "moRecent", "&Recent", "Open one of the plots opened last");
  // The list as the configuration file has it now: another window may
  // have opened a plot since.
  ConnectGuarded(moRecent, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  file->addActions({Action(C::SaveAs)});
  moCopy = AddSubMenu(file, "moCopy", "&Copy", "Copy to Clipboard");
  moCopy->addActions({Action(C::CopyBitmap), Action(C::CopyMetafile), Action(C::CopyEnhanced)});
  moSendMail = AddSubMenu(file, "moSendMail", "Send &Mail", "Send email with file attached ");
  moSendMail->addActions(
      {Action(C::MailBitmap), Action(C::MailMetafile), Action(C::MailEnhanced), Action(C::MailPlot)});
  AddSeparator(file, "N1");
  file->addActions({Action(C::Print), Action(C::SendToPlotter), Action(C::Hardcopy), Action(C::PrintPreview),
                    Action(C::PrinterSetup)});
  AddSeparator(file, "N4");
  file->addActions({Action(C::Reload), Action(C::Close), Action(C::Exit)});

  // Activation is a menu of its own: a menu word that switched at a click
  // would act before the user saw what it does.
  QMenu* activation = AddMenu(menuBar(), "mActivate", "&Activate");
  // Undoes what AddMenu has just switched on.
  activation->setToolTipsVisible(false);
  activation->menuAction()->setObjectName("mActivateItem");
  activation->addActions({Action(C::Activate), Action(C::Deactivate)});
  // Sits directly in the bar rather than in a menu, so a click on the word runs the command at
  // once.
  menuBar()->addAction(Action(C::Options));

  QMenu* view = AddMenu(menuBar(), "Ansicht", "&View");
  view->addActions(
      {Action(C::ZoomIn), Action(C::ZoomOut), Action(C::ZoomAll), Action(C::TrueScale), Action(C::Measure)});
  AddSeparator(view, "N3");
  // The caption names an angle, and 0° agrees with Rotate0, which CreateActions checks as the
  // first choice. Whatever changes one at the start must change the other.
  moRotate = AddSubMenu(view, "moRotate", "&Rotation 0°");
  moRotate->addActions({Action(C::Rotate0), Action(C::Rotate90), Action(C::Rotate180), Action(C::Rotate270)});
  view->addActions({Action(C::Isotropic), Action(C::Anisotropic)});
  view->addActions({Action(C::Find), Action(C::FindNext), Action(C::FindPrevious)});
  view->addAction(Action(C::FollowChanges));
  // The panel's own action for showing and hiding itself, not a row of the command table. Qt keeps
  // its mark in step with the panel's visibility.
  view->addAction(pensPanel_->toggleViewAction());
  AddSeparator(view, "N5");
  view->addActions({Action(C::FirstPage), Action(C::PreviousPage), Action(C::NextPage), Action(C::LastPage),
                    Action(C::GoToPage)});

  QMenu* info = AddMenu(menuBar(), "mInfo", "&Info");
  info->setToolTipsVisible(false);
  info->addActions({Action(C::Help), Action(C::Keyboard), Action(C::PlotInfo), Action(C::About)});

  // Belongs to neither the bar nor another menu, so the form is made its parent to own it.
  PMButton = new QMenu(this);
  PMButton->setObjectName("PMButton");
  PMButton->addAction(Action(C::ShowButton));
}

// Builds the bar as a frame whose buttons stand at fixed pixel positions. `client` must already
// have a layout, as the bar is added to it without a check.
void TMainForm::CreateToolBar(QWidget* client) {
  SpeedBar = new QFrame(client);
  SpeedBar->setObjectName("SpeedBar");
  SpeedBar->setFrameShape(QFrame::Panel);
  SpeedBar->setFrameShadow(QFrame::Raised);
  SpeedBar->setFixedHeight(kSpeedBarHeight);
  SpeedBar->setAutoFillBackground(true);
  // With this policy a right click is neither turned into a context menu nor passed on to the
  // parent for one; it reaches the bar as ordinary mouse events, which the event filter below sees
  // first.
  SpeedBar->setContextMenuPolicy(Qt::PreventContextMenu);
  SpeedBar->installEventFilter(this);
  client->layout()->addWidget(SpeedBar);

  using B = TToolButton;
  // Holds a handler, not a TCommand: the button is not tied to the QAction of the same command. Qt
  // therefore does not carry the action's mark or enabled state over to the button, and code that
  // changes one has to change the other itself.
  struct TButtonRow {
    TToolButton Button;
    const char* Name;
    // Pixels from the bar's left edge, chosen with the widths in mind: Open ends at 6 + 25 = 31
    // and Paint starts at 34; Paint ends at 34 + 49 = 83 and Print starts at 86.
    int Left;
    const char* Hint;
    int Width;
    void (*Run)(TMainForm& form);
  };
  // One row a button.
  // clang-format off
  const TButtonRow rows[] = {
      {B::Open, "open", 6, "Open", 25, [](TMainForm& f) { f.FileOpen(); }},
      {B::Paint, "Paint", 34, "Activate", 49, [](TMainForm& f) { f.PaintClick(); }},
      {B::Print, "print", 86, "Print to Scale", 25, [](TMainForm& f) { f.FilePrint(); }},
      {B::Plot, "Plot", 114, "Send to Plotter", 25, [](TMainForm& f) { f.moPlotClick(); }},
      {B::Hardcopy, "hardcopy", 142, "Hardcopy", 25, [](TMainForm& f) { f.HardcopyClick(); }},
      {B::Mail, "Mail", 170, "Send Email with draft (Original or Bmp) attached", 25,
          [](TMainForm& f) { f.SendMail(TMailSender::ToolButton); }},
      {B::PSetup, "PSetup", 198, "Printer setup", 25, [](TMainForm& f) { f.FilePrintSetup(); }},
      {B::ZoomIn, "ZoomIn", 250, "Zoom In", 25, [](TMainForm& f) { f.ZoomClick(TZoom::In); }},
      {B::ZoomOut, "ZoomOut", 278, "Zoom Out", 25, [](TMainForm& f) { f.ZoomClick(TZoom::Out); }},
      {B::ZoomAll, "ZoomAll", 306, "Zoom All", 25, [](TMainForm& f) { f.ZoomClick(TZoom::All); }},
      {B::IsoAniso, "IsoAniso", 346, "Mappingmode", 25, [](TMainForm& f) { f.IsoAnisoClick(); }},
      {B::Plotinfo, "Plotinfo", 386, "Plotinfo", 25, [](TMainForm& f) { f.PlotinfoClick(); }},
      {B::SaveAs, "SaveAS", 416, "Save as", 25, [](TMainForm& f) { f.FileSave(); }},
      {B::Quit, "Quit", 472, "Exit", 25, [](TMainForm& f) { f.FileExit(); }},
      {B::Measure, "Measure", 444, "Measure", 25, [](TMainForm& f) { f.MeasureClick(); }},
  };
  // clang-format on
  static_assert(std::extent_v<decltype(rows)> == kToolbarButtonCount, "a tool bar button without its row");
  // The window is never narrower than its tool bar: a cut bar would hide
  // Exit and the buttons beside it.
  int barEnd = 0;
  // The maximum is needed because the rows are not sorted by position: the last row, Measure, ends
  // at 444 + 25 = 469, but Quit ends at 472 + 25 = 497.
  for (const TButtonRow& row : rows) barEnd = std::max(barEnd, row.Left + row.Width);
  // With the present rows 497 + 6 = 503 pixels.
  SpeedBar->setMinimumWidth(barEnd + kSpeedBarMargin);
  for (const TButtonRow& row : rows) {
    auto* button = new TSpeedButton(SpeedBar, row.Name, row.Left, kButtonTop, row.Hint, row.Width);
    // The object name also selects the glyph, so renaming a button here affects its picture too.
    button->setIcon(ToolbarGlyph(row.Name));
    // The filter on SpeedBar does not see events that go to its children, so each button needs it
    // as well.
    button->installEventFilter(this);
    ConnectGuarded(button, &QToolButton::clicked, this, [this, run = row.Run] { run(*this); });
    toolButtons_[static_cast<std::size_t>(row.Button)] = button;
  }
  // Checkable buttons flip at a click before clicked is emitted. Calling setChecked from code does
  // not emit clicked, so a button can be brought in line with the form's state without running its
  // command.
  Button(B::Paint)->setCheckable(true);
  Button(B::Paint)->setIconSize(QSize(18, 18));
  Button(B::IsoAniso)->setCheckable(true);
  Button(B::Measure)->setCheckable(true);
}

// Builds the pad from the outside in: the strip in drawingRow_'s layout, the draggable panel on
// the strip, the Panpad frame on the panel and the nine buttons on the frame. drawingRow_ must
// have its layout by then.
void TMainForm::CreatePanPad() {
  PanPadStrip = new TPanPadStrip(drawingRow_);
  PanPadStrip->setObjectName("PanPadStrip");
  drawingRow_->layout()->addWidget(PanPadStrip);
  DragPanel = new TDragPanel(PanPadStrip);
  DragPanel->setObjectName("DragPanel");
  DragPanel->resize(120, 120);
  DragPanel->setToolTip("Drag me");
  // These callbacks are plain function members rather than Qt signals, so ConnectGuarded does not
  // fit and each body is wrapped in Guarded by hand.
  DragPanel->OnMouseDown = [this](QPoint at) { Guarded([this, at] { DragPanelMouseDown(at); }); };
  DragPanel->OnDrop = [this](QPoint at) { Guarded([this, at] { DropNav(at); }); };
  // A child hidden explicitly stays hidden when its parent is shown; it takes an explicit show to
  // bring it up.
  DragPanel->hide();
  PanPadStrip->Hold(DragPanel);
  PlacePanPad(true, TPanPadStrip::kMargin);

  Panpad = new QFrame(DragPanel);
  Panpad->setObjectName("Panpad");
  // Leaves a rim of the 120 pixel panel uncovered: 20 pixels at the left and top, and 120 - 20 -
  // 79 = 21 at the right and bottom.
  Panpad->setGeometry(20, 20, 79, 79);
  Panpad->setFrameShape(QFrame::Panel);
  Panpad->setFrameShadow(QFrame::Sunken);
  // A widget without a cursor of its own takes its parent's, so this keeps any cursor set on
  // DragPanel off the pad and its buttons.
  Panpad->setCursor(Qt::ArrowCursor);
  // Created before the buttons on purpose of stacking: later siblings lie above earlier ones, so
  // the label, which fills the whole frame, does not cover them or take their clicks.
  auto* caption = new QLabel("Panpad", Panpad);
  caption->setAlignment(Qt::AlignCenter);
  caption->setGeometry(0, 0, 79, 79);

  // The tag is at once the index into kPanButtons, the button's Tag, the TPanButton value and the
  // slot in panButtons_. A change to the order of the enum needs the same change in the table,
  // which must have a row for every tag below kPanButtonCount.
  for (int tag = 0; tag < kPanButtonCount; ++tag) {
    const TPanButtonPlace& place = kPanButtons[tag];
    auto* button = new TSpeedButton(Panpad, place.Name, place.Left, place.Top, place.Hint);
    button->Tag = tag;
    // The second argument is true only for the centre: tag 0 has -1 degrees, while tag 2 has 90
    // and gives false.
    button->setIcon(PanGlyph(place.Degrees, place.Degrees < 0));
    // A copy for each turn of the loop, which the lambda captures by value; a reference to `tag`
    // would dangle once the loop is over.
    const auto direction = static_cast<TPanButton>(tag);
    ConnectGuarded(button, &QToolButton::clicked, this, [this, direction] { btArrowClick(direction); });
    panButtons_[static_cast<std::size_t>(tag)] = button;
  }
}

}  // namespace nyplot
