// An object file read back into memory, for the dumper and the tests.
#ifndef NYPLOT_TOOLS_OBJECT_FILE_READER_H
#define NYPLOT_TOOLS_OBJECT_FILE_READER_H

#include <optional>
#include <string>
#include <vector>

#include "nyplot/object_file.h"

namespace nyplot {

struct ObjectFile {
  ObjectHeader header{};
  std::vector<RectRecord> rects;
  std::vector<WedgeRecord> wedges;
  std::vector<CircleRecord> circles;
  std::vector<LineRecord> lines;
  std::vector<LabelRecord> labels;
  // Set when the file ended before all records its header counts.
  bool truncated = false;
  // Bytes after the last counted record.
  std::size_t trailingBytes = 0;
};

// Nothing when the file cannot be read at all.
std::optional<ObjectFile> read_object_file(const std::string& path);
ObjectFile parse_object_file(const std::string& bytes);

}  // namespace nyplot

#endif
