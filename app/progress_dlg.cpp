#include "app/progress_dlg.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace nyplot {
namespace {

constexpr int kTextWidth = 360;
// The bar counts in steps of this many parts, whatever the size: a plot of
// several gigabytes would not fit the bar's int.
constexpr int kBarSteps = 1000;

QString MinutesAndSeconds(std::chrono::steady_clock::duration elapsed) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

TProgressDlg::TProgressDlg(QWidget* parent, const QString& title, const QString& buttonText,
                           std::chrono::milliseconds showAfter)
    : QDialog(parent), showAfter_(showAfter) {
  setWindowTitle(title);
  setWindowModality(Qt::WindowModal);
  auto* layout = new QVBoxLayout(this);
  Text = new QLabel(this);
  Text->setObjectName("ProgressText");
  Text->setWordWrap(true);
  Text->setMinimumWidth(kTextWidth);
  layout->addWidget(Text);
  Bar = new QProgressBar(this);
  Bar->setObjectName("ProgressBar");
  Bar->setTextVisible(false);
  layout->addWidget(Bar);
  Elapsed = new QLabel(this);
  Elapsed->setObjectName("ElapsedText");
  Elapsed->hide();
  layout->addWidget(Elapsed);
  if (!buttonText.isEmpty()) {
    StopButton = new QPushButton(buttonText, this);
    StopButton->setObjectName("CancelBtn");
    layout->addWidget(StopButton, 0, Qt::AlignRight);
    connect(StopButton, &QPushButton::clicked, this, [this] { AskToStop(); });
  }
  clock_.start();
}

bool TProgressDlg::Step(const QString& text, uint64_t done, uint64_t total) {
  ShowText(text);
  ShowSteps(done, total);
  if (!isVisible() && clock_.elapsed() >= showAfter_.count()) show();
  // Until the box stands, clicks and keys wait in the queue: they must not
  // start another command in the middle of this one. Once it is there,
  // its modality keeps them from the windows behind it.
  if (isVisible())
    QApplication::processEvents(QEventLoop::AllEvents);
  else if (DrawWhileHidden)
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return !stopped_;
}

void TProgressDlg::ShowText(const QString& text) { Text->setText(text); }

void TProgressDlg::ShowSteps(uint64_t done, uint64_t total) {
  if (total == 0) {
    Bar->setRange(0, 0);
    return;
  }
  Bar->setRange(0, kBarSteps);
  Bar->setValue(static_cast<int>(std::min(done, total) * kBarSteps / total));
}

void TProgressDlg::ShowElapsed(std::chrono::steady_clock::duration elapsed) {
  Elapsed->setText(QStringLiteral("Elapsed time: %1").arg(MinutesAndSeconds(elapsed)));
  Elapsed->show();
}

void TProgressDlg::Stop() {
  stopped_ = true;
  // Asked once is enough; the work may take a moment to wind down.
  if (StopButton) StopButton->setEnabled(false);
}

void TProgressDlg::Finish() {
  finished_ = true;
  hide();
}

QString TProgressDlg::Shown() const {
  return Elapsed->isHidden() ? Text->text() : Text->text() + "\n" + Elapsed->text();
}

void TProgressDlg::reject() {
  if (StopButton) AskToStop();
}

void TProgressDlg::AskToStop() {
  if (stopped_ || finished_) return;
  Stop();
  emit StopRequested();
}

}  // namespace nyplot
