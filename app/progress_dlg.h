// TProgressDlg: how far a long piece of work has got, with a button that
// asks it to stop. Work on the window's own thread (a print, a plot sent
// to a slow plotter, waiting for the mail program) calls Step now and
// then: the box shows itself once the work lasts longer than a moment and
// keeps the windows drawn meanwhile. Work on a thread of its own (a plot
// that opens) has its waiter show the box and fill it.
#ifndef NYPLOT_APP_PROGRESS_DLG_H
#define NYPLOT_APP_PROGRESS_DLG_H

#include <QDialog>
#include <QElapsedTimer>
#include <chrono>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;

namespace nyplot {

class TProgressDlg : public QDialog {
  Q_OBJECT

 public:
  // `buttonText` names what the button does ("Cancel"); empty: no button.
  // Window-modal unless its owner says otherwise.
  TProgressDlg(QWidget* parent, const QString& title, const QString& buttonText,
               std::chrono::milliseconds showAfter = std::chrono::milliseconds(500));

  // For work on this thread: shows `text` and `done` of `total`, shows the
  // box once the work has lasted `showAfter` and handles what waits in the
  // event queue. False once the user asked to stop.
  bool Step(const QString& text, uint64_t done, uint64_t total);
  // Until the box shows, Step handles every event but the user's input, so
  // that the windows stay drawn; off, it handles none at all (nothing may
  // come between a print's pages before the user can see why).
  bool DrawWhileHidden = true;

  void ShowText(const QString& text);
  // `done` of `total`; a total of 0 has no end in sight.
  void ShowSteps(uint64_t done, uint64_t total);
  // "Elapsed time: 1:05", for a box whose owner shows the time taken.
  void ShowElapsed(std::chrono::steady_clock::duration elapsed);
  // As if the button was pressed, without telling anybody: the owner
  // stops the work itself.
  void Stop();
  bool Stopped() const { return stopped_; }
  // The work is over: the box goes without asking to stop anything.
  void Finish();
  // Everything the box says, line by line.
  QString Shown() const;

  QLabel* Text = nullptr;
  QProgressBar* Bar = nullptr;
  QLabel* Elapsed = nullptr;
  QPushButton* StopButton = nullptr;

 signals:
  // The user asked to stop, once.
  void StopRequested();

 protected:
  // Escape and the window's close button ask to stop, as the button does;
  // without a button they do nothing.
  void reject() override;

 private:
  void AskToStop();

  QElapsedTimer clock_;
  std::chrono::milliseconds showAfter_;
  bool stopped_ = false;
  bool finished_ = false;
};

}  // namespace nyplot

#endif
