#include "app/progress_dlg.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace nyplot {
namespace {

// The bar counts in steps of this many parts, whatever the size: a plot of
// several gigabytes would not fit the bar's int.
constexpr int kBarSteps = 1000;

}  // namespace

TProgressDlg::TProgressDlg(QWidget* parent, const QString& title, const QString& buttonText,
                           std::chrono::milliseconds showAfter)
    : QDialog(parent), showAfter_(showAfter) {
  setWindowTitle(title);
  setWindowModality(Qt::WindowModal);
  setMinimumWidth(360);
  auto* layout = new QVBoxLayout(this);
  Text = new QLabel(this);
  Text->setObjectName("Text");
  layout->addWidget(Text);
  Bar = new QProgressBar(this);
  Bar->setObjectName("Bar");
  Bar->setTextVisible(false);
  layout->addWidget(Bar);
  if (!buttonText.isEmpty()) {
    StopButton = new QPushButton(buttonText, this);
    StopButton->setObjectName("StopButton");
    layout->addWidget(StopButton, 0, Qt::AlignRight);
    connect(StopButton, &QPushButton::clicked, this, [this] { Stop(); });
  }
  clock_.start();
}

bool TProgressDlg::Step(const QString& text, uint64_t done, uint64_t total) {
  Text->setText(text);
  if (total == 0) {
    Bar->setRange(0, 0);
  } else {
    Bar->setRange(0, kBarSteps);
    Bar->setValue(static_cast<int>(std::min(done, total) * kBarSteps / total));
  }
  if (!isVisible() && clock_.elapsed() >= showAfter_.count()) show();
  // Until the dialog stands, clicks and keys wait in the queue: they must
  // not start another command in the middle of this one. Once it is there,
  // the window behind it takes none.
  QApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  return !stopped_;
}

void TProgressDlg::reject() {
  if (StopButton) Stop();
}

void TProgressDlg::Stop() {
  stopped_ = true;
  // Asked once is enough; the work may take a moment to wind down.
  if (StopButton) StopButton->setEnabled(false);
}

}  // namespace nyplot
