// How the window's events reach the handlers: the keys first (the window
// sees every key before the focused control), the paint box's mouse, the
// tool bar's right clicks, and plot files dropped on the window.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include "app/error_guard.h"
#include "app/find_bar.h"
#include "app/main_form.h"
#include "app/plot_overlay.h"
#include "app/speed_button.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

// The first local file among the dropped ones.
QString DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

}  // namespace

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return FilterKey(watched, event);
    case QEvent::ShortcutOverride: return FilterShortcutOverride(watched, event);
    case QEvent::ToolTip:
    case QEvent::StatusTip: {
      auto* widget = qobject_cast<QWidget*>(watched);
      return !settings_.Hints && widget && widget->window() == this;
    }
    default: break;
  }
  if (watched == PaintBox1) return FilterPaintBox(event);
  return FilterSpeedBar(watched, event);
}

bool TMainForm::FilterShortcutOverride(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this || !isEnabled() || qobject_cast<QMenuBar*>(widget)) return false;
  // What is typed into the find bar is text.
  if (findBar_->Holds(widget)) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (!HandlesKey(key->key(), key->modifiers())) return false;
  // A key of the window's own (the keypad's + and -) reaches its key
  // handling rather than the shortcut of the same character.
  event->accept();
  return true;
}

bool TMainForm::FilterKey(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  auto* key = static_cast<QKeyEvent*>(event);
  // A key from the window system passes a native window first, on its way
  // to the focused control: only the control's turn counts.
  if (!widget) return false;
  // Keys of other windows (dialogs, menus) are theirs, and so are those of
  // the menu bar while the user walks it with the keyboard. A key held
  // here whose release went there is no longer held.
  if (widget->window() != this || !isEnabled() || qobject_cast<QMenuBar*>(widget) || findBar_->Holds(widget)) {
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) heldKeys_.erase(key->key());
    return false;
  }
  // Space held on the drawing lets the left button drag it.
  if (key->key() == Qt::Key_Space && widget == PaintBox1) {
    if (!key->isAutoRepeat()) SetSpaceHeld(event->type() == QEvent::KeyPress);
    return true;
  }
  if (!HandlesKey(key->key(), key->modifiers())) return false;
  // The press is held back as well, so that no control acts on it; the
  // command runs when the key goes up, once per press. Alt counts when it
  // was down with the key, even if it was let go first.
  if (event->type() == QEvent::KeyPress) {
    if (!key->isAutoRepeat()) heldKeys_[key->key()] = key->modifiers().testFlag(Qt::AltModifier);
    return true;
  }
  if (key->isAutoRepeat()) return true;
  // A release whose press went elsewhere (the Esc that closed a menu, a
  // message box or the help window) is not a command for this window.
  const auto held = heldKeys_.find(key->key());
  if (held == heldKeys_.end()) return false;
  const int code = key->key();
  Qt::KeyboardModifiers modifiers = key->modifiers();
  if (held->second) modifiers |= Qt::AltModifier;
  heldKeys_.erase(held);
  Guarded([this, code, modifiers] { FormKeyUp(code, modifiers); });
  return true;
}

bool TMainForm::FilterPaintBox(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const Qt::MouseButton button = mouse->button();
      const QPoint at = mouse->position().toPoint();
      if (event->type() == QEvent::MouseButtonPress)
        Guarded([this, button, at] { PaintBoxMouseDown(button, at); });
      else
        Guarded([this, button, at] { PaintBoxMouseUp(button, at); });
      return false;
    }
    case QEvent::MouseMove: {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      Guarded([this, at] {
        PaintBoxMouseMove(at);
        ShowCursorPosition(at);
      });
      return false;
    }
    case QEvent::Leave: Guarded([this] { ShowCursorPosition(std::nullopt); }); return false;
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      const QPoint at = wheel->position().toPoint();
      const QPoint angle = wheel->angleDelta();
      const Qt::KeyboardModifiers modifiers = wheel->modifiers();
      Guarded([this, at, angle, modifiers] { PaintBoxWheel(at, angle, modifiers); });
      return true;
    }
    case QEvent::FocusOut: SetSpaceHeld(false); return false;
    case QEvent::Resize:
      overlay_->setGeometry(PaintBox1->rect());
      Guarded([this] { FormResize(); });
      return false;
    case QEvent::Paint:
      // This paint opens the plot; whether it had a drawing shows once the
      // paint is over.
      if (NyPlot1().Active() && !NyPlot1().PlotOpen())
        QTimer::singleShot(0, this, [this] { Guarded([this] { UpdateControls(); }); });
      // The paint may have fitted the drawing anew (a resize): the zoom
      // shows what it drew.
      if (!statusUpdateQueued_) {
        statusUpdateQueued_ = true;
        QTimer::singleShot(0, this, [this] {
          statusUpdateQueued_ = false;
          Guarded([this] { UpdateStatusFields(); });
        });
      }
      return false;
    default: return false;
  }
}

bool TMainForm::FilterSpeedBar(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  const Qt::MouseButton button = mouse->button();
  if (watched == SpeedBar) {
    const QPoint at = mouse->position().toPoint();
    Guarded([this, button, at] { SpeedBarMouseDown(button, at); });
    return button != Qt::LeftButton;
  }
  auto* speedButton = qobject_cast<TSpeedButton*>(watched);
  if (!speedButton || speedButton->parentWidget() != SpeedBar) return false;
  Guarded([this, speedButton, button] { SpeedbuttonMouseDown(speedButton, button); });
  return button != Qt::LeftButton;
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// FormDragOver: every drag with a file is welcome anywhere on the window.
void TMainForm::dragMoveEvent(QDragMoveEvent* event) {
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  const QString file = DroppedFile(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  Guarded([this, file] { OpenPlotFile(file); });
}

}  // namespace nyplot
