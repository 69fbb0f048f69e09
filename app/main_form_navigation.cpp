// Zooming, panning, rotating and the mapping mode, by mouse, pan pad,
// keyboard and menu; and the user's choice of tool bar buttons.
#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QFrame>
#include <QMenu>
#include <QRubberBand>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/find_bar.h"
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
  if (button == Qt::MiddleButton || (button == Qt::LeftButton && spaceHeld_)) {
    BeginPanDrag(button, at);
    return;
  }
  if (button != Qt::LeftButton) return;
  if (measure_) {
    MeasureClickAt(at);
    return;
  }
  dragStart_ = dragEnd_ = TPoint{at.x(), at.y()};
  dragRect_ = TRect{at.x(), at.y(), at.x(), at.y()};
  ShowZoomFrame();
  dragging_ = true;
}

void TMainForm::PaintBoxMouseMove(QPoint at) {
  if (panDrag_) {
    PanDragTo(at);
    return;
  }
  if (measure_) MeasureHover(at);
  if (!dragging_) return;
  dragEnd_ = TPoint{at.x(), at.y()};
  dragRect_ = TRect{dragStart_.X, dragStart_.Y, dragEnd_.X, dragEnd_.Y};
  if (dragEnd_.X < dragStart_.X) std::swap(dragRect_.Left, dragRect_.Right);
  if (dragEnd_.Y < dragStart_.Y) std::swap(dragRect_.Top, dragRect_.Bottom);
  ShowZoomFrame();
}

