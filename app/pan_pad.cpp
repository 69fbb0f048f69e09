#include "app/pan_pad.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <algorithm>

namespace nyplot {
namespace {

// The top of `panel` at `wanted`, kept inside its parent.
int TopWithin(const QWidget& panel, int wanted) {
  constexpr int kHighest = TPanPadStrip::kMargin;
  const QWidget* parent = panel.parentWidget();
  if (!parent) return wanted;
  const int lowest = parent->height() - panel.height() - TPanPadStrip::kMargin;
  return std::clamp(wanted, kHighest, std::max(lowest, kHighest));
}

}  // namespace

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
  move(x(), TopWithin(*this, mapToParent(at).y() - grab_.y()));
}

void TDragPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_) return;
  pressed_ = false;
  if (!dragging_) return;
  dragging_ = false;
  const QPoint released = event->position().toPoint();
  // A drop outside the window is no drop: the pad goes back.
  if (!window()->rect().contains(mapTo(window(), released))) {
    move(startPosition_);
    return;
  }
  if (OnDrop) OnDrop(mapToParent(released));
}

TPanPadStrip::TPanPadStrip(QWidget* parent) : QWidget(parent) { hide(); }

void TPanPadStrip::Hold(TDragPanel* pad) {
  pad_ = pad;
  pad->setParent(this);
  pad->move(kMargin, kMargin);
  setFixedWidth(pad->width() + 2 * kMargin);
  setVisible(!pad->isHidden());
  pad->installEventFilter(this);
}

void TPanPadStrip::PlacePad(int top) {
  if (pad_) pad_->move(kMargin, TopWithin(*pad_, top));
}

bool TPanPadStrip::eventFilter(QObject* watched, QEvent* event) {
  // The pad shown or hidden itself, not with the strip.
  if (watched == pad_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
    setVisible(event->type() == QEvent::ShowToParent);
  return QWidget::eventFilter(watched, event);
}

}  // namespace nyplot
