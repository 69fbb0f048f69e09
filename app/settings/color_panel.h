// A small panel that shows one colour of the settings. It takes the focus
// (showing a single-line border while it has it) and reports clicks and
// double clicks, which open the colour dialog.
#ifndef NYPLOT_APP_SETTINGS_COLOR_PANEL_H
#define NYPLOT_APP_SETTINGS_COLOR_PANEL_H

#include <QFrame>
#include <functional>

#include "platform/color.h"

namespace nyplot {

class TColorPanel : public QFrame {
 public:
  explicit TColorPanel(QWidget* parent = nullptr);

  // The colour as kept in the settings, system colours included.
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  std::function<void(TColorPanel*)> OnClick;
  std::function<void(TColorPanel*)> OnDblClick;
  std::function<void(TColorPanel*)> OnEnter;
  std::function<void(TColorPanel*)> OnExit;

  void SetBorder(bool on);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TColor color_ = 0;
};

}  // namespace nyplot

#endif
