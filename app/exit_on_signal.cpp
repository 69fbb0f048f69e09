#include "app/exit_on_signal.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace nyplot {
namespace {

// How often the run tries again to end when a window would not close yet.
constexpr int kRetryMs = 100;

}  // namespace

TExitOnSignal::TExitOnSignal(TWindowBackgroundWait& wait)
    : wait_(wait), notifier_(pipe_.ReadEnd(), QSocketNotifier::Read) {
  connect(&notifier_, &QSocketNotifier::activated, this, [this] { Take(); });
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, [this] { EndRun(); });
}

void TExitOnSignal::Take() {
  const int signal = pipe_.TakeSignal();
  if (signal == 0 || signal_ != 0) return;
  signal_ = signal;
  // What the start-up still opens (the open dialog) must not keep the
  // program waiting for a user who asked it to end.
  qApp->installEventFilter(this);
  wait_.AfterRuns([this] {
    EndRun();
    // A box that waits for work on this thread (the mail program) closes
    // by stopping that work, and only then goes: quitting meanwhile is
    // refused, and is asked for again until it succeeds.
    retry_.start();
  });
}

void TExitOnSignal::EndRun() {
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

bool TExitOnSignal::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->isWindow()) QTimer::singleShot(0, widget, [widget] { widget->close(); });
  }
  return false;
}

}  // namespace nyplot
