// Find: the labels holding a text, outlined and each brought into view in
// turn, counted in the status bar.
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "main_window_fixture.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

// Pixels of the mark around the label found (the overlay's colour).
int MarkPixels(QWidget* box) {
  const QImage image = box->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 60 && c.blue() > 80 && c.blue() < 160) ++count;
    }
  return count;
}

// Whether the whole upright box around a label lies in the paint box.
bool InView(const TNyPlot& view, const TPlotBox& box, QSize size) {
  for (const TPlotPoint& corner : box.Corners) {
    const auto pixel = view.PixelAt(corner);
    if (!pixel || (*pixel)[0] < 0 || (*pixel)[1] < 0 || (*pixel)[0] > size.width() || (*pixel)[1] > size.height())
      return false;
  }
  return true;
}

TEST_F(MainWindowTest, FindBringsEachLabelIntoViewInTurn) {
  TMainForm& form = CreateWithOpenPlot();
  QWidget* box = Find<QWidget>(form, "PaintBox1");
  TNyPlot& view = form.NyPlot1();
  const std::vector<TLabelHit> hello = view.FindLabels("HELLO");
  ASSERT_EQ(hello.size(), 1U);
  // Zoomed in on the far corner, away from both labels.
  view.ZoomToRect(TRect{box->width() - 40, 0, box->width(), 30});
  ASSERT_FALSE(InView(view, hello[0].Box, box->size()));
  const int marksBefore = MarkPixels(box);

  QTest::keyClick(box, Qt::Key_F, Qt::ControlModifier);
  auto* edit = Find<QLineEdit>(form, "FindEdit");
  ASSERT_TRUE(edit->isVisible());
  ASSERT_TRUE(edit->hasFocus());
  // Letters and Home are text here, not the window's keys.
  QTest::keyClicks(edit, "mello");
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, "h");
  EXPECT_EQ(edit->text(), "hello");
  EXPECT_FALSE(form.Measuring());
  EXPECT_EQ(form.StatusText(), "Found \"hello\": 1 of 1");
  EXPECT_TRUE(InView(view, hello[0].Box, box->size()));
  EXPECT_GT(MarkPixels(box), marksBefore) << "the label found is outlined";

  struct TStep {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Status;
  };
  edit->selectAll();
  QTest::keyClicks(edit, "O");
  const TStep steps[] = {
      {Qt::Key_F3, Qt::NoModifier, "Found \"O\": 2 of 2"},
      {Qt::Key_F3, Qt::NoModifier, "Found \"O\": 1 of 2"},
      {Qt::Key_F3, Qt::ShiftModifier, "Found \"O\": 2 of 2"},
      {Qt::Key_Return, Qt::NoModifier, "Found \"O\": 1 of 2"},
      {Qt::Key_Return, Qt::ShiftModifier, "Found \"O\": 2 of 2"},
  };
  EXPECT_EQ(form.StatusText(), "Found \"O\": 1 of 2");
  for (const TStep& step : steps) {
    QTest::keyClick(edit, static_cast<Qt::Key>(step.Key), step.Modifiers);
    EXPECT_EQ(form.StatusText(), step.Status);
  }
  QTest::keyClicks(edit, "x");
  EXPECT_EQ(form.StatusText(), "Find: no label on this page holds \"Ox\".");
  EXPECT_EQ(form.CurrentFindHit(), -1);

  // Esc closes the bar and takes the marks away; the view stays on.
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(edit->isVisible());
  EXPECT_TRUE(view.Active());
  EXPECT_EQ(MarkPixels(box), marksBefore);
  // F3 looks for the text the bar kept.
  edit->setText("world");
  Find<QWidget>(form, "FindBar")->hide();
  QTest::keyClick(box, Qt::Key_F3);
  EXPECT_EQ(form.StatusText(), "Found \"world\": 1 of 1");
}

}  // namespace
}  // namespace nyplot::testing
