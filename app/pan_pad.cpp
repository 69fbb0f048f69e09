#include "app/pan_pad.h"

#include <QApplication>
#include <QMouseEvent>

namespace nyplot {

TDragPanel::TDragPanel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  setCursor(Qt::SizeAllCursor);
}

void TDragPanel::mousePressEvent(QMouseEvent* event) {
  grab_ = event->position().toPoint();
  startPosition_ = pos();
  pressed_ = true;
  dragging_ = false;
  if (OnMouseDown) OnMouseDown(grab_);
  event->accept();
}

void TDragPanel::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  const QPoint at = event->position().toPoint();
  // Like any drag, it starts only once the mouse has really moved.
  if (!dragging_ && (at - grab_).manhattanLength() < QApplication::startDragDistance()) return;
  dragging_ = true;
  move(mapToParent(at) - grab_);
}

void TDragPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_) return;
  pressed_ = false;
  if (!dragging_) return;
  dragging_ = false;
  const QPoint dropped = mapToParent(event->position().toPoint());
  // A drop outside the window is no drop: the pad goes back.
  if (!parentWidget() || !parentWidget()->rect().contains(dropped)) {
    move(startPosition_);
    return;
  }
  if (OnDrop) OnDrop(dropped);
}

}  // namespace nyplot
