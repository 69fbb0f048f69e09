#include "app/main_status_bar.h"

namespace nyplot {

TMainStatusBar::TMainStatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName("StatusBar");
  setSizeGripEnabled(true);
}

void TMainStatusBar::ShowNote(const QString& text) { showMessage(text); }

QString TMainStatusBar::Note() const { return currentMessage(); }

}  // namespace nyplot
