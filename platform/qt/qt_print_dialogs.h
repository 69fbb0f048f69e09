// The dialogs of the Qt printer: Qt's print dialog with a page range, and
// the printer set-up (queue, paper, orientation).
#ifndef NYPLOT_PLATFORM_QT_QT_PRINT_DIALOGS_H
#define NYPLOT_PLATFORM_QT_QT_PRINT_DIALOGS_H

#include <QDialog>

#include "platform/qt/qt_printer.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace nyplot {

// Pages the print dialog offers (Min..Max) and the range chosen; All when
// the user kept "all pages".
struct TPrintRange {
  int MinPage = 1;
  int MaxPage = 1;
  int FromPage = 1;
  int ToPage = 1;
  bool All = true;
};

// Runs Qt's print dialog on `printer`; false when cancelled. The printer
// takes the queue, file and options chosen there.
bool ExecPrintDialog(TQtPrinter& printer, QWidget* parent, TPrintRange& range);

class TPrinterSetupDialog final : public QDialog {
 public:
  TPrinterSetupDialog(TQtPrinter& printer, QWidget* parent);

  QComboBox* cbPrinter = nullptr;
  QLabel* lbWhere = nullptr;
  QComboBox* cbPaper = nullptr;
  // Fewest sheets: Print 1:1 takes the orientation that needs fewer.
  QRadioButton* rbAutomatic = nullptr;
  QRadioButton* rbPortrait = nullptr;
  QRadioButton* rbLandscape = nullptr;

  // Takes the choices over into the printer.
  void accept() override;

 private:
  void ShowPrinter(const QString& name);

  TQtPrinter& printer_;
};

}  // namespace nyplot

#endif
