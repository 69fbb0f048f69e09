// The progress of a print in the window: the page being printed and a
// Cancel button that ends the job cleanly. Shown only when the print
// takes a while.
#ifndef NYPLOT_APP_PRINT_PROGRESS_DIALOG_H
#define NYPLOT_APP_PRINT_PROGRESS_DIALOG_H

#include <QString>
#include <memory>

#include "view/print_spec.h"

class QProgressDialog;
class QWidget;

namespace nyplot {

// "Printing page 2 of 6" for a print of all pages, "Printing page 5 (2 of
// 3)" for a range that starts later.
QString PrintProgressText(const TPrintProgress& progress);

class TPrintProgressDialog {
 public:
  TPrintProgressDialog(QWidget* parent, const QString& plotName);
  ~TPrintProgressDialog();
  TPrintProgressDialog(const TPrintProgressDialog&) = delete;
  TPrintProgressDialog& operator=(const TPrintProgressDialog&) = delete;

  // For the print specification: shows the page, false once cancelled.
  TPrintProgressEvent Event();
  QProgressDialog& Dialog() { return *dialog_; }

 private:
  bool Report(const TPrintProgress& progress);

  std::unique_ptr<QProgressDialog> dialog_;
  QString plotName_;
};

}  // namespace nyplot

#endif
