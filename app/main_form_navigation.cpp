// Zooming, panning, rotating and the mapping mode, by mouse, pan pad,
// keyboard and menu; and the user's choice of tool bar buttons.
#include <QAction>
#include <QCursor>
#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QRubberBand>
#include <algorithm>
#include <utility>

#include "app/main_form.h"
#include "app/pan_pad.h"
#include "app/speed_button.h"
#include "view/ny_plot.h"

namespace nyplot {

int TMainForm::PaintWidth() const { return PaintBox1Display().ClientRect().Right; }
int TMainForm::PaintHeight() const { return PaintBox1Display().ClientRect().Bottom; }

void TMainForm::ShowZoomFrame() {
  zoomFrame_->setGeometry(QRect(QPoint(dragRect_.Left, dragRect_.Top),
                                QSize(dragRect_.Right - dragRect_.Left, dragRect_.Bottom - dragRect_.Top)));
  zoomFrame_->show();
}

void TMainForm::PaintBoxMouseDown(Qt::MouseButton button, QPoint at) {
  if (button != Qt::LeftButton) return;
  dragStart_ = dragEnd_ = TPoint{at.x(), at.y()};
  dragRect_ = TRect{at.x(), at.y(), at.x(), at.y()};
  ShowZoomFrame();
  dragging_ = true;
}

void TMainForm::PaintBoxMouseMove(QPoint at) {
  if (!dragging_) return;
  dragEnd_ = TPoint{at.x(), at.y()};
  dragRect_ = TRect{dragStart_.X, dragStart_.Y, dragEnd_.X, dragEnd_.Y};
  if (dragEnd_.X < dragStart_.X) std::swap(dragRect_.Left, dragRect_.Right);
  if (dragEnd_.Y < dragStart_.Y) std::swap(dragRect_.Top, dragRect_.Bottom);
  ShowZoomFrame();
}

void TMainForm::PaintBoxMouseUp(Qt::MouseButton button, QPoint) {
  if (button != Qt::LeftButton) {
    dragging_ = false;
    zoomFrame_->hide();
    NyPlot1().ZoomAll();
    RefreshView();
    return;
  }
  if (!dragging_) return;
  dragging_ = false;
  zoomFrame_->hide();
  if (dragRect_.Top == dragRect_.Bottom || dragRect_.Left == dragRect_.Right) return;
  NyPlot1().ZoomToRect(dragRect_);
  RefreshView();
}

void TMainForm::PaintBoxWheel(QPoint at, int notches) {
  const bool zoomIn = notches > 0;
  for (int i = 0; i < std::abs(notches); ++i)
    NyPlot1().ZoomToRect(WheelZoomRect(PaintWidth(), PaintHeight(), ZoomStep, TPoint{at.x(), at.y()}, zoomIn));
  RefreshView();
}

void TMainForm::ZoomClick(QObject* sender) {
  if (sender == ZoomIn || sender == moZoomIn)
    NyPlot1().ZoomToRect(ZoomInRect(PaintWidth(), PaintHeight(), ZoomStep));
  else if (sender == ZoomOut || sender == moZoomOut)
    NyPlot1().ZoomToRect(ZoomOutRect(PaintWidth(), PaintHeight(), ZoomStep));
  else if (sender == ZoomAll || sender == moZoomAll)
    NyPlot1().ZoomAll();
  RefreshView();
}

void TMainForm::btArrowClick(QObject* sender) {
  const auto* button = qobject_cast<TSpeedButton*>(sender);
  if (!button || button->Tag < 0 || button->Tag >= kPanButtonCount) return;
  if (PanDirection) button = panTable_[static_cast<std::size_t>(button->Tag)];
  const std::optional<TPoint> offset =
      PanOffset(static_cast<TPanButton>(button->Tag), PaintWidth(), PaintHeight(), PanStep);
  if (!offset) {
    ZoomClick(ZoomAll);
    return;
  }
  NyPlot1().Pan(*offset);
  RefreshView();
}

void TMainForm::DragPanelMouseDown(QPoint at) { grabOffset_ = TPoint{at.x(), at.y()}; }

void TMainForm::DropNav(QPoint at) {
  // Dropped over either half of the window, the pad goes to that side of
  // the drawing, at the height it was dropped.
  const QPoint inClient = PanPadStrip->mapTo(centralWidget(), at);
  PlacePanPad(inClient.x() < centralWidget()->width() / 2, inClient.y() - grabOffset_.Y);
}

void TMainForm::PlacePanPad(bool left, int top) {
  auto* row = static_cast<QBoxLayout*>(drawingRow_->layout());
  row->removeWidget(PanPadStrip);
  row->insertWidget(left ? 0 : 1, PanPadStrip);
  row->activate();
  PanPadStrip->PlacePad(top);
}

bool TMainForm::PanPadOnTheLeft() const { return drawingRow_->layout()->indexOf(PanPadStrip) == 0; }

bool TMainForm::HandlesKey(int key, Qt::KeyboardModifiers modifiers) const {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return true;
    case Qt::Key_Plus:
    case Qt::Key_Minus: return keypad;
    default: return false;
  }
}