void TMainForm::PaintBoxMouseUp(Qt::MouseButton button, QPoint at) {
  if (panDrag_ && button == panDrag_->Button) {
    PanDragTo(at);
    const bool moved = panDrag_->Moved;
    EndPanDrag();
    // A click of the middle button without a drag zooms all, as any
    // button but the left does.
    if (moved || button == Qt::LeftButton) return;
  }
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

void TMainForm::PaintBoxWheel(QPoint at, QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
  // Shift turns the wheel sideways, as in the desktop's other programs; a
  // wheel or touchpad that turns sideways pans so by itself.
  const int sideways = modifiers.testFlag(Qt::ShiftModifier) ? (angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x())
                                                             : (angleDelta.y() == 0 ? angleDelta.x() : 0);
  if (sideways != 0) {
    NyPlot1().Pan(WheelPanOffset(PaintWidth(), settings_.PanStep, sideways));
    RefreshView();
    return;
  }
  // With or without Ctrl the wheel zooms about the pointer, a notch a step.
  const int notches = angleDelta.y() / 120;
  if (notches == 0) return;
  const bool zoomIn = notches > 0;
  for (int i = 0; i < std::abs(notches); ++i)
    NyPlot1().ZoomToRect(
        WheelZoomRect(PaintWidth(), PaintHeight(), settings_.ZoomStep, TPoint{at.x(), at.y()}, zoomIn));
  RefreshView();
}

void TMainForm::BeginPanDrag(Qt::MouseButton button, QPoint at) {
  const std::optional<TPlotPosition> anchor = NyPlot1().PlotPositionAt(TPoint{at.x(), at.y()});
  if (!anchor) return;
  panDrag_ = TPanDrag{button, anchor->Units, std::nullopt, false};
  dragging_ = false;
  zoomFrame_->hide();
  UpdatePaintBoxCursor();
}

std::optional<std::array<double, 4>> TMainForm::PixelsPerPan(TPlotPoint anchor) {
  // How far a pan of the view moves the drawing on the screen, whatever
  // its turn and scale: found by trying, and undone.
  TNyPlot& view = NyPlot1();
  constexpr int kProbe = 1000;
  const std::optional<std::array<double, 2>> before = view.PixelAt(anchor);
  std::array<double, 4> perPan{};
  for (std::size_t axis = 0; axis < 2; ++axis) {
    const TPoint probe = axis == 0 ? TPoint{kProbe, 0} : TPoint{0, kProbe};
    view.Pan(probe);
    const std::optional<std::array<double, 2>> moved = view.PixelAt(anchor);
    view.Pan(TPoint{-probe.X, -probe.Y});
    if (!before || !moved) return std::nullopt;
    perPan[axis] = ((*moved)[0] - (*before)[0]) / kProbe;
    perPan[axis + 2] = ((*moved)[1] - (*before)[1]) / kProbe;
  }
  return perPan;
}

void TMainForm::PanDragTo(QPoint at) {
  TNyPlot& view = NyPlot1();
  const std::optional<std::array<double, 2>> now = view.PixelAt(panDrag_->Anchor);
  if (!now) return;
  const double shiftX = at.x() - (*now)[0];
  const double shiftY = at.y() - (*now)[1];
  if (std::fabs(shiftX) < 0.5 && std::fabs(shiftY) < 0.5) return;
  if (!panDrag_->PixelsPerPan) panDrag_->PixelsPerPan = PixelsPerPan(panDrag_->Anchor);
  if (!panDrag_->PixelsPerPan) return;
  // The pan that moves the held point by that shift: (xx xy; yx yy) d = shift.
  const auto [xx, xy, yx, yy] = *panDrag_->PixelsPerPan;
  const double determinant = xx * yy - xy * yx;
  if (std::fabs(determinant) < 1e-12) return;
  const TPoint pan{RoundEven((shiftX * yy - shiftY * xy) / determinant),
                   RoundEven((shiftY * xx - shiftX * yx) / determinant)};
  view.Pan(pan);
  panDrag_->Moved = true;
  RefreshView();
}

void TMainForm::EndPanDrag() {
  panDrag_.reset();
  UpdatePaintBoxCursor();
}

void TMainForm::SetSpaceHeld(bool held) {
  if (held == spaceHeld_) return;
  spaceHeld_ = held;
  UpdatePaintBoxCursor();
}

void TMainForm::UpdatePaintBoxCursor() {
  if (panDrag_)
    PaintBox1->setCursor(Qt::ClosedHandCursor);
  else if (spaceHeld_)
    PaintBox1->setCursor(Qt::OpenHandCursor);
  else if (measure_)
    PaintBox1->setCursor(Qt::CrossCursor);
  else
    PaintBox1->unsetCursor();
}

void TMainForm::ZoomClick(TZoom zoom) {
  switch (zoom) {
    case TZoom::In: NyPlot1().ZoomToRect(ZoomInRect(PaintWidth(), PaintHeight(), settings_.ZoomStep)); break;
    case TZoom::Out: NyPlot1().ZoomToRect(ZoomOutRect(PaintWidth(), PaintHeight(), settings_.ZoomStep)); break;
    case TZoom::All: NyPlot1().ZoomAll(); break;
  }
  RefreshView();
}

void TMainForm::ZoomTrueScale() {
  NyPlot1().ZoomToPercent(100);
  RefreshView();
}

void TMainForm::btArrowClick(TPanButton button) {
  // By default a button pans as its opposite would: it moves the view.
  if (settings_.PanDirection) button = kPanTable[static_cast<std::size_t>(button)];
  const std::optional<TPoint> offset = PanOffset(button, PaintWidth(), PaintHeight(), settings_.PanStep);
  if (!offset) {
    ZoomClick(TZoom::All);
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
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return true;
    // Ctrl+Home goes to the first page.
    case Qt::Key_Home: return !modifiers.testFlag(Qt::ControlModifier);
    // The keys + and - of the main keyboard are shortcuts of the menus.
    case Qt::Key_Plus:
    case Qt::Key_Minus: return keypad;
    default: return false;
  }
}

void TMainForm::FormKeyUp(int key, Qt::KeyboardModifiers shift) {
  if (!HandlesKey(key, shift)) return;
  const bool alt = shift.testFlag(Qt::AltModifier);
  switch (key) {
    case Qt::Key_Left: alt ? RotClick(1) : btArrowClick(TPanButton::btL); break;
    case Qt::Key_Up: alt ? RotClick(0) : btArrowClick(TPanButton::btU); break;
    case Qt::Key_Right: alt ? RotClick(3) : btArrowClick(TPanButton::btR); break;
    case Qt::Key_Down: alt ? RotClick(2) : btArrowClick(TPanButton::btD); break;
    case Qt::Key_Insert:
    case Qt::Key_Plus: ZoomClick(TZoom::In); break;
    case Qt::Key_Delete:
    case Qt::Key_Minus: ZoomClick(TZoom::Out); break;
    case Qt::Key_Home: ZoomClick(TZoom::All); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (PaintDown()) {
        dragging_ = false;
        ZoomClick(TZoom::All);
      } else {
        SetPaintDown(true);
        PaintClick();
      }
      break;
    case Qt::Key_Escape:
      // Esc ends what the mouse is doing before it switches the view off.
      if (measure_) {
        SetMeasuring(false);
        ShowStatus("Measuring ended.");
      } else if (!findBar_->isHidden()) {
        CloseFindBar();
      } else if (PaintDown()) {
        SetPaintDown(false);
        PaintClick();
      }
      break;
    default: break;
  }
}

void TMainForm::RotClick(int quarterTurns) {
  QAction* item = Action(static_cast<TCommand>(static_cast<int>(TCommand::Rotate0) + quarterTurns));
  const double angle = 90.0 * quarterTurns;
  // The items' leading blanks line the degrees up in the menu; in the
  // caption one blank parts word and angle.
  moRotate->setTitle("&Rotation " + item->text().trimmed());
  item->setChecked(true);
  if (angle == NyPlot1().Rotation()) return;
  NyPlot1().SetRotation(angle);
  RefreshView();
}

void TMainForm::IsoAnisoClick() {
  NyPlot1().SetMapMode(Button(TToolButton::IsoAniso)->isChecked() ? mmAnisotropic : mmIsotropic);
  UpdateControls();
  ZoomClick(TZoom::All);
}

void TMainForm::moIsotropicClick(bool anisotropic) {
  Button(TToolButton::IsoAniso)->setChecked(anisotropic);
  IsoAnisoClick();
}

void TMainForm::FormResize() {
  if (settings_.Stretch && !NyPlot1().Zoomed() && !NyPlot1().Panned()) NyPlot1().ZoomAll();
}

QPoint TMainForm::PopupPosition() const { return QCursor::pos() - QPoint(6, 6); }

void TMainForm::SpeedbuttonMouseDown(TSpeedButton* button, Qt::MouseButton mouseButton) {
  if (mouseButton == Qt::LeftButton || buttonsFixed_) return;
  popupTarget_ = button;
  Action(TCommand::ShowButton)->setChecked(true);
  Action(TCommand::ShowButton)->setText("Visible");
  PMButton->popup(PopupPosition());
}

void TMainForm::SpeedBarMouseDown(Qt::MouseButton mouseButton, QPoint at) {
  if (mouseButton == Qt::LeftButton || buttonsFixed_) return;
  for (auto it = toolButtons_.rbegin(); it != toolButtons_.rend(); ++it) {
    TSpeedButton* button = *it;
    if (!button->geometry().contains(at)) continue;
    popupTarget_ = button;
    if (!button->isEnabled()) return;
    const bool visible = !button->isHidden();
    Action(TCommand::ShowButton)->setChecked(visible);
    Action(TCommand::ShowButton)->setText(visible ? "Visible" : "Show : " + button->Hint());
    PMButton->popup(PopupPosition());
    return;
  }
}

void TMainForm::moEnableBtnClick() {
  if (popupTarget_) popupTarget_->setVisible(popupTarget_->isHidden());
  popupTarget_ = nullptr;
}

}  // namespace nyplot
