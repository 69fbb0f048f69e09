// Draws a plot into a picture file through a view on a window-less paint
// box, just as the viewer draws it into its window.
#ifndef NYPLOT_TOOLS_NYCONVERT_PLOT_CONVERTER_H
#define NYPLOT_TOOLS_NYCONVERT_PLOT_CONVERTER_H

#include <functional>

#include "convert_options.h"
#include "platform/exceptions.h"
#include "view/open_failures.h"

namespace nyplot {

// Needs a QGuiApplication. Exception (with the text for the user) when the
// plot cannot be read or the picture cannot be written; ENoDrawing when
// the interpreter made no drawing of it. `loaded` runs once the plot is in
// memory and its object file is gone.
void ConvertPlot(const TConvertOptions& options, const std::function<void()>& loaded = {});

}  // namespace nyplot

#endif
