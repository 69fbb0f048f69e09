// Turns a recorded display list into the graphics calls of a metafile:
// canvas state becomes pens, brushes and fonts created and selected only
// when a call needs another one, chains of lines become one call, and the
// canvas's fill-only rectangles and whole-ellipse arcs become what the
// formats have for them.
#ifndef NYPLOT_PLATFORM_METAFILE_GDI_TRANSLATOR_H
#define NYPLOT_PLATFORM_METAFILE_GDI_TRANSLATOR_H

#include <cstdint>

#include "platform/display_list.h"
#include "platform/metafile/gdi_calls.h"

namespace nyplot {

// Plays `picture` onto `recorder`. Object slots are numbered from
// `firstSlot`; the answer is one past the highest slot used, which the
// formats' headers declare.
uint32_t TranslateToGdi(const TDisplayListCanvas& picture, const TPictureFrame& frame, uint32_t firstSlot,
                        TGdiRecorder& recorder);

}  // namespace nyplot

#endif
