#include "app/speed_button.h"

namespace nyplot {

TSpeedButton::TSpeedButton(QWidget* parent, const QString& name, int left, int top, const QString& hint, int width,
                           int height)
    : QToolButton(parent) {
  setObjectName(name);
  setGeometry(left, top, width, height);
  setToolTip(hint);
  setStatusTip(hint);
  setAutoRaise(false);
  // Speed buttons never take the focus: the keys belong to the window.
  setFocusPolicy(Qt::NoFocus);
  setIconSize(QSize(width - 7, height - 7));
}

}  // namespace nyplot
