#include "view_test_support.h"

namespace nyplot::testing {

TFormWithPaintBox::TFormWithPaintBox(int width, int height)
    : Form(std::make_unique<TFakeDisplay>(TDisplayKind::dkForm, 640, 480)),
      PaintBox(std::make_unique<TFakeDisplay>(TDisplayKind::dkPaintBox, width, height)) {}

}  // namespace nyplot::testing
