// Modal dialogs that take their pop-up lists with them when they close.
#ifndef NYPLOT_APP_DIALOG_POPUPS_H
#define NYPLOT_APP_DIALOG_POPUPS_H

class QDialog;

namespace nyplot {

// Runs `dialog` modally and gives its result. The name completion of a
// file dialog is a window of its own, which stays open when Enter accepts
// the dialog while it shows: floating over the main window, it would take
// the next click and the arrow keys. It is closed with the dialog.
int ExecDialog(QDialog& dialog);

}  // namespace nyplot

#endif
