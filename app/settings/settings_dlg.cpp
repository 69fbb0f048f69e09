#include "app/settings/settings_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>

#include "app/error_guard.h"
#include "app/settings/color_panel.h"
#include "app/settings/pen_spin_box.h"
#include "app/settings/qt_system_colors.h"
#include "app/settings/settings_apply.h"
#include "app/settings/settings_bindings.h"
#include "app/settings/settings_target.h"
#include "platform/qt/qt_color.h"
#include "platform/services.h"
#include "port/ny_port.h"
#include "view/ny_plot.h"

namespace nyplot {

namespace {

std::optional<TColor> RunColorDialog(QWidget* parent, TColor initial) {
  const QColor chosen = QColorDialog::getColor(ToQColor(ResolveColor(initial)), parent);
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

std::optional<QString> RunDestinationDialog(QWidget* parent, const QString& current) {
  const QString chosen = QFileDialog::getSaveFileName(parent, "Send to File", current, "All files (*)");
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

std::optional<QFont> RunFontDialog(QWidget* parent, const QFont& initial) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, parent, QString(), QFontDialog::ScalableFonts);
  if (!ok) return std::nullopt;
  return chosen;
}

// The font dialog's first font: Arial, 11 pixels high.
QFont DefaultPrintFont() {
  QFont font("Arial");
  font.setPixelSize(11);
  return font;
}

}  // namespace

TSettingsDlg::TSettingsDlg(TSettingsTarget& target, QWidget* parent)
    : QDialog(parent), target_(target), printFont_(DefaultPrintFont()) {
  setObjectName("SettingsDlg");
  setWindowTitle("Settings");
  setFixedSize(455, 296);
  hooks_.ChooseColor = [this](TColor initial) { return RunColorDialog(this, initial); };
  hooks_.ChooseFont = [this](const QFont& initial) { return RunFontDialog(this, initial); };
  hooks_.ChooseDestination = [this](const QString& current) { return RunDestinationDialog(this, current); };
  CreateButtons();
  BindControls();
  ConnectHandlers();
  InstallKeyPreview();
}

TSettingsDlg::~TSettingsDlg() {
  // The controls go only after this part of the dialog, and losing the
  // focus or a signal on the way must not call back into it.
  for (QObject* child : findChildren<QObject*>()) {
    child->removeEventFilter(this);
    child->blockSignals(true);
  }
  for (TColorPanel* panel : Panels) panel->OnClick = panel->OnDblClick = panel->OnEnter = panel->OnExit = nullptr;
  PanelBkGnd->OnClick = PanelBkGnd->OnDblClick = PanelBkGnd->OnEnter = PanelBkGnd->OnExit = nullptr;
  rgSendto->OnClick = rgstartstate->OnClick = nullptr;
}

TSettings TSettingsDlg::InitialSettings() {
  TSettings settings;
  FindPorts(settings.Port);
  const TNyPort& port = target_.Port();
  settings.Port.Baud = static_cast<int32_t>(port.BaudRate());
  settings.Port.Data = static_cast<int32_t>(port.DataBits());
  settings.Port.Parity = static_cast<int32_t>(port.ParityBits());
  settings.Port.Stop = static_cast<int32_t>(port.StopBits());
  settings.Port.Flow = static_cast<int32_t>(port.FlowControl());
  const TNyPlot& view = target_.View();
  for (int n = 1; n <= kPenCount; ++n) {
    settings.Pen.Palette.Colors[static_cast<std::size_t>(n)] = view.PenColor(n);
    settings.Pen.Palette.Widths[static_cast<std::size_t>(n)] = view.PenWidth(n);
  }
  settings.Print.LabelFont = DefaultPrintFont().toString().toStdString();
  settings.Toolbar = target_.Toolbar();
  return settings;
}

void TSettingsDlg::FormCreate() {
  currentPanel_ = Panels[0];
  FillScaleCombo();
  TSettings settings = InitialSettings();
  // Also after an error on the way: what the program end needs to know.
  struct TFinish {
    TSettingsDlg& Dialog;
    ~TFinish() {
      Dialog.ShowSystemInfo();
      Dialog.saveOnExitAtStart_ = Dialog.settings_.Desktop.SaveOnExit;
      Dialog.startWindow_ = Dialog.target_.WindowMemory();
    }
  } finish{*this};
  // A value that cannot be read takes its default alone: the others, the
  // plot and the start-up actions are not lost for it.
  const TUnreadableKeys unreadable = ReadSettings(target_.IniFileName(), settings);
  settings_ = settings;
  ShowSettings(settings_);
  iniFileState_ = TFileState{settings_, settings_.Desktop.WindowPos};
  ApplySettings(settings_, target_);
  ApplyStartup(settings_, target_);
  ReportUnreadable(target_.IniFileName(), unreadable);
}

void TSettingsDlg::ShowPage(TSettingsPage page) { Notebook->setCurrentIndex(page); }

void TSettingsDlg::ReportUnreadable(const std::string& file, const TUnreadableKeys& keys) {
  if (!keys.empty()) target_.ReportProblem(UnreadableKeysText(file, keys));
}

TReadContext TSettingsDlg::ReadContextFor(const std::string& file) const {
  TReadContext context;
  context.IsIniFileName = file == target_.IniFileName();
  context.Screen = target_.Screen();
  context.CurrentWindow = target_.WindowPos();
  context.MailButtonVisible = target_.Toolbar().Visible[kMailButton];
  return context;
}

TWriteContext TSettingsDlg::WriteContext() const { return {target_.Screen(), target_.WindowPos()}; }

TUnreadableKeys TSettingsDlg::ReadSettings(const std::string& file, TSettings& settings) {
  // What the file says of the window, or nothing: not the window as it is.
  settings.Desktop.LastWindow = std::nullopt;
  TUnreadableKeys unreadable = nyplot::ReadSettings(file, settings, ReadContextFor(file));
  // The tool bar and the save lock take effect at once.
  target_.SetToolbar(settings.Toolbar);
  return unreadable;
}

void TSettingsDlg::WriteSettings(const std::string& file) {
  TWriteContext context = WriteContext();
  const TSettings settings = EditedSettings();
  // Only the program's own file is known; a snapshot is written whole.
  const bool iniFile = file == target_.IniFileName();
  if (iniFile && iniFileState_) context.Known = &*iniFileState_;
  nyplot::WriteSettings(file, settings, context);
  if (iniFile) iniFileState_ = TFileState{settings, context.CurrentWindow};
}

TUnreadableKeys TSettingsDlg::ReadPalette(const std::string& file) { return nyplot::ReadPalette(file, palette_); }

void TSettingsDlg::SaveOnExit() {
  // What the controls show is what is saved, applied or not.
  const TSettings edited = EditedSettings();
  if (edited.Desktop.SaveOnExit) {
    WriteSettings(target_.IniFileName());
    return;
  }
  // Turning saving off must stick.
  if (saveOnExitAtStart_) nyplot::WriteSaveFlag(target_.IniFileName(), edited);
  // The window opens as it was left, whatever the save options say; a
  // file that denies writing is left alone, and a window as it opened
  // needs nothing written.
  if (edited.Desktop.SaveOnExitEnabled && target_.WindowMemory() != startWindow_)
    nyplot::WriteWindowMemory(target_.IniFileName(), edited);
}

void TSettingsDlg::showEvent(QShowEvent* event) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  QDialog::showEvent(event);
  Guarded([this] { FormShow(); });
}

