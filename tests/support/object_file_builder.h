// Object files put together record by record, for tests that open, draw or
// convert a plot without running the interpreter.
#ifndef NYPLOT_TESTS_SUPPORT_OBJECT_FILE_BUILDER_H
#define NYPLOT_TESTS_SUPPORT_OBJECT_FILE_BUILDER_H

#include <string>
#include <vector>

#include "nyplot/object_file.h"

namespace nyplot::testing {

// The counts follow the records unless set otherwise.
struct TObjectFileBuilder {
  ObjectHeader Header{};
  std::vector<RectRecord> Rects;
  std::vector<WedgeRecord> Wedges;
  std::vector<CircleRecord> Circles;
  std::vector<LineRecord> Lines;
  std::vector<LabelRecord> Labels;

  TObjectFileBuilder& Extents(int xMin, int yMin, int xMax, int yMax);
  std::string Bytes() const;
  void Write(const std::string& path) const;
};

}  // namespace nyplot::testing

#endif
