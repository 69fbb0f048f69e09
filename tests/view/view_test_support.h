// Helpers of the view tests: a form with a paint box to hook views into;
// object files written by hand and scratch folders come from the shared
// test support.
#ifndef NYPLOT_TESTS_VIEW_VIEW_TEST_SUPPORT_H
#define NYPLOT_TESTS_VIEW_VIEW_TEST_SUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include "object_file_builder.h"
#include "platform/temp_files.h"
#include "platform/testing/fake_display.h"
#include "scratch_files.h"

namespace nyplot::testing {

// A form with a paint box on it, as the main window has them.
struct TFormWithPaintBox {
  explicit TFormWithPaintBox(int width = 408, int height = 208);
  std::unique_ptr<TFakeDisplay> Form;
  std::unique_ptr<TFakeDisplay> PaintBox;
};

// Marks the temporary files made meanwhile as a program's, for the
// lifetime of a test.
class TScopedMark {
 public:
  explicit TScopedMark(const std::string& program) { MarkTempFilesAs(program); }
  ~TScopedMark() { MarkTempFilesAs(""); }
  TScopedMark(const TScopedMark&) = delete;
  TScopedMark& operator=(const TScopedMark&) = delete;
};

}  // namespace nyplot::testing

#endif