void TSettingsDlg::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  Guarded([this] { FormHide(); });
}

void TSettingsDlg::FormShow() {
  TBusyCursor busy;
  TakeProgramSettings(target_, settings_);
  ShowVersions();
  ShowSettings(settings_);
  WriteSettings(snapshot_.Create());
}

void TSettingsDlg::FormHide() {
  TBusyCursor busy;
  snapshot_.Delete();
}

void TSettingsDlg::OKBtnClick() {
  TBusyCursor busy;
  // A width correction typed but not yet left counts.
  edwidthcorrectExit();
  settings_ = EditedSettings();
  ApplySettings(settings_, target_);
}

void TSettingsDlg::CancelBtnClick() {
  TBusyCursor busy;
  if (snapshot_.FileName().empty()) return;
  TSettings restored = EditedSettings();
  ReadSettings(snapshot_.FileName(), restored);
  ShowSettings(restored);
}

void TSettingsDlg::SaveSetBtnClick() {
  TBusyCursor busy;
  WriteSettings(target_.IniFileName());
}

void TSettingsDlg::HelpBtnClick() { target_.ShowHelp(kSettingsHelpContext + 10 * Notebook->currentIndex()); }

void TSettingsDlg::InstallKeyPreview() {
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool TSettingsDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    // A key the focused control leaves alone travels on to its parents;
    // it counts once, where it arrived.
    QWidget* focus = QApplication::focusWidget();
    const bool arrived = watched == focus || (!focus && watched == this);
    if (arrived && !key->isAutoRepeat()) {
      const int code = key->key();
      const Qt::KeyboardModifiers modifiers = key->modifiers();
      Guarded([this, code, modifiers] { FormKeyUp(code, modifiers); });
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TSettingsDlg::FormKeyUp(int key, Qt::KeyboardModifiers shift) {
  if (Notebook->currentIndex() != spPens) return;
  QWidget* focus = QApplication::focusWidget();
  const auto holds = [focus](QWidget* control) { return focus && (focus == control || control->isAncestorOf(focus)); };
  const bool typing = holds(edwidthcorrect) || holds(sePencol) || holds(edwidth);
  if (!(shift & Qt::AltModifier) && typing) return;
  if (key >= Qt::Key_1 && key <= Qt::Key_9)
    PanelDblClick(Panels[static_cast<std::size_t>(key - Qt::Key_1)]);
  else if (key == Qt::Key_G)
    PanelDblClick(PanelBkGnd);
}

void TSettingsDlg::FontBtnClick() {
  if (const auto font = hooks_.ChooseFont(printFont_)) printFont_ = *font;
}

}  // namespace nyplot
