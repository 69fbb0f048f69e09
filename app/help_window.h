// The help window: the program's own help pages, opened at a context.
#ifndef NYPLOT_APP_HELP_WINDOW_H
#define NYPLOT_APP_HELP_WINDOW_H

#include <QDialog>

class QTextBrowser;

namespace nyplot {

class THelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent);

  void ShowContext(int context);
  int Context() const { return context_; }
  QTextBrowser* Browser = nullptr;

 private:
  int context_ = 0;
};

}  // namespace nyplot

#endif
