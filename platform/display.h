// A window the view draws in: a form or a paint box on it. Its paint
// handler can be replaced, which is how views hook themselves in.
#ifndef NYPLOT_PLATFORM_DISPLAY_H
#define NYPLOT_PLATFORM_DISPLAY_H

#include <utility>

#include "platform/canvas.h"
#include "platform/component.h"
#include "platform/geometry.h"

namespace nyplot {

enum class TDisplayKind { dkForm, dkPaintBox, dkOther };

class TDisplay : public TComponent {
 public:
  TDisplay(TComponent* owner, TDisplayKind kind) : TComponent(owner), kind_(kind) {}
  // Removal notices go out while the display, its handler and its canvas
  // still exist, so that hooked views can hand the handler back.
  ~TDisplay() override { Destroying(); }

  TDisplayKind Kind() const { return kind_; }

  const TNotifyEvent& OnPaint() const { return onPaint_; }
  void SetOnPaint(TNotifyEvent handler) { onPaint_ = std::move(handler); }

  // The client area in device pixels, left and top 0.
  virtual TRect ClientRect() const = 0;
  // The canvas that paints draw on; backends bind it to the window while
  // a paint runs.
  virtual TCanvas& Canvas() = 0;
  // Paints now: runs the paint handler with the display as sender.
  virtual void Repaint() = 0;

 private:
  TDisplayKind kind_;
  TNotifyEvent onPaint_;
};

}  // namespace nyplot

#endif
