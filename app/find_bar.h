// The bar under the drawing that Find (Ctrl+F) opens: the text to look
// for, the buttons to the previous and the next label that holds it, and
// one to close the bar. Typing searches at once; Enter goes to the next
// hit, Shift+Enter to the one before, Esc closes the bar.
#ifndef NYPLOT_APP_FIND_BAR_H
#define NYPLOT_APP_FIND_BAR_H

#include <QFrame>
#include <QString>
#include <functional>

class QLineEdit;

namespace nyplot {

class TFindBar : public QFrame {
  Q_OBJECT

 public:
  struct THandlers {
    // The text changed: search it from the start.
    std::function<void(const QString& text)> Search;
    // A step to the next (1) or the previous (-1) hit.
    std::function<void(int step)> Step;
    std::function<void()> Close;
  };

  TFindBar(QWidget* parent, THandlers handlers);

  // Shows the bar with its text selected, ready to be typed over.
  void Open();
  QString Text() const;
  // Whether `widget` is part of the bar: its keys are the bar's.
  bool Holds(const QObject* widget) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  THandlers handlers_;
  QLineEdit* edit_ = nullptr;
};

}  // namespace nyplot

#endif
