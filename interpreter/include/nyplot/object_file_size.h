// The size an object file has when it holds exactly what its header
// counts: readers compare it with the file before they read the file whole,
// so that a damaged file, a device or a link to one is refused instead of
// filling the memory.
#ifndef NYPLOT_OBJECT_FILE_SIZE_H
#define NYPLOT_OBJECT_FILE_SIZE_H

#include <cstdint>
#include <optional>

#include "nyplot/object_file.h"

namespace nyplot {

// The header and every record it counts, in bytes; nothing when a count is
// negative (no object file has that).
inline std::optional<uint64_t> object_file_size(const ObjectHeader& header) {
  const int32_t counts[] = {header.rectCount, header.wedgeCount, header.circleCount, header.lineCount,
                            header.labelCount};
  const uint64_t sizes[] = {sizeof(RectRecord), sizeof(WedgeRecord), sizeof(CircleRecord), sizeof(LineRecord),
                            sizeof(LabelRecord)};
  uint64_t total = sizeof(ObjectHeader);
  for (int group = 0; group < 5; ++group) {
    if (counts[group] < 0) return std::nullopt;
    total += static_cast<uint64_t>(counts[group]) * sizes[group];
  }
  return total;
}

}  // namespace nyplot

#endif
