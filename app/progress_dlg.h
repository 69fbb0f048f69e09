// TProgressDlg: how far a long piece of work on the window's own thread
// has got (sending a plot to a slow plotter, waiting for the mail
// program). The work calls Step now and then; the dialog shows itself only
// when the work lasts longer than a moment, keeps every window drawn
// meanwhile and, being modal, keeps the user from starting anything else.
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
  TProgressDlg(QWidget* parent, const QString& title, const QString& buttonText,
               std::chrono::milliseconds showAfter = std::chrono::milliseconds(500));

  // Shows `text` and `done` of `total` (total 0: no end in sight) and
  // handles what waits in the event queue. False once the user asked to
  // stop.
  bool Step(const QString& text, uint64_t done, uint64_t total);
  bool Stopped() const { return stopped_; }

  QLabel* Text = nullptr;
  QProgressBar* Bar = nullptr;
  QPushButton* StopButton = nullptr;

 protected:
  // Escape and the window's close button ask to stop, as the button does;
  // without a button they do nothing.
  void reject() override;

 private:
  void Stop();

  QElapsedTimer clock_;
  std::chrono::milliseconds showAfter_;
  bool stopped_ = false;
};

}  // namespace nyplot

#endif
