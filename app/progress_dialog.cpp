/*
 * Builds the box once in the constructor; after that only the two label texts and the Cancel
 * button's state change. The box never stops the work itself: Cancel, Esc and the close button all
 * end in reject, which emits CancelRequested and leaves the box standing. ShowCancelling then
 * blocks further requests, and Finish takes the box down.
 */
#include "app/progress_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace nyplot {
namespace {

constexpr int kTextWidth = 360;

QString MinutesAndSeconds(std::chrono::steady_clock::duration elapsed) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
  // 65 seconds give "1:05". Minutes do not roll over into hours: 3700 seconds give "61:40".
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

TProgressDialog::TProgressDialog(QWidget* parent, const QString& file) : QDialog(parent), file_(file) {
  setObjectName("ProgressDialog");
  setWindowTitle(QStringLiteral("Opening %1").arg(QFileInfo(file).fileName()));
  auto* layout = new QVBoxLayout(this);
  what_ = new QLabel(this);
  what_->setObjectName("ProgressText");
  what_->setWordWrap(true);
  what_->setMinimumWidth(kTextWidth);
  layout->addWidget(what_);
  auto* bar = new QProgressBar(this);
  bar->setObjectName("ProgressBar");
  bar->setRange(0, 0);  // how long it will take is not known
  bar->setTextVisible(false);
  layout->addWidget(bar);
  elapsed_ = new QLabel(this);
  elapsed_->setObjectName("ElapsedText");
  layout->addWidget(elapsed_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  cancel_ = buttons->button(QDialogButtonBox::Cancel);
  cancel_->setObjectName("CancelBtn");
  connect(buttons, &QDialogButtonBox::rejected, this, &TProgressDialog::reject);
  layout->addWidget(buttons);
  // Comes last because it writes to both labels; the empty duration shows as "0:00".
  ShowProgress(QStringLiteral("Opening"), {});
}

void TProgressDialog::ShowProgress(const QString& phase, std::chrono::steady_clock::duration elapsed) {
  // Both places are filled in one call, so a "%1" within the file name stays as it is.
  what_->setText(QStringLiteral("%1 %2 …").arg(phase.isEmpty() ? QStringLiteral("Opening") : phase, file_));
  elapsed_->setText(QStringLiteral("Elapsed time: %1").arg(MinutesAndSeconds(elapsed)));
}

void TProgressDialog::ShowCancelling() {
  what_->setText(QStringLiteral("Cancelling %1 …").arg(file_));
  // The disabled button is also the mark that reject tests, so Esc asks no second time.
  cancel_->setEnabled(false);
}

void TProgressDialog::Finish() {
  finished_ = true;
  hide();
}

QString TProgressDialog::Text() const { return what_->text() + "\n" + elapsed_->text(); }

void TProgressDialog::reject() {
  // QDialog::reject is not called, as it would close the box while the work still runs.
  if (finished_ || !cancel_->isEnabled()) return;
  emit CancelRequested();
}

}  // namespace nyplot
