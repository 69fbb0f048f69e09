// The status bar's fields follow the cursor and the view.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "main_window_fixture.h"
#include "qt_waits.h"

namespace nyplot::testing {
namespace {

QString Field(const TMainForm& form, const char* name) {
  const auto* field = Find<QLabel>(form, name);
  return field->isVisible() ? field->text() : QString();
}

void MoveMouse(TMainForm& form, QPoint at) {
  QWidget* box = Find<QWidget>(form, "PaintBox1");
  QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(box, &move);
}

TEST_F(MainWindowTest, StatusBarShowsWhereTheCursorIsTheZoomAndTheSize) {
  TMainForm& form = CreateWithOpenPlot();
  TNyPlot& view = form.NyPlot1();
  ASSERT_EVENTUALLY(!Field(form, "ZoomField").isEmpty());
  // The frame of 8000 x 6000 units.
  EXPECT_EQ(Field(form, "PlotSizeField"), QString::fromUtf8("200.0 \u00d7 150.0 mm"));
  EXPECT_EQ(Field(form, "PageField"), "Page 1 of 1");
  EXPECT_EQ(Field(form, "ZoomField"), QString::fromStdString(ZoomText(view.ZoomPercent())));

  // The pixel the plot's corner (8000, 6000) lands on shows that corner.
  const auto corner = view.PixelAt({8000, 6000});
  ASSERT_TRUE(corner);
  MoveMouse(form, QPoint(static_cast<int>(std::lround((*corner)[0])), static_cast<int>(std::lround((*corner)[1]))));
  const std::optional<TPlotPosition> under =
      view.PlotPositionAt({static_cast<int>(std::lround((*corner)[0])), static_cast<int>(std::lround((*corner)[1]))});
  ASSERT_TRUE(under);
  // Within the pixel the corner lies in.
  const double unitsPerPixel = 1 / view.Transform().ScaleX();
  EXPECT_NEAR(under->Units.X, 8000, unitsPerPixel);
  EXPECT_NEAR(under->Units.Y, 6000, unitsPerPixel);
  EXPECT_EQ(Field(form, "PositionField"), QString::fromStdString(PositionText(*under)));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(Find<QWidget>(form, "PaintBox1"), &leave);
  EXPECT_TRUE(Field(form, "PositionField").isEmpty());

  const QString fitted = Field(form, "ZoomField");
  Find<TSpeedButton>(form, "ZoomIn")->click();
  EXPECT_NE(Field(form, "ZoomField"), fitted);
  EXPECT_EQ(Field(form, "ZoomField"), QString::fromStdString(ZoomText(view.ZoomPercent())));

  // Nothing to tell without a plot.
  QTest::keyClick(Find<QWidget>(form, "PaintBox1"), Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(Field(form, "ZoomField").isEmpty());
  EXPECT_TRUE(Field(form, "PageField").isEmpty());
  EXPECT_TRUE(Field(form, "PlotSizeField").isEmpty());
}

}  // namespace
}  // namespace nyplot::testing
