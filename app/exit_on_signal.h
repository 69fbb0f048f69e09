// SIGINT, SIGTERM, SIGHUP and SIGQUIT end the window run the usual way:
// the work under way is cancelled, the windows close (a box or dialog that
// opens afterwards closes at once, and a wait for the mail program stops),
// the settings are saved as on any exit and the temporary files go with
// the view. The program ends by the signal afterwards, so that whoever
// started it sees how. A second signal ends it at once.
#ifndef NYPLOT_APP_EXIT_ON_SIGNAL_H
#define NYPLOT_APP_EXIT_ON_SIGNAL_H

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "app/window_background_wait.h"
#include "platform/termination_signals.h"

namespace nyplot {

class TExitOnSignal final : public QObject {
 public:
  // Needs the application object.
  explicit TExitOnSignal(TWindowBackgroundWait& wait);

  // The signal that came, 0 while none did.
  int Signal() const { return signal_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Take();
  // Closes the windows and quits the event loop.
  void EndRun();

  TWindowBackgroundWait& wait_;
  TTerminationSignalPipe pipe_;
  QSocketNotifier notifier_;
  QTimer retry_;
  int signal_ = 0;
};

}  // namespace nyplot

#endif
