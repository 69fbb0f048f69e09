// The pan pad's frame: a small panel that the user moves by its rim.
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
  // released after a drag, in the parent.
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

}  // namespace nyplot

#endif
