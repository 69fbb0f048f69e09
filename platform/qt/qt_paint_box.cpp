#include "platform/qt/qt_paint_box.h"

#include <QPainter>

#include "platform/exceptions.h"
#include "platform/services.h"

namespace nyplot {

TPaintBoxWidget::TPaintBoxWidget(TQtPaintBox& display, QWidget* parent) : QWidget(parent), display_(display) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TPaintBoxWidget::paintEvent(QPaintEvent*) { display_.Paint(); }

TQtPaintBox::TQtPaintBox(TComponent* owner, QWidget* parent, TDisplayKind kind)
    : TDisplay(owner, kind), widget_(new TPaintBoxWidget(*this, parent)) {
  if (!parent) ownedWidget_.reset(widget_);
}

TQtPaintBox::~TQtPaintBox() {
  Destroying();
  canvas_.Unbind();
  // A parent that outlives the display must not paint through it.
  if (!ownedWidget_ && widget_) delete widget_.data();
}

TRect TQtPaintBox::ClientRect() const { return {0, 0, widget_->width(), widget_->height()}; }

void TQtPaintBox::Repaint() { widget_->repaint(); }

void TQtPaintBox::Paint() {
  QPainter painter(widget_);
  painter.fillRect(widget_->rect(), QColor(GetRValue(canvas_.Brush.Color), GetGValue(canvas_.Brush.Color),
                                          GetBValue(canvas_.Brush.Color)));
  canvas_.Bind(&painter, ClientRect(), widget_->logicalDpiX(), widget_->logicalDpiY());
  // Qt must never see one of our exceptions: the error box shows it.
  try {
    if (OnPaint()) OnPaint()(this);
  } catch (const Exception& error) {
    Services().MessageBox(error.Message(), "Error", TMessageIcon::Error);
  } catch (const std::exception& error) {
    Services().MessageBox(error.what(), "Error", TMessageIcon::Error);
  }
  canvas_.Unbind();
}

}  // namespace nyplot
