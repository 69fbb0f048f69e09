#include "app/print_progress_dialog.h"

#include <QProgressDialog>
#include <algorithm>

namespace nyplot {
namespace {

constexpr int kShowAfterMs = 800;

}  // namespace

QString PrintProgressText(const TPrintProgress& progress) {
  const int count = std::max(progress.LastPage - progress.FirstPage + 1, 1);
  const int place = progress.Page - progress.FirstPage + 1;
  if (progress.FirstPage <= 1) return QString("Printing page %1 of %2").arg(progress.Page).arg(count);
  return QString("Printing page %1 (%2 of %3)").arg(progress.Page).arg(place).arg(count);
}

TPrintProgressDialog::TPrintProgressDialog(QWidget* parent, const QString& plotName)
    : dialog_(std::make_unique<QProgressDialog>(parent)), plotName_(plotName) {
  dialog_->setObjectName("PrintProgress");
  dialog_->setWindowTitle("Printing " + plotName);
  dialog_->setCancelButtonText("Cancel");
  // Nothing else may happen in the program while its pages are drawn;
  // the window still repaints.
  dialog_->setWindowModality(Qt::ApplicationModal);
  dialog_->setMinimumDuration(kShowAfterMs);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  dialog_->setValue(0);
}

TPrintProgressDialog::~TPrintProgressDialog() = default;

TPrintProgressEvent TPrintProgressDialog::Event() {
  return [this](const TPrintProgress& progress) { return Report(progress); };
}

bool TPrintProgressDialog::Report(const TPrintProgress& progress) {
  if (dialog_->wasCanceled()) return false;
  dialog_->setMaximum(std::max(progress.LastPage - progress.FirstPage + 1, 1));
  dialog_->setLabelText(plotName_ + "\n" + PrintProgressText(progress));
  // Handles the events of the dialog, its Cancel button among them.
  dialog_->setValue(std::max(progress.Page - progress.FirstPage, 0));
  return !dialog_->wasCanceled();
}

}  // namespace nyplot
