// Object files put together record by record, for tests that open, draw or
// convert a plot without running the interpreter.
#ifndef NYPLOT_TESTS_SUPPORT_OBJECT_FILE_BUILDER_H
#define NYPLOT_TESTS_SUPPORT_OBJECT_FILE_BUILDER_H

#include <string>

#include "nyplot/object_file_io.h"

namespace nyplot::testing {

// The header's counts follow the records unless a test sets one, which
// makes a damaged file.
struct TObjectFileBuilder : ObjectFile {
  TObjectFileBuilder& Extents(int xMin, int yMin, int xMax, int yMax);
  std::string Bytes() const;
  void Write(const std::string& path) const;
};

}  // namespace nyplot::testing

#endif
