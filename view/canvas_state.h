// The pen, line style, width, fill and label font that records select on
// a canvas, cached so that the canvas is touched only when a record asks
// for something new. One cache serves one drawing on one canvas: it starts
// from nothing known but pen, width and fill 0 and a solid line.
#ifndef NYPLOT_VIEW_CANVAS_STATE_H
#define NYPLOT_VIEW_CANVAS_STATE_H

#include <cstdint>
#include <optional>

#include "nyplot/object_file.h"
#include "platform/canvas.h"
#include "view/render_options.h"
#include "view/strokes/pen_colour_contrast.h"
#include "view/view_transform.h"

namespace nyplot {

// The colours a record can draw in: pens 1 to 255, and pen 0 once the plot
// gave it a colour of its own (TPenTable::Colors[0] then holds it).
constexpr int kPenZeroSlot = 256;
inline int ColourSlotOf(const RecordPrefix& prefix) {
  return colour_pen(prefix) == 0 ? kPenZeroSlot : prefix.pen;
}

class TCanvasState {
 public:
  TCanvasState(TCanvas& canvas, const TRenderOptions& options, const TViewTransform& transform);

  TCanvas& Canvas() { return canvas_; }
  const TRenderOptions& Options() const { return options_; }

  // A pen by its colour slot (0 selects no colour of the plot's).
  void SelectPen(int pen);
  // The colour pen n draws in on this output.
  TColor ShownPenColor(int pen) const;
  void SelectLineStyle(uint8_t lineType);
  // The width and, with true widths, the line ends and joins of a record
  // drawn in `pen`, or the plain width byte.
  void ApplyPenWidth(uint8_t pen, const RecordPrefix& prefix);
  void ApplyPenWidth(uint8_t pen, uint8_t width);
  // A record's pen (pen 0's colour where it has one), line style and width.
  void SelectPenState(const RecordPrefix& prefix);
  void SelectPenState(uint8_t pen, uint8_t lineType, uint8_t width);
  // Pens 1 to 10 and pen 0's own colour (kPenZeroSlot) fill in their
  // colour; pen 0 with fill mode 1 in the background; a pattern request
  // (bits 6 and 7 of the mode) dithers the level. Returns the fill pen
  // selected before.
  int SelectFill(int pen, uint8_t mode, int32_t level);

  // Labels: the text direction in tenths of a degree (the view's turn
  // added) and the character size in plot units.
  void SetLabelDirection(double angle);
  void SetLabelSize(int32_t width, int32_t height);
  // The next label sets its font again.
  void ForgetLabelFont();

 private:
  void BuildDitherBrush(int32_t level);

  TCanvas& canvas_;
  const TRenderOptions& options_;
  const TViewTransform& transform_;
  // A pen moved clear of the background takes a search: each is made once
  // a drawing.
  mutable TVisiblePenColors visibleColors_;
  int currentPen_ = 0;
  int32_t currentWidth_ = 0;
  StrokeStyle currentStyle_{};
  int currentFill_ = 0;
  uint8_t currentLineStyle_ = 0;
  std::optional<int32_t> escapement_;
  // The label size last set; the caches are one byte each, so sizes
  // beyond a byte are set every time.
  bool labelSizeCached_ = false;
  uint8_t lastLabelWidth_ = 0;
  uint8_t lastLabelHeight_ = 0;
};

}  // namespace nyplot

#endif
