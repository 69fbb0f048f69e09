// Measure mode: two clicks give distance and angle, snapping to the ends
// of lines; Esc ends it.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "main_window_fixture.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

// A line of 100 x 75 mm (125 mm long, at 36.87°) and one apart from it.
constexpr char kLines[] = "IN;SP1;PU0,0;PD4000,3000;PU6000,0;PD8000,0;";

class MeasureTest : public MainWindowTest {
 protected:
  void SetUp() override { CreateWithOpenPlot(kLines, "lines.plt"); }
  TNyPlot& View() { return form_->NyPlot1(); }
  QWidget* Box() { return Find<QWidget>(*form_, "PaintBox1"); }
  // The pixel a plot point lands on, moved by (dx, dy).
  QPoint Near(TPlotPoint point, int dx = 0, int dy = 0) {
    const auto pixel = View().PixelAt(point);
    EXPECT_TRUE(pixel);
    return QPoint(static_cast<int>(std::lround((*pixel)[0])) + dx, static_cast<int>(std::lround((*pixel)[1])) + dy);
  }
  void Move(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, Box()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Box(), &move);
  }
  void Click(QPoint at) {
    Move(at);
    QTest::mouseClick(Box(), Qt::LeftButton, Qt::NoModifier, at);
  }
};

TEST_F(MeasureTest, TwoClicksNearTheEndsOfALineMeasureIt) {
  for (int turns : {0, 1}) {
    SCOPED_TRACE(turns);
    form_->Rotate(turns);
    KeyUp(Qt::Key_M);
    ASSERT_TRUE(form_->Measuring());
    EXPECT_TRUE(Find<QAction>(*form_, "moMeasure")->isChecked());
    EXPECT_TRUE(Find<TSpeedButton>(*form_, "Measure")->isChecked());
    EXPECT_EQ(Box()->cursor().shape(), Qt::CrossCursor);
    // A few pixels beside each end.
    Click(Near({0, 0}, 3, -2));
    Click(Near({4000, 3000}, -2, 3));
    ASSERT_TRUE(form_->LastMeasurement());
    const TMeasurement measured = *form_->LastMeasurement();
    EXPECT_NEAR(measured.Millimetres, 125, 0.1);
    EXPECT_NEAR(measured.Units, 5000, 4);
    // In the plot's axes, however the view is turned.
    EXPECT_NEAR(measured.AngleDegrees, 36.87, 0.05);
    EXPECT_EQ(form_->StatusText(), QString::fromStdString(MeasurementText(measured)));
    EXPECT_FALSE(View().Zoomed()) << "a click in measure mode zooms nothing";
    // Esc ends measuring, and only that.
    KeyUp(Qt::Key_Escape);
    EXPECT_FALSE(form_->Measuring());
    EXPECT_EQ(form_->StatusText(), "Measuring ended.");
    EXPECT_TRUE(View().Active());
    EXPECT_FALSE(Find<TSpeedButton>(*form_, "Measure")->isChecked());
    EXPECT_NE(Box()->cursor().shape(), Qt::CrossCursor);
  }
  KeyUp(Qt::Key_Escape);
  EXPECT_FALSE(View().Active()) << "with nothing to end, Esc deactivates";
}

TEST_F(MeasureTest, PointsAwayFromTheDrawingAreMeasuredWhereClicked) {
  Find<TSpeedButton>(*form_, "Measure")->click();
  ASSERT_TRUE(form_->Measuring());
  const QPoint from = Near({2000, 500}, 0, -40), to = Near({6000, 1500});
  const auto a = View().PlotPositionAt({from.x(), from.y()});
  const auto b = View().PlotPositionAt({to.x(), to.y()});
  ASSERT_TRUE(a && b);
  Click(from);
  // Until the second click the line follows the cursor.
  Move(to);
  EXPECT_EQ(form_->StatusText(), QString::fromStdString(MeasurementText(Measure(a->Units, b->Units))));
  EXPECT_FALSE(form_->LastMeasurement());
  Click(to);
  ASSERT_TRUE(form_->LastMeasurement());
  EXPECT_DOUBLE_EQ(form_->LastMeasurement()->Millimetres, Measure(a->Units, b->Units).Millimetres);
  // A third click begins the next measurement.
  Click(Near({8000, 0}, 1, 1));
  EXPECT_EQ(form_->StatusText(), "Measure: click the second point.");
  Find<TSpeedButton>(*form_, "Measure")->click();
  EXPECT_FALSE(form_->Measuring());
}

TEST_F(MainWindowTest, MeasuringNeedsAPlot) {
  TMainForm& form = Create();
  Find<QAction>(form, "moMeasure")->trigger();
  EXPECT_FALSE(form.Measuring());
  EXPECT_FALSE(Find<QAction>(form, "moMeasure")->isChecked());
  EXPECT_EQ(form.StatusText(), "Measure: open a plot to measure on it.");
}

}  // namespace
}  // namespace nyplot::testing
