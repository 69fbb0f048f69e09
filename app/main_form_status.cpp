// The main window's status bar: short notes that need no box, such as
// what a key just did. The menus' and buttons' hints show there too.
#include <QStatusBar>

#include "app/main_form.h"

namespace nyplot {

void TMainForm::CreateStatusBar() {
  auto* bar = new QStatusBar(this);
  bar->setObjectName("StatusBar");
  bar->setSizeGripEnabled(true);
  setStatusBar(bar);
}

void TMainForm::ShowStatus(const QString& text) { statusBar()->showMessage(text); }

QString TMainForm::StatusText() const { return statusBar()->currentMessage(); }

}  // namespace nyplot