void TMainForm::FormKeyUp(int key, Qt::KeyboardModifiers shift) {
  if (!HandlesKey(key, shift)) return;
  const bool alt = shift.testFlag(Qt::AltModifier);
  switch (key) {
    case Qt::Key_Left: alt ? RotClick(morot_90) : btArrowClick(btL); break;
    case Qt::Key_Up: alt ? RotClick(morot_0) : btArrowClick(btU); break;
    case Qt::Key_Right: alt ? RotClick(morot_270) : btArrowClick(btR); break;
    case Qt::Key_Down: alt ? RotClick(morot_180) : btArrowClick(btD); break;
    case Qt::Key_Insert:
    case Qt::Key_Plus: ZoomClick(ZoomIn); break;
    case Qt::Key_Delete:
    case Qt::Key_Minus: ZoomClick(ZoomOut); break;
    case Qt::Key_Home: ZoomClick(ZoomAll); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Paint->isChecked()) {
        dragging_ = false;
        ZoomClick(ZoomAll);
      } else {
        Paint->setChecked(true);
        PaintClick();
      }
      break;
    case Qt::Key_Escape:
      if (Paint->isChecked()) {
        Paint->setChecked(false);
        PaintClick();
      }
      break;
    default: break;
  }
}

void TMainForm::RotClick(QObject* sender) {
  auto* item = qobject_cast<QAction*>(sender);
  if (!item) return;
  double angle = 0;
  if (item == morot_90)
    angle = 90;
  else if (item == morot_180)
    angle = 180;
  else if (item == morot_270)
    angle = 270;
  else if (item != morot_0)
    return;
  // The items' leading blanks line the degrees up in the menu; in the
  // caption one blank parts word and angle.
  moRotate->setTitle("&Rotation " + item->text().trimmed());
  item->setChecked(true);
  if (angle == NyPlot1().Rotation()) return;
  NyPlot1().SetRotation(angle);
  RefreshView();
}

void TMainForm::IsoAnisoClick() {
  NyPlot1().SetMapMode(IsoAniso->isChecked() ? mmAnisotropic : mmIsotropic);
  UpdateControls();
  ZoomClick(ZoomAll);
}

void TMainForm::moIsotropicClick(QObject* sender) {
  IsoAniso->setChecked(sender == moAnisotropic);
  IsoAnisoClick();
}

void TMainForm::FormResize() {
  if (Stretch && !NyPlot1().Zoomed() && !NyPlot1().Panned()) NyPlot1().ZoomAll();
}

QPoint TMainForm::PopupPosition() const { return QCursor::pos() - QPoint(6, 6); }

void TMainForm::SpeedbuttonMouseDown(TSpeedButton* button, Qt::MouseButton mouseButton) {
  if (mouseButton == Qt::LeftButton || BtnFixed) return;
  popupTarget_ = button;
  moEnableBtn->setChecked(true);
  moEnableBtn->setText("Visible");
  PMButton->popup(PopupPosition());
}

void TMainForm::SpeedBarMouseDown(Qt::MouseButton mouseButton, QPoint at) {
  if (mouseButton == Qt::LeftButton || BtnFixed) return;
  const QList<TSpeedButton*> buttons = SpeedBar->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly);
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
    TSpeedButton* button = *it;
    if (!button->geometry().contains(at)) continue;
    popupTarget_ = button;
    if (!button->isEnabled()) return;
    const bool visible = !button->isHidden();
    moEnableBtn->setChecked(visible);
    moEnableBtn->setText(visible ? "Visible" : "Show : " + button->Hint());
    PMButton->popup(PopupPosition());
    return;
  }
}

void TMainForm::moEnableBtnClick() {
  if (popupTarget_) popupTarget_->setVisible(popupTarget_->isHidden());
  popupTarget_ = nullptr;
}

}  // namespace nyplot
