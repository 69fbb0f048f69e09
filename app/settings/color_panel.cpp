/*
 * Paints one colour in a fixed square and passes clicks and focus changes to the callbacks its
 * owner has set, skipping those left empty. The colour is kept as given and resolved only on
 * painting. The focus handlers leave the border alone; it changes only through SetBorder.
 */
#include "app/settings/color_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/settings/qt_system_colors.h"
#include "platform/qt/qt_color.h"

namespace nyplot {

TColorPanel::TColorPanel(QWidget* parent) : QFrame(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(21, 21);
  SetBorder(false);
}

void TColorPanel::SetColor(TColor color) {
  color_ = color;
  update();
}

void TColorPanel::SetBorder(bool on) {
  setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  setLineWidth(1);
}

void TColorPanel::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && OnClick) OnClick(this);
}

void TColorPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base handler is left out because Qt's default passes a double click on to mousePressEvent,
  // which would call OnClick a second time.
  if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick(this);
}

void TColorPanel::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  if (OnEnter) OnEnter(this);
}

void TColorPanel::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  if (OnExit) OnExit(this);
}

void TColorPanel::paintEvent(QPaintEvent* event) {
  {
    // The inner block ends this painter before QFrame opens its own on the same widget.
    QPainter painter(this);
    painter.fillRect(contentsRect(), ToQColor(ResolveColor(color_)));
    // A thin edge, so that a panel in the window's own colour still shows.
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the -1.
    painter.drawRect(contentsRect().adjusted(0, 0, -1, -1));
  }
  QFrame::paintEvent(event);
}

}  // namespace nyplot
