// The pan pad's frame, a small panel that the user moves by its rim, and
// the strip beside the drawing that holds it: the pad never covers the
// drawing.
#ifndef NYPLOT_APP_PAN_PAD_H
#define NYPLOT_APP_PAN_PAD_H

#include <QFrame>
#include <QPoint>
#include <functional>

namespace nyplot {

class TDragPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TDragPanel(QWidget* parent);

  // Told where the button went down, in the panel; and where it was
  // released after a drag, in the parent. While it is dragged the panel
  // moves up and down its parent, which it never leaves.
  std::function<void(QPoint)> OnMouseDown;
  std::function<void(QPoint)> OnDrop;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPoint grab_;
  QPoint startPosition_;
  bool pressed_ = false;
  bool dragging_ = false;
};

// A column as wide as the pad beside the paint box, shown exactly while
// the pad is: the drawing takes the rest of the window.
class TPanPadStrip : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMargin = 1;

  explicit TPanPadStrip(QWidget* parent);
  // Takes `pad` in, at its top left corner.
  void Hold(TDragPanel* pad);
  // `top` kept within the strip.
  void PlacePad(int top);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TDragPanel* pad_ = nullptr;
};

}  // namespace nyplot

#endif
