// A tool bar or pan pad button: a flat 25 x 25 push button at a fixed
// place on its panel, with a tag that says what it stands for.
#ifndef NYPLOT_APP_SPEED_BUTTON_H
#define NYPLOT_APP_SPEED_BUTTON_H

#include <QToolButton>

namespace nyplot {

class TSpeedButton : public QToolButton {
  Q_OBJECT

 public:
  TSpeedButton(QWidget* parent, const QString& name, int left, int top, const QString& hint, int width = 25,
               int height = 25);

  int Tag = 0;
  QString Hint() const { return toolTip(); }
};

}  // namespace nyplot

#endif
