// A window the view draws in: a form or a paint box on it. Its paint
// handler can be replaced, which is how views hook themselves in.
#ifndef NYPLOT_PLATFORM_DISPLAY_H
#define NYPLOT_PLATFORM_DISPLAY_H

#include <functional>
#include <utility>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace nyplot {

enum class TDisplayKind { dkForm, dkPaintBox, dkOther };

// What a paint of the display runs.
using TPaintHandler = std::function<void()>;

class TDisplay {
 public:
  explicit TDisplay(TDisplayKind kind) : kind_(kind) {}
  virtual ~TDisplay() = default;
  TDisplay(const TDisplay&) = delete;
  TDisplay& operator=(const TDisplay&) = delete;

  TDisplayKind Kind() const { return kind_; }

  const TPaintHandler& OnPaint() const { return onPaint_; }
  void SetOnPaint(TPaintHandler handler) { onPaint_ = std::move(handler); }

  // The client area in device pixels, left and top 0.
  virtual TRect ClientRect() const = 0;
  // The canvas that paints draw on; backends bind it to the window while
  // a paint runs.
  virtual TCanvas& Canvas() = 0;
  // Paints now: runs the paint handler.
  virtual void Repaint() = 0;

 private:
  TDisplayKind kind_;
  TPaintHandler onPaint_;
};

}  // namespace nyplot

#endif
