// TKeybdDlg: the list of keyboard shortcuts.
#ifndef NYPLOT_APP_KEYBD_DLG_H
#define NYPLOT_APP_KEYBD_DLG_H

#include <QDialog>

class QTableWidget;

namespace nyplot {

class TKeybdDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TKeybdDlg(QWidget* parent);

  QTableWidget* Grid = nullptr;

 private:
  void FormCreate();
};

}  // namespace nyplot

#endif
