// Helpers of the view tests: object files written by hand and a form
// with a paint box to hook views into; scratch folders come from the
// shared test support.
#ifndef NYPLOT_TESTS_VIEW_VIEW_TEST_SUPPORT_H
#define NYPLOT_TESTS_VIEW_VIEW_TEST_SUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include "nyplot/object_file.h"
#include "scratch_files.h"
#include "platform/testing/fake_display.h"

namespace nyplot::testing {

// An object file put together record by record; the counts follow the
// records unless set otherwise.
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

// A form with a paint box on it, as the main window has them.
struct TFormWithPaintBox {
  explicit TFormWithPaintBox(int width = 408, int height = 208);
  std::unique_ptr<TFakeDisplay> Form;
  std::unique_ptr<TFakeDisplay> PaintBox;
};

}  // namespace nyplot::testing

#endif
