// Old-style metafiles (WMF) with the placeable ("Aldus") header, written
// from the format's published description: the same drawing as the
// enhanced format, within 16-bit coordinates.
#ifndef NYPLOT_PLATFORM_METAFILE_WMF_WRITER_H
#define NYPLOT_PLATFORM_METAFILE_WMF_WRITER_H

#include <string>

#include "platform/display_list.h"
#include "platform/metafile/gdi_calls.h"

namespace nyplot {

// The whole file: placeable header (bounding box, units per inch,
// checksum), the metafile header, the records, EOF. The picture is one
// mapping of its own size; high-metric drawing is scaled into it.
std::string WritePlaceableWmf(const TDisplayListCanvas& picture, const TPictureFrame& frame);

}  // namespace nyplot

#endif
