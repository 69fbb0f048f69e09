// The box that shows a long opening under way: what is done to which file,
// how long it has taken so far, and a Cancel button.
#ifndef NYPLOT_APP_PROGRESS_DIALOG_H
#define NYPLOT_APP_PROGRESS_DIALOG_H

#include <QDialog>
#include <QString>
#include <chrono>

class QLabel;
class QPushButton;

namespace nyplot {

class TProgressDialog : public QDialog {
  Q_OBJECT

 public:
  TProgressDialog(QWidget* parent, const QString& file);

  // "Interpreting" and the time since the work began.
  void ShowProgress(const QString& phase, std::chrono::steady_clock::duration elapsed);
  // Cancel was asked for; the work ends soon.
  void ShowCancelling();
  // The work is over: the box goes without asking to cancel anything.
  void Finish();

  QString Text() const;

 signals:
  void CancelRequested();

 public:
  // Esc and the window's close button ask to cancel, as the button does.
  void reject() override;

 private:
  QString file_;
  QLabel* what_ = nullptr;
  QLabel* elapsed_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool finished_ = false;
};

}  // namespace nyplot

#endif
