#include "app/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRubberBand>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "app/dialog_popups.h"
#include "app/error_guard.h"
#include "app/mail_attachments.h"
#include "app/pan_pad.h"
#include "app/plot_overlay.h"
#include "app/settings/settings_apply.h"
#include "app/speed_button.h"
#include "app/window_placement.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_paint_box.h"
#include "platform/regular_file.h"
#include "platform/services.h"
#include "port/ny_port.h"
#include "view/ny_plot.h"
#include "view/strokes/pen_colour_contrast.h"

namespace nyplot {
namespace {

// A further instance for a plot's next page opens this far right and down
// of where the first one would, so that the two windows do not cover
// each other exactly.
constexpr int kCascadeStep = 32;
constexpr int kCascadeCount = 8;

constexpr const char* kHpglFileExtensions[] = {"HGL", "PLT", "HG", "HPG", "PLO"};
// What HP-GL, HP-GL/2 and PCL files are called by the programs and drivers
// that write them.
constexpr const char* kPlotExtensions[] = {"PLT", "HPGL", "HPGL2", "HPG", "HGL", "HG",
                                           "HP2", "GL2",  "PLO",   "PCL", "PRN"};

// A file dialog filter for the extensions in upper and lower case: file
// dialogs of the desktop may match the patterns case-sensitively.
template <std::size_t N>
QString PlotFileFilter(const QString& title, const char* const (&extensions)[N]) {
  QStringList patterns;
  for (const char* extension : extensions) patterns << QString("*.%1").arg(extension);
  for (const char* extension : extensions) patterns << QString("*.%1").arg(QString(extension).toLower());
  return title + " (" + patterns.join(' ') + ")";
}

bool StartDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

}  // namespace

TMainForm::TMainForm(const TCommandLine& commandLine, QWidget* parent)
    : QMainWindow(parent), commandLine_(commandLine) {
  setObjectName("MainForm");
  setWindowTitle(kApplicationTitle);
  setAcceptDrops(true);

  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  QFont formFont = client->font();
  formFont.setBold(true);
  formFont.setPixelSize(11);
  client->setFont(formFont);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setCentralWidget(client);

  CreateActions();
  CreatePaintBox(client);
  CreateFindBar(client);
  CreateToolBar(client);
  CreatePanPad();
  CreatePensPanel();
  CreateMenus();
  CreateStatusBar();
  CreateDialogs();
  hooks_.StartInstance = StartDetached;
  hooks_.ChoosePlotFile = [this] { return RunOpenDialog(); };
  hooks_.ChooseSaveFile = [this] { return RunSaveDialog(); };
  hooks_.WriteAttachment = [this](const std::string& fileName) { SaveOrCopy(false, fileName); };
  mailAttachments_ = std::make_unique<TMailAttachments>();

  nyPlot1_ = std::make_unique<TNyPlot>();
  nyPort1_ = std::make_unique<TNyPort>();
  ConnectView();
  ConnectPages();
  SetColor(clSilver);
  PlaceForFirstStart();

  qApp->installEventFilter(this);
  FormCreate();
}

TMainForm::~TMainForm() {
  // No event may reach the handlers while the window's parts go.
  qApp->removeEventFilter(this);
  SpeedBar->removeEventFilter(this);
  for (TSpeedButton* button : toolButtons_) button->removeEventFilter(this);
  FormDestroy();
}

void TMainForm::PlaceForFirstStart() {
  const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!where) return;
  const QRect placed = FirstStartGeometry(where->availableGeometry(), minimumSizeHint());
  resize(placed.size());
  move(placed.topLeft());
}

QRect TMainForm::NormalPlace() const {
  if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) ||
      normalGeometry().isEmpty())
    return {pos(), size()};
  return {normalGeometry().topLeft() - normalFrameOffset_, normalGeometry().size()};
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    normalFrameOffset_ = geometry().topLeft() - pos();
}

void TMainForm::ShowMainWindow() {
  const int page = commandLine_.PageNumber;
  const bool placed = windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
  if (!shownOnce_ && page > 1 && !placed) {
    const int steps = (page - 2) % kCascadeCount + 1;
    move(pos() + QPoint(steps, steps) * kCascadeStep);
  }
  shownOnce_ = true;
  show();
}

