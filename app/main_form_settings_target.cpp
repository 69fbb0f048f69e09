#include "app/main_form_settings_target.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "app/main_form.h"
#include "app/pan_pad.h"
#include "app/speed_button.h"
#include "app/window_placement.h"

namespace nyplot {

namespace {

// The tool bar buttons in the order of their configuration keys.
std::array<TSpeedButton*, kToolbarButtonCount> ToolbarButtons(const TMainForm& form) {
  return {form.open,    form.Paint,   form.print,   form.Plot,     form.hardcopy, form.Mail,   form.PSetup,
          form.ZoomIn,  form.ZoomOut, form.ZoomAll, form.IsoAniso, form.Plotinfo, form.SaveAS, form.Quit};
}

QRect ScreenRect(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

TNyPlot& TMainFormSettingsTarget::View() { return form_.NyPlot1(); }
TNyPort& TMainFormSettingsTarget::Port() { return form_.NyPort1(); }
std::string TMainFormSettingsTarget::IniFileName() const { return form_.IniFileName; }

TMainWindowFlags TMainFormSettingsTarget::Flags() const {
  TMainWindowFlags flags;
  flags.ToolbarVisible = !form_.SpeedBar->isHidden();
  flags.PanPadVisible = !form_.DragPanel->isHidden();
  flags.Stretch = form_.Stretch;
  flags.Autosize = form_.Autosize;
  flags.Hints = form_.ShowHints();
  flags.PanDirection = form_.PanDirection;
  flags.ZoomStep = form_.ZoomStep;
  flags.PanStep = form_.PanStep;
  return flags;
}

void TMainFormSettingsTarget::SetFlags(const TMainWindowFlags& flags) {
  form_.SpeedBar->setVisible(flags.ToolbarVisible);
  form_.DragPanel->setVisible(flags.PanPadVisible);
  form_.Stretch = flags.Stretch;
  form_.Autosize = flags.Autosize;
  form_.SetShowHints(flags.Hints);
  form_.PanDirection = flags.PanDirection;
  form_.ZoomStep = flags.ZoomStep;
  form_.PanStep = flags.PanStep;
}

void TMainFormSettingsTarget::MovePanPadHome() { form_.PlacePanPad(true, TPanPadStrip::kMargin); }

void TMainFormSettingsTarget::ShowEnableButtonItem() { form_.moEnableBtn->setVisible(true); }

TToolbarSettings TMainFormSettingsTarget::Toolbar() const {
  TToolbarSettings toolbar;
  toolbar.Fixed = form_.BtnFixed;
  const auto buttons = ToolbarButtons(form_);
  for (std::size_t i = 0; i < buttons.size(); ++i) toolbar.Visible[i] = !buttons[i]->isHidden();
  return toolbar;
}

void TMainFormSettingsTarget::SetToolbar(const TToolbarSettings& toolbar) {
  form_.BtnFixed = toolbar.Fixed;
  const auto buttons = ToolbarButtons(form_);
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setVisible(toolbar.Visible[i]);
}

TWindowPos TMainFormSettingsTarget::WindowPos() const {
  const QRect place = form_.NormalPlace();
  return {place.left(), place.top(), place.width(), place.height()};
}

void TMainFormSettingsTarget::SetWindowPos(const TWindowPos& pos) {
  const QScreen* screen = form_.screen() ? form_.screen() : QGuiApplication::primaryScreen();
  QRect place(pos.Left, pos.Top, pos.Width, pos.Height);
  if (screen) place = FitOnScreen(place, screen->availableGeometry());
  form_.move(place.topLeft());
  form_.resize(place.size());
}

TWindowMemory TMainFormSettingsTarget::WindowMemory() const {
  const QRect place = form_.NormalPlace();
  return {place.width(), place.height(), form_.Maximized()};
}

TScreenSize TMainFormSettingsTarget::Screen() const {
  const QRect screen = ScreenRect(form_);
  return {screen.width(), screen.height()};
}

void TMainFormSettingsTarget::Maximize() { form_.setWindowState(form_.windowState() | Qt::WindowMaximized); }

void TMainFormSettingsTarget::Minimize() { form_.setWindowState(form_.windowState() | Qt::WindowMinimized); }

void TMainFormSettingsTarget::CenterOnScreen() {
  const QRect screen = ScreenRect(form_);
  form_.move(screen.center() - QPoint(form_.frameGeometry().width() / 2, form_.frameGeometry().height() / 2));
}

void TMainFormSettingsTarget::ShowWindow() {
  // The print run prints without ever showing the window.
  if (!form_.CommandLine().PrintMode) form_.ShowMainWindow();
}

void TMainFormSettingsTarget::SetColor(TColor color) { form_.SetColor(color); }

void TMainFormSettingsTarget::SetPenPalette(const TPenPalette& palette) {
  form_.SetPenPalette(palette.Colors, palette.Widths);
}

QFont TMainFormSettingsTarget::LabelFont() const { return form_.PaintBox1->font(); }

void TMainFormSettingsTarget::SetLabelFont(const QFont& font) { form_.PaintBox1->setFont(font); }

void TMainFormSettingsTarget::SetPrintItemCaption(const std::string& caption) {
  form_.FilePrintItem->setText(QString::fromStdString(caption));
}

void TMainFormSettingsTarget::Rotate(int quarterTurns) {
  const std::array<QAction*, 4> items = {form_.morot_0, form_.morot_90, form_.morot_180, form_.morot_270};
  if (quarterTurns >= 0 && quarterTurns < 4) form_.RotClick(items[static_cast<std::size_t>(quarterTurns)]);
}

void TMainFormSettingsTarget::StartAnisotropic() {
  form_.IsoAniso->setChecked(true);
  form_.IsoAnisoClick();
}

void TMainFormSettingsTarget::Activate() { form_.mActivateClick(); }

void TMainFormSettingsTarget::FileOpen() { form_.FileOpen(); }

void TMainFormSettingsTarget::ShowHelp(int context) { form_.ShowHelp(context); }

void TMainFormSettingsTarget::ReportProblem(const std::string& text) {
  form_.ShowStatus(QString::fromStdString(text));
  std::fprintf(stderr, "nyview: %s\n", text.c_str());
}

}  // namespace nyplot
