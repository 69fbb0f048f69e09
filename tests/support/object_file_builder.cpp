#include "object_file_builder.h"

#include "scratch_files.h"

namespace nyplot::testing {

TObjectFileBuilder& TObjectFileBuilder::Extents(int xMin, int yMin, int xMax, int yMax) {
  Header.xMin = xMin;
  Header.yMin = yMin;
  Header.xMax = xMax;
  Header.yMax = yMax;
  return *this;
}

std::string TObjectFileBuilder::Bytes() const {
  ObjectHeader header = Header;
  if (header.rectCount == 0) header.rectCount = static_cast<int32_t>(Rects.size());
  if (header.wedgeCount == 0) header.wedgeCount = static_cast<int32_t>(Wedges.size());
  if (header.circleCount == 0) header.circleCount = static_cast<int32_t>(Circles.size());
  if (header.lineCount == 0) header.lineCount = static_cast<int32_t>(Lines.size());
  if (header.labelCount == 0) header.labelCount = static_cast<int32_t>(Labels.size());
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  auto append = [&bytes](const auto& records) {
    for (const auto& record : records) bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
  };
  append(Rects);
  append(Wedges);
  append(Circles);
  append(Lines);
  append(Labels);
  return bytes;
}

void TObjectFileBuilder::Write(const std::string& path) const { WriteFile(path, Bytes()); }

}  // namespace nyplot::testing