void TMainForm::CreatePaintBox(QWidget* client) {
  // The paint box is a display the view hooks into; the factory picks the
  // backend that draws.
  auto box = std::make_unique<TQtPaintBox>(client);
  PaintBox1 = box->Widget();
  paintBox1Display_ = box.get();
  paintBox_ = std::move(box);
  PaintBox1->setObjectName("PaintBox1");
  QFont labelFont("Arial");
  labelFont.setPixelSize(11);
  PaintBox1->setFont(labelFont);
  QPalette palette = PaintBox1->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  PaintBox1->setPalette(palette);
  PaintBox1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  PaintBox1->setAcceptDrops(false);
  // The keys of the window's navigation need a control of the window to
  // come back to when a menu walked with the keyboard closes; without one
  // the menu bar keeps them all.
  PaintBox1->setFocusPolicy(Qt::StrongFocus);
  PaintBox1->setFocus();
  // The status bar follows the cursor over the drawing. Its events reach
  // the window through the application's filter (below), once each.
  PaintBox1->setMouseTracking(true);
  drawingRow_ = new QWidget(client);
  drawingRow_->setObjectName("DrawingRow");
  auto* row = new QHBoxLayout(drawingRow_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  PaintBox1->setParent(drawingRow_);
  row->addWidget(PaintBox1);
  client->layout()->addWidget(drawingRow_);
  overlay_ = new TPlotOverlay(PaintBox1, [this](TPlotPoint point) { return NyPlot1().PixelAt(point); });
  zoomFrame_ = new QRubberBand(QRubberBand::Rectangle, PaintBox1);
  zoomFrame_->setObjectName("ZoomFrame");
  zoomFrame_->hide();
}

void TMainForm::ConnectView() {
  TNyPlot& view = NyPlot1();
  view.SetActive(false);
  view.SetPen1(clRed);
  view.SetPen2(clMaroon);
  view.SetPen3(clLime);
  view.SetPen4(clOlive);
  view.SetPen5(clNavy);
  view.SetPen6(clFuchsia);
  view.SetPen7(clTeal);
  view.SetPen8(clSilver);
  view.SetMapMode(mmIsotropic);
  view.SetDisplay(paintBox1Display_);
  // Zoom in percent and true scale are of this screen's millimetres.
  view.SetDisplayPixelsPerInch(PaintBox1->logicalDpiX(), PaintBox1->logicalDpiY());
  view.SetPaintTiming(ptBefore);
  view.SetOnFileopen([this]() { NyPlot1Fileopen(); });
  view.SetOnActivate([this]() { NyPlot1Activate(); });

  TNyPort& port = NyPort1();
  port.SetPort(-1);
  port.SetPortName("LPT1:");
  port.SetDirecttoPort(false);
  port.SetBaudRate(TBaudRate::br9600);
  port.SetParityBits(TParityBits::pbNone);
  port.SetDataBits(TDataBits::dbEight);
  port.SetStopBits(TStopBits::sbOne);
  port.SetFlowControl(TFlowControl::fcNone);
}

void TMainForm::CreateDialogs() {
  OpenDialog = new QFileDialog(this, "Select Plotfile");
  OpenDialog->setObjectName("OpenDialog");
  OpenDialog->setNameFilters({PlotFileFilter("HPGL-Files", kHpglFileExtensions),
                              PlotFileFilter("All plot files", kPlotExtensions), "All files (*)"});
  // Plot files come with many extensions; the wider filter is the one
  // that shows them all.
  OpenDialog->selectNameFilter(OpenDialog->nameFilters().at(1));
  OpenDialog->setDefaultSuffix("PLT");
  OpenDialog->setFileMode(QFileDialog::ExistingFile);
  OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
}

void TMainForm::FormCreate() {
  dragging_ = false;
  settings_.PanDirection = true;
  ApplyCommandLine();
  const QString graphDir = QString::fromStdString(NyPlot1().GraphDir());
  OpenDialog->setDirectory(graphDir.isEmpty() ? QDir::currentPath() : graphDir);
  OpenDialog->selectFile(QString::fromStdString(NyPlot1().GraphName()));
  NyPlot1().SetBackgroundColor(settings_.Background);
  UpdateControls();
  ConnectFiles();
  setEnabled(!commandLine_.PrintMode);
}

void TMainForm::ApplyCommandLine() {
  std::error_code error;
  const std::string currentDir = std::filesystem::current_path(error).string();
  const TCommandLineEffect effect = ResolveCommandLine(commandLine_, currentDir);
  if (effect.PlotFile) NyPlot1().SetFileName(*effect.PlotFile);
  if (effect.StartOffset) NyPlot1().SetOptionWord(*effect.StartOffset);
  // A continuation instance shows the tool bar only when the settings do.
  if (effect.HideToolbar) SpeedBar->hide();
  iniFileName_ = effect.IniFileName;
}

void TMainForm::SetColor(TColor color) {
  settings_.Background = color;
  QPalette palette = centralWidget()->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  centralWidget()->setPalette(palette);
  centralWidget()->setAutoFillBackground(true);
  // The paint box shows the window's colour wherever nothing is drawn.
  if (paintBox1Display_) paintBox1Display_->Canvas().Brush.Color = color;
  // The zoom rectangle is drawn over the drawing: it stands out from any
  // background, in the desktop's highlight as far as that allows.
  QPalette band = QApplication::palette();
  const TColor highlight = FromQColor(band.color(QPalette::Highlight));
  band.setColor(QPalette::Highlight, ToQColor(OverlayColor(highlight, FromQColor(ToQColor(color)))));
  if (zoomFrame_) zoomFrame_->setPalette(band);
  // The tool bar and pan pad keep the colour of buttons.
  QPalette buttonFace = QApplication::palette();
  SpeedBar->setPalette(buttonFace);
  DragPanel->setPalette(buttonFace);
}

void TMainForm::ApplyUserPens() {
  if (!settings_.Pens) return;
  for (int pen = 1; pen <= kPenCount; ++pen) {
    const auto index = static_cast<std::size_t>(pen);
    NyPlot1().SetPenColor(pen, settings_.Pens->Colors[index]);
    NyPlot1().SetPenWidth(pen, settings_.Pens->Widths[index]);
  }
}

TWindowSettings TMainForm::WindowSettings() const {
  TWindowSettings settings = settings_;
  settings.ToolbarVisible = !SpeedBar->isHidden();
  settings.PanPadVisible = !DragPanel->isHidden();
  settings.LabelFont = PaintBox1->font().toString().toStdString();
  return settings;
}

void TMainForm::ApplyWindowSettings(const TWindowSettings& settings) {
  // The pan pad comes back at its place at the top left.
  if (settings.PanPadVisible == DragPanel->isHidden()) PlacePanPad(true, TPanPadStrip::kMargin);
  DragPanel->setVisible(settings.PanPadVisible);
  SpeedBar->setVisible(settings.ToolbarVisible);
  settings_ = settings;
  NyPlot1().SetCountPlotPages(!settings.PagesInNewWindows);
  SetColor(settings.Background);
  ApplyUserPens();
  if (settings.LabelFont) {
    QFont font;
    font.fromString(QString::fromStdString(*settings.LabelFont));
    PaintBox1->setFont(font);
  }
  // The print item names the scale Print 1:1 prints at.
  Action(TCommand::Print)->setText(QString::fromStdString(PrintItemCaption(NyPlot1().PrintScale())));
}

TToolbarSettings TMainForm::Toolbar() const {
  TToolbarSettings toolbar;
  toolbar.Fixed = buttonsFixed_;
  for (std::size_t i = 0; i < toolButtons_.size(); ++i) toolbar.Visible[i] = !toolButtons_[i]->isHidden();
  return toolbar;
}

void TMainForm::SetToolbar(const TToolbarSettings& toolbar) {
  buttonsFixed_ = toolbar.Fixed;
  for (std::size_t i = 0; i < toolButtons_.size(); ++i) toolButtons_[i]->setVisible(toolbar.Visible[i]);
}

void TMainForm::Rotate(int quarterTurns) {
  if (quarterTurns >= 0 && quarterTurns < 4) RotClick(quarterTurns);
}

void TMainForm::StartAnisotropic() { moIsotropicClick(true); }

void TMainForm::Activate() { SetActivation(true); }

bool TMainForm::PaintDown() const { return Button(TToolButton::Paint)->isChecked(); }

void TMainForm::SetPaintDown(bool down) { Button(TToolButton::Paint)->setChecked(down); }

const QWidget* TMainForm::PopupTarget() const { return popupTarget_; }

void TMainForm::UpdateControls() {
  const bool anisotropic = NyPlot1().MapMode() == mmAnisotropic;
  Button(TToolButton::IsoAniso)->setChecked(anisotropic);
  Action(TCommand::Isotropic)->setChecked(!anisotropic);
  Action(TCommand::Anisotropic)->setChecked(anisotropic);
  Action(TCommand::Activate)->setChecked(PaintDown());
  Action(TCommand::Deactivate)->setChecked(!PaintDown());
  // A plot the interpreter made no drawing of leaves the view without a
  // name to open: there is nothing to save, print or send then either.
  EnablePlotCommands(!NyPlot1().FullName().empty() && IsRegularFile(NyPlot1().GraphPath()));
}

void TMainForm::EnablePlotCommands(bool enabled) {
  for (TCommand command : {TCommand::SaveAs, TCommand::CopyBitmap, TCommand::CopyMetafile, TCommand::CopyEnhanced,
                           TCommand::MailBitmap, TCommand::MailMetafile, TCommand::MailEnhanced, TCommand::MailPlot,
                           TCommand::Print, TCommand::SendToPlotter, TCommand::Hardcopy, TCommand::PrintPreview,
                           TCommand::PlotInfo})
    Action(command)->setEnabled(enabled);
  for (QMenu* menu : {moCopy, moSendMail}) menu->menuAction()->setEnabled(enabled);
  for (TToolButton button : {TToolButton::Print, TToolButton::Plot, TToolButton::Hardcopy, TToolButton::Mail,
                             TToolButton::Plotinfo, TToolButton::SaveAs})
    Button(button)->setEnabled(enabled);
}

void TMainForm::UpdateCaption() {
  if (NyPlot1().PlotOpen()) {
    // Which page of how many is shown (a further instance's window knows
    // only its own page).
    const std::string page = CaptionPageText(PageState());
    setWindowTitle(QString::fromStdString("NyPlot [" + NyPlot1().GraphName() + "]" + (page.empty() ? "" : " ") + page));
  } else if (NyPlot1().Active())
    setWindowTitle("NyPlot (active)");
  else
    setWindowTitle("NyPlot (inactive)");
}

void TMainForm::RefreshView() {
  if (NyPlot1().Changed()) PaintBox1Display().Repaint();
  UpdateStatusFields();
}

void TMainForm::PaintClick() {
  UpdateControls();
  const bool wasActive = NyPlot1().Active();
  NyPlot1().SetActive(PaintDown());
  // At start-up the settings switch the view on: nothing the user did.
  if (NyPlot1().Active() != wasActive && isVisible())
    ShowStatus(NyPlot1().Active() ? "Activated: the drawing is shown."
                                  : "Deactivated: the drawing is not drawn. Enter or Activate shows it again.");
  if (NyPlot1().Active()) RefreshView();
}

void TMainForm::mActivateClick() {
  SetPaintDown(!PaintDown());
  PaintClick();
}

void TMainForm::SetActivation(bool active) {
  if (PaintDown() != active) mActivateClick();
}

void TMainForm::NyPlot1Activate() { PaintBox1Display().Repaint(); }

void TMainForm::NyPlot1Fileopen() {
  UpdateCaption();
  UpdateControls();
  UpdateStatusFields();
  // Opening put the fixed palette back, under the plot's own colours if it
  // has any; without, the user's pens are the ones to draw with.
  if (settings_.Pens && !NyPlot1().LoadPalette()) ApplyUserPens();
  UpdatePageCommands();
  // Another page or the plot anew: what was measured was on the last.
  if (measure_) SetMeasuring(true);
  FollowPlotFile();
  RememberRecentFile();
  // The labels found and the pens listed were those of the page before.
  SearchPage();
  UpdatePensPanel();
  const int32_t word = NyPlot1().OptionWord();
  NyPlot1().SetOptionWord(0);
  // The window shows every page itself unless the user wants a window for
  // each.
  if (word <= 2 || NyPlot1().CountPlotPages()) return;
  // The view opens plots while it paints; no box may open there, so the
  // question waits until the paint is over.
  QTimer::singleShot(0, this, [this, word] { Guarded([this, word] { AskForNextPage(word); }); });
}

void TMainForm::AskForNextPage(int32_t offset) {
  const QString plotFile = QString::fromStdString(NyPlot1().GraphPath());
  QMessageBox question(QMessageBox::Question, "Confirm",
                       "A \"new PaGe\" command occurred in plotfile, should a new instance of viewer be "
                       "started to display next page ?",
                       QMessageBox::Ok | QMessageBox::Cancel, this);
  question.setObjectName("NextPageQuestion");
  if (question.exec() != QMessageBox::Ok) return;
  // Each argument goes over whole: no shell ever sees the path. The page
  // switch comes last, after the three arguments a continuation needs.
  if (hooks_.StartInstance)
    hooks_.StartInstance(QCoreApplication::applicationFilePath(),
                         {plotFile, "/Z", QString::number(offset), QString("/N%1").arg(commandLine_.PageNumber + 1)});
}

QString TMainForm::RunOpenDialog() {
  // The dialog starts where the plot on view is.
  const QString graphDir = QString::fromStdString(NyPlot1().GraphDir());
  if (!graphDir.isEmpty() && QFileInfo(graphDir).isDir()) OpenDialog->setDirectory(graphDir);
  if (ExecDialog(*OpenDialog) != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty()) return {};
  return OpenDialog->selectedFiles().first();
}

void TMainForm::FileOpen() {
  const QString file = hooks_.ChoosePlotFile ? hooks_.ChoosePlotFile() : RunOpenDialog();
  if (!file.isEmpty()) OpenPlotFile(file);
}

void TMainForm::OpenPlotFile(const QString& path) {
  TNyPlot& view = NyPlot1();
  const bool shown = PaintDown();
  view.SetActive(false);
  view.ClosePlot();
  view.SetFileName(path.toStdString());
  // Whoever opens a file wants to see it, also after Esc switched the
  // view off.
  if (shown) {
    view.SetActive(true);
  } else {
    SetPaintDown(true);
    PaintClick();
  }
  UpdateControls();
  // The caption names the plot once it is open; until then no longer the
  // one before.
  UpdateCaption();
  if (!settings_.Autosize || Button(TToolButton::IsoAniso)->isChecked()) return;
  // Fitting needs the plot: an inactive view opens it now, as a render
  // for the paint box would.
  if (!view.PlotOpen()) view.OpenPlot();
  if (!view.PlotOpen()) return;
  view.ZoomAll();
  // The paint box takes the drawn size with its margins on every side, so
  // that opening the same plot again leaves the window as it is.
  const TPoint paintSize = view.DisplaySizeForDrawing();
  resize(width() + paintSize.X - PaintBox1->width(), height() + paintSize.Y - PaintBox1->height());
  view.ZoomAll();
  RefreshView();
}

void TMainForm::DoSettingsDlg() {
  if (!settingsDialog_) return;
  if (settingsDialog_->exec() == QDialog::Accepted) RefreshView();
}

void TMainForm::FileExit() { close(); }

void TMainForm::ClosePlotFile() {
  TNyPlot& view = NyPlot1();
  if (view.GraphName().empty()) return;
  const QString name = QString::fromStdString(view.GraphName());
  SetMeasuring(false);
  view.ClosePlot();
  view.SetFileName("");
  view.SetOptionWord(0);
  FollowPlotFile();
  UpdatePensPanel();
  UpdateControls();
  UpdateCaption();
  UpdateStatusFields();
  PaintBox1->update();
  ShowStatus("Closed " + name + ".");
}

void TMainForm::closeEvent(QCloseEvent* event) {
  FormDestroy();
  event->accept();
}

void TMainForm::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  RemoveClipboardFiles();
  mailAttachments_->RemoveAll();
}

}  // namespace nyplot
