// The renderer: draws a plot document through a view transform onto the
// canvas the caller passes: the display's, the printer's page, a bitmap or
// a metafile. Every output goes through it, so what is drawn is the same
// on all of them.
#ifndef NYPLOT_VIEW_RENDERER_H
#define NYPLOT_VIEW_RENDERER_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "view/canvas_state.h"
#include "view/device_mapping.h"
#include "view/plot_document.h"
#include "view/render_options.h"
#include "view/view_transform.h"

namespace nyplot {

class TRenderer {
 public:
  TRenderer(const TPlotDocument& document, const TViewTransform& transform)
      : document_(document), transform_(transform) {}

  // Every record, in the transform's mapping mode: rectangles, wedges,
  // circles, lines with their polygon runs, then the labels; with
  // transparency passes the transparent records first. The canvas is left
  // in that mapping mode with the pen and brush the last record set.
  void Render(TCanvas& canvas, const TRenderOptions& options) const;

  // A label's text without its control characters.
  static std::string FilterText(const std::string& text);

 private:
  class TPass;

  const TPlotDocument& document_;
  const TViewTransform& transform_;
};

}  // namespace nyplot

#endif
