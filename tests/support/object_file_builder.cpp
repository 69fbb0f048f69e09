#include "object_file_builder.h"

#include "scratch_files.h"

namespace nyplot::testing {

TObjectFileBuilder& TObjectFileBuilder::Extents(int xMin, int yMin, int xMax, int yMax) {
  header.xMin = xMin;
  header.yMin = yMin;
  header.xMax = xMax;
  header.yMax = yMax;
  return *this;
}

std::string TObjectFileBuilder::Bytes() const {
  ObjectFile file = *this;
  ObjectHeader& h = file.header;
  const auto counted = [](int32_t set, std::size_t records) { return set != 0 ? set : static_cast<int32_t>(records); };
  h.rectCount = counted(h.rectCount, rects.size());
  h.wedgeCount = counted(h.wedgeCount, wedges.size());
  h.circleCount = counted(h.circleCount, circles.size());
  h.lineCount = counted(h.lineCount, lines.size());
  h.labelCount = counted(h.labelCount, labels.size());
  return object_file_bytes(file);
}

void TObjectFileBuilder::Write(const std::string& path) const { WriteFile(path, Bytes()); }

}  // namespace nyplot::testing
