#include "view_test_support.h"

namespace nyplot::testing {

TFormWithPaintBox::TFormWithPaintBox(int width, int height)
    : Form(std::make_unique<TFakeDisplay>(nullptr, TDisplayKind::dkForm, 640, 480)),
      PaintBox(std::make_unique<TFakeDisplay>(Form.get(), TDisplayKind::dkPaintBox, width, height)) {
  Form->SetName("MainForm");
  PaintBox->SetName("PaintBox1");
}

}  // namespace nyplot::testing
