// A structural reader of enhanced metafiles: it checks what every reader
// relies on (record sizes, header counts, object numbers, the final EOF)
// and sums up the file, so that tests and tools can tell a sound file from
// a damaged one without drawing it.
#ifndef NYPLOT_PLATFORM_METAFILE_EMF_READER_H
#define NYPLOT_PLATFORM_METAFILE_EMF_READER_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/metafile/metafile_summary.h"

namespace nyplot {

// Counts are by record type.
struct TEmfSummary : TMetafileSummary<uint32_t> {
  TRect Bounds;       // inclusive, device units
  TRect Frame;        // inclusive, 0.01 mm
  uint32_t Bytes = 0;
  uint32_t Records = 0;
  uint32_t Handles = 0;
  TPoint Device;       // reference device in pixels
  TPoint Millimetres;  // and its size
  std::string Creator;      // the description's two parts, UTF-8
  std::string Description;
  // The style and width of every pen made, in order.
  struct TPenMade {
    uint32_t Style = 0;
    int32_t Width = 0;
    bool operator==(const TPenMade&) const = default;
  };
  std::vector<TPenMade> Pens;
};

TEmfSummary ReadEmf(std::string_view bytes);

}  // namespace nyplot

#endif
