// The main window's status bar and its notes.
#include "app/main_form.h"
#include "app/main_status_bar.h"

namespace nyplot {

void TMainForm::CreateStatusBar() {
  statusBar_ = new TMainStatusBar(this);
  setStatusBar(statusBar_);
}

void TMainForm::ShowStatus(const QString& text) { statusBar_->ShowNote(text); }

QString TMainForm::StatusText() const { return statusBar_->Note(); }

}  // namespace nyplot
