// The view's navigation: it fits the open plot into the area its options
// choose, marks itself changed when the drawing moves, and leaves a view
// without a plot alone. How a fit maps is the transform's (its own tests).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/testing/fake_printer.h"
#include "view/ny_plot.h"
#include "view_test_support.h"

namespace nyplot {
namespace {

using testing::TFormWithPaintBox;
using testing::TObjectFileBuilder;
using testing::TTempDir;

class ViewMappingTest : public ::testing::Test {
 protected:
  TTempDir tmp;
  TScopedFakePrinter printer;
  // 408 x 208 pixels: a 400 x 200 area inside the 4-pixel margins.
  TFormWithPaintBox window{408, 208};
  std::unique_ptr<TNyPlot> view;

  void SetUp() override {
    view = std::make_unique<TNyPlot>();
    view->SetDisplay(window.PaintBox.get());
  }

  // Opens an object file of the given extents.
  void Open(int xMax, int yMax) {
    TObjectFileBuilder builder;
    builder.Extents(0, 0, xMax, yMax);
    const std::string path = tmp.Path() + "plot.dat";
    builder.Write(path);
    view->SetFileName(path);
    view->OpenPlot();
    ASSERT_TRUE(view->PlotOpen());
  }
};

TEST_F(ViewMappingTest, TheOptionsChooseWhereThePlotIsFitted) {
  struct TCase {
    const char* what;
    TGraphOptions options;
    double scaleX;
  };
  for (const TCase& c : {TCase{"the paint box", {}, 0.1}, TCase{"true scale", {goOrigScale}, 2.5},
                         TCase{"a scrolling paint box", {goScroll}, 1.02}}) {
    view->SetOptions(c.options);
    Open(4000, 1000);
    EXPECT_DOUBLE_EQ(view->Transform().ScaleX(), c.scaleX) << c.what;
    view->SetOptions({});
  }
}

// As the converter's pictures show it: the free room is shared on both
// sides, on the first fit and after every Zoom All.
TEST_F(ViewMappingTest, TheWholePlotIsCentredInTheDisplay) {
  struct TCase {
    int xMax, yMax;
    int32_t offsetX, offsetY;
  };
  // 400 x 200 inside the margins: a tall plot is 50 wide, a wide one 50 high.
  for (const TCase& c : {TCase{1000, 4000, 179, 4}, TCase{4000, 500, 4, -71}}) {
    Open(c.xMax, c.yMax);
    EXPECT_EQ(view->Transform().OffsetX(), c.offsetX) << c.xMax << " x " << c.yMax;
    EXPECT_EQ(view->Transform().OffsetY(), c.offsetY) << c.xMax << " x " << c.yMax;
    view->ZoomToRect({4, 4, 104, 54});
    view->ZoomAll();
    EXPECT_EQ(view->Transform().OffsetX(), c.offsetX) << c.xMax << " x " << c.yMax;
    EXPECT_EQ(view->Transform().OffsetY(), c.offsetY) << c.xMax << " x " << c.yMax;
  }
}

TEST_F(ViewMappingTest, RotationToZeroAppliesOnANewView) {
  Open(4000, 1000);
  view->SetChanged(false);
  view->SetRotation(0);
  EXPECT_TRUE(view->Changed());
  EXPECT_EQ(view->Rotation(), 0.0);
  view->SetChanged(false);
  view->SetRotation(0);
  EXPECT_FALSE(view->Changed());
}

TEST_F(ViewMappingTest, ZoomAllMarksTheViewOnlyWhenTheDrawingMoves) {
  Open(4000, 1000);
  view->ZoomAll();
  view->SetChanged(false);
  view->ZoomAll();
  EXPECT_FALSE(view->Changed());
  window.PaintBox->SetClientSize(808, 408);
  view->ZoomAll();
  EXPECT_TRUE(view->Changed());
  view->SetChanged(false);
  view->ZoomToRect({104, 54, 204, 104});
  EXPECT_TRUE(view->Changed());
  EXPECT_TRUE(view->Zoomed());
}

TEST_F(ViewMappingTest, NavigationWithoutPlotChangesNothing) {
  view->SetChanged(false);
  view->ZoomToRect({104, 54, 204, 104});
  view->Pan({50, 0});
  EXPECT_FALSE(view->Zoomed());
  EXPECT_FALSE(view->Panned());
  EXPECT_FALSE(view->Changed());
  EXPECT_DOUBLE_EQ(view->Transform().OriginX(), 0);
}

TEST_F(ViewMappingTest, AlignmentChangeRefitsAnOpenPlot) {
  Open(4000, 1000);
  view->SetChanged(false);
  view->SetAlign({haLeft, vaTop});
  EXPECT_TRUE(view->Changed());
  EXPECT_EQ(view->Align().Vertical, vaTop);
  EXPECT_EQ(view->Transform().OffsetY(), -96);
  view->SetVerticalAlignment(vaCenter);
  EXPECT_EQ(view->Transform().OffsetY(), -46);
}

TEST_F(ViewMappingTest, SetZoomScalesTheFit) {
  Open(4000, 1000);
  view->SetZoom(2);
  EXPECT_DOUBLE_EQ(view->Transform().ScaleX(), 0.2);
  EXPECT_DOUBLE_EQ(view->Zoom(), 2);
}

}  // namespace
}  // namespace nyplot
