// Draws a plot into a picture file through a view on a window-less paint
// box, just as the viewer draws it into its window.
#ifndef NYPLOT_TOOLS_NYCONVERT_PLOT_CONVERTER_H
#define NYPLOT_TOOLS_NYCONVERT_PLOT_CONVERTER_H

#include "convert_options.h"
#include "platform/exceptions.h"

namespace nyplot {

// The interpreter made no drawing of the plot: no plotter data in it, or
// nothing that draws.
class ENoDrawing : public Exception {
 public:
  using Exception::Exception;
};

// Needs a QGuiApplication. Exception (with the text for the user) when the
// plot cannot be read or the picture cannot be written.
void ConvertPlot(const TConvertOptions& options);

}  // namespace nyplot

#endif
