#include "app/dialog_popups.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialog>

namespace nyplot {

int ExecDialog(QDialog& dialog) {
  const int result = dialog.exec();
  for (QCompleter* completer : dialog.findChildren<QCompleter*>())
    if (QAbstractItemView* list = completer->popup(); list && list->isVisible()) list->hide();
  return result;
}

}  // namespace nyplot
