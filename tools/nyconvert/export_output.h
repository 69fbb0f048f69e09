// The formats nyconvert writes through the view's own export: metafiles
// of the picture, the object file and the label texts.
#ifndef NYPLOT_TOOLS_NYCONVERT_EXPORT_OUTPUT_H
#define NYPLOT_TOOLS_NYCONVERT_EXPORT_OUTPUT_H

#include "convert_options.h"
#include "platform/display.h"
#include "view/ny_plot.h"

namespace nyplot {

// The label texts come from the library's label run, without a drawing.
void WriteLabelText(const TConvertOptions& options);

// EMF, WMF or the object file of the open view. A metafile
// is the picture of the given size, as the bitmap formats draw it.
void WriteExport(TNyPlot& view, const TConvertOptions& options);

}  // namespace nyplot

#endif
