// The pen selector: takes any number while it is typed and puts it into
// 1..255 when the box is left, so that 300 becomes 255.
#ifndef NYPLOT_APP_SETTINGS_PEN_SPIN_BOX_H
#define NYPLOT_APP_SETTINGS_PEN_SPIN_BOX_H

#include <QSpinBox>

namespace nyplot {

class TPenSpinBox : public QSpinBox {
 public:
  explicit TPenSpinBox(QWidget* parent = nullptr);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
};

}  // namespace nyplot

#endif
