#include "app/main_form_settings_target.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "app/main_form.h"
#include "app/window_placement.h"

namespace nyplot {

namespace {

QRect ScreenRect(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

TNyPlot& TMainFormSettingsTarget::View() { return form_.NyPlot1(); }
TNyPort& TMainFormSettingsTarget::Port() { return form_.NyPort1(); }
std::string TMainFormSettingsTarget::IniFileName() const { return form_.IniFileName(); }

TWindowSettings TMainFormSettingsTarget::WindowSettings() const { return form_.WindowSettings(); }

void TMainFormSettingsTarget::ApplyWindowSettings(const TWindowSettings& settings) {
  form_.ApplyWindowSettings(settings);
}

TToolbarSettings TMainFormSettingsTarget::Toolbar() const { return form_.Toolbar(); }

void TMainFormSettingsTarget::SetToolbar(const TToolbarSettings& toolbar) { form_.SetToolbar(toolbar); }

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
  return {place.width(), place.height(), form_.isMaximized()};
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

void TMainFormSettingsTarget::Rotate(int quarterTurns) { form_.Rotate(quarterTurns); }

void TMainFormSettingsTarget::StartAnisotropic() { form_.StartAnisotropic(); }

void TMainFormSettingsTarget::Activate() { form_.Activate(); }

void TMainFormSettingsTarget::FileOpen() { form_.FileOpen(); }

void TMainFormSettingsTarget::ShowHelp(int context) { form_.ShowHelp(context); }

void TMainFormSettingsTarget::ReportProblem(const std::string& text) {
  form_.ShowStatus(QString::fromStdString(text));
  std::fprintf(stderr, "nyview: %s\n", text.c_str());
}

}  // namespace nyplot
