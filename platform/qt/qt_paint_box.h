// The paint box on the main window: a widget whose paint event binds its
// canvas and runs the installed paint handler.
#ifndef NYPLOT_PLATFORM_QT_QT_PAINT_BOX_H
#define NYPLOT_PLATFORM_QT_QT_PAINT_BOX_H

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/display.h"
#include "platform/qt/qt_canvas.h"

namespace nyplot {

class TQtPaintBox;

class TPaintBoxWidget final : public QWidget {
 public:
  TPaintBoxWidget(TQtPaintBox& display, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TQtPaintBox& display_;
};

class TQtPaintBox : public TDisplay {
 public:
  // The widget is a child of `parent` (which may own it and delete it
  // first) or, without a parent, owned here.
  explicit TQtPaintBox(QWidget* parent, TDisplayKind kind = TDisplayKind::dkPaintBox);
  ~TQtPaintBox() override;

  QWidget* Widget() const { return widget_; }
  TRect ClientRect() const override;
  TQtCanvas& Canvas() override { return canvas_; }
  void Repaint() override;

 private:
  friend class TPaintBoxWidget;
  void Paint();
  void RunPaintHandler();

  TQtCanvas canvas_;
  // The picture of the last paint, drawn off screen and then shown.
  QImage frame_;
  QPointer<QWidget> widget_;
  std::unique_ptr<QWidget> ownedWidget_;
};

}  // namespace nyplot

#endif
