// A structural reader of placeable old-style metafiles: placeable header
// and checksum, the metafile header's sizes, record sizes, the object
// table as playback fills it, the final EOF.
#ifndef NYPLOT_PLATFORM_METAFILE_WMF_READER_H
#define NYPLOT_PLATFORM_METAFILE_WMF_READER_H

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace nyplot {

struct TWmfSummary {
  std::string Error;  // empty when the file is sound
  TRect BoundingBox;
  uint16_t Inch = 0;
  uint32_t SizeWords = 0;
  uint16_t Objects = 0;
  uint32_t MaxRecordWords = 0;
  std::string Comment;  // the comment escape's text, NULs as they are
  std::map<uint16_t, int> Counts;  // records by function
  int Count(uint16_t function) const {
    const auto it = Counts.find(function);
    return it == Counts.end() ? 0 : it->second;
  }
  bool Sound() const { return Error.empty(); }
};

TWmfSummary ReadPlaceableWmf(std::string_view bytes);

}  // namespace nyplot

#endif
