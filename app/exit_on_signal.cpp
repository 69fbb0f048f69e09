#include "app/exit_on_signal.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace nyplot {

TExitOnSignal::TExitOnSignal(TWindowBackgroundWait& wait)
    : wait_(wait), notifier_(pipe_.ReadEnd(), QSocketNotifier::Read) {
  connect(&notifier_, &QSocketNotifier::activated, this, [this] { Take(); });
}

void TExitOnSignal::Take() {
  const int signal = pipe_.TakeSignal();
  if (signal == 0 || signal_ != 0) return;
  signal_ = signal;
  // What the start-up still opens (the open dialog) must not keep the
  // program waiting for a user who asked it to end.
  qApp->installEventFilter(this);
  wait_.AfterRuns([] {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
  });
}

bool TExitOnSignal::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->isWindow()) QTimer::singleShot(0, widget, [widget] { widget->close(); });
  }
  return false;
}

}  // namespace nyplot
