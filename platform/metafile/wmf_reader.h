// A structural reader of placeable old-style metafiles: placeable header
// and checksum, the metafile header's sizes, record sizes, the object
// table as playback fills it, the final EOF.
#ifndef NYPLOT_PLATFORM_METAFILE_WMF_READER_H
#define NYPLOT_PLATFORM_METAFILE_WMF_READER_H

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/metafile/metafile_summary.h"

namespace nyplot {

// Counts are by record function.
struct TWmfSummary : TMetafileSummary<uint16_t> {
  TRect BoundingBox;
  uint16_t Inch = 0;
  uint32_t SizeWords = 0;
  uint16_t Objects = 0;
  uint32_t MaxRecordWords = 0;
  std::string Comment;  // the comment escape's text, NULs as they are
};

TWmfSummary ReadPlaceableWmf(std::string_view bytes);

}  // namespace nyplot

#endif
