#include "app/settings/pen_spin_box.h"

#include <algorithm>

namespace nyplot {

TPenSpinBox::TPenSpinBox(QWidget* parent) : QSpinBox(parent) { setRange(1, 255); }

QValidator::State TPenSpinBox::validate(QString& input, int& pos) const {
  const QValidator::State state = QSpinBox::validate(input, pos);
  if (state != QValidator::Invalid) return state;
  // Digits beyond the range are taken for now and brought into it on leaving.
  bool number = false;
  input.toInt(&number);
  return number && input.size() <= 9 ? QValidator::Intermediate : QValidator::Invalid;
}

void TPenSpinBox::fixup(QString& input) const {
  bool number = false;
  const int value = input.toInt(&number);
  if (number) input = QString::number(std::clamp(value, minimum(), maximum()));
}

}  // namespace nyplot
