// Enhanced metafiles (EMF) of a recorded picture, written from the format's
// published description.
#ifndef NYPLOT_PLATFORM_METAFILE_EMF_WRITER_H
#define NYPLOT_PLATFORM_METAFILE_EMF_WRITER_H

#include <string>

#include "platform/display_list.h"
#include "platform/metafile/gdi_calls.h"

namespace nyplot {

// The whole file: header (bounds, frame in 0.01 mm, the description
// "creator\0description\0\0", the reference device), the records, EOF.
std::string WriteEmf(const TDisplayListCanvas& picture, const TPictureFrame& frame);

}  // namespace nyplot

#endif
