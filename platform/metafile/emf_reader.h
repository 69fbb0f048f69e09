// A structural reader of enhanced metafiles: it checks what every reader
// relies on (record sizes, header counts, object numbers, the final EOF)
// and sums up the file, so that tests and tools can tell a sound file from
// a damaged one without drawing it.
#ifndef NYPLOT_PLATFORM_METAFILE_EMF_READER_H
#define NYPLOT_PLATFORM_METAFILE_EMF_READER_H

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace nyplot {

struct TEmfSummary {
  std::string Error;  // empty when the file is sound
  TRect Bounds;       // inclusive, device units
  TRect Frame;        // inclusive, 0.01 mm
  uint32_t Bytes = 0;
  uint32_t Records = 0;
  uint32_t Handles = 0;
  TPoint Device;       // reference device in pixels
  TPoint Millimetres;  // and its size
  std::string Creator;      // the description's two parts, UTF-8
  std::string Description;
  std::map<uint32_t, int> Counts;  // records by type
  int Count(uint32_t type) const {
    const auto it = Counts.find(type);
    return it == Counts.end() ? 0 : it->second;
  }
  bool Sound() const { return Error.empty(); }
};

TEmfSummary ReadEmf(std::string_view bytes);

}  // namespace nyplot

#endif
