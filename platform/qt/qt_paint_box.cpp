#include "platform/qt/qt_paint_box.h"

#include <QPainter>

#include "platform/exceptions.h"
#include "platform/qt/qt_color.h"
#include "platform/services.h"

namespace nyplot {

TPaintBoxWidget::TPaintBoxWidget(TQtPaintBox& display, QWidget* parent) : QWidget(parent), display_(display) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TPaintBoxWidget::paintEvent(QPaintEvent*) { display_.Paint(); }

TQtPaintBox::TQtPaintBox(QWidget* parent, TDisplayKind kind)
    : TDisplay(kind), widget_(new TPaintBoxWidget(*this, parent)) {
  if (!parent) ownedWidget_.reset(widget_);
}

TQtPaintBox::~TQtPaintBox() {
  canvas_.Unbind();
  // A parent that outlives the display must not paint through it.
  if (!ownedWidget_ && widget_) delete widget_.data();
}

TRect TQtPaintBox::ClientRect() const { return {0, 0, widget_->width(), widget_->height()}; }

void TQtPaintBox::Repaint() { widget_->repaint(); }

void TQtPaintBox::Paint() {
  QPainter painter(widget_);
  const QColor background = ToQColor(canvas_.Brush.Color);
  // Where one device pixel is one pixel of the screen, the picture is drawn
  // off screen and shown whole: thin lines then go straight into its
  // pixels, many times faster than through the painter for large plots,
  // and the window shows what a bitmap saved at its size shows.
  if (widget_->devicePixelRatioF() == 1.0 && !widget_->size().isEmpty()) {
    if (frame_.size() != widget_->size()) frame_ = QImage(widget_->size(), QImage::Format_RGB32);
    if (!frame_.isNull()) {
      frame_.fill(background);
      {
        QPainter framePainter(&frame_);
        canvas_.BindImage(&framePainter, &frame_, widget_->logicalDpiX(), widget_->logicalDpiY());
        RunPaintHandler();
        canvas_.Unbind();
      }
      painter.drawImage(0, 0, frame_);
      return;
    }
  }
  painter.fillRect(widget_->rect(), background);
  canvas_.Bind(&painter, ClientRect(), widget_->logicalDpiX(), widget_->logicalDpiY());
  RunPaintHandler();
  canvas_.Unbind();
}

void TQtPaintBox::RunPaintHandler() {
  // Qt must never see one of our exceptions: the error box shows it.
  try {
    if (OnPaint()) OnPaint()();
  } catch (...) {
    Services().MessageBox(CurrentExceptionMessage(), "Error", TMessageIcon::Error);
  }
}

}  // namespace nyplot
