// Fitting plots into the paint box, and zoom, pan and rotation.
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
    view = std::make_unique<TNyPlot>(window.Form.get());
    view->SetDisplay(window.PaintBox.get());
  }

  // Opens an object file of the given extents.
  void Open(int xMax, int yMax, int xMin = 0, int yMin = 0) {
    TObjectFileBuilder builder;
    builder.Extents(xMin, yMin, xMax, yMax);
    const std::string path = tmp.Path() + "plot.dat";
    builder.Write(path);
    view->SetFileName(path);
    view->OpenPlot(nullptr);
    ASSERT_TRUE(view->PlotOpen());
  }
};

TEST_F(ViewMappingTest, WideBoxPlotIsWidthLimitedAndAlignedVertically) {
  struct TCase {
    TVertAlignment align;
    int32_t offsetY;
    double bottomRow, topRow;
  };
  for (const TCase& c : {TCase{vaBottom, 4, 204, 104}, TCase{vaTop, -96, 104, 4}, TCase{vaCenter, -46, 154, 54}}) {
    view->Align().SetVertical(c.align);
    Open(4000, 1000);
    EXPECT_DOUBLE_EQ(view->ScaleX, 0.1);
    EXPECT_DOUBLE_EQ(view->ScaleY, 0.1);
    EXPECT_EQ(view->OffsetX, 4);
    EXPECT_EQ(view->OffsetY, c.offsetY) << int{c.align};
    EXPECT_DOUBLE_EQ(view->MapY(0), c.bottomRow) << int{c.align};
    EXPECT_DOUBLE_EQ(view->MapY(1000), c.topRow) << int{c.align};
    EXPECT_DOUBLE_EQ(view->MapX(4000), 404);
    EXPECT_EQ(view->ImageRect.Bottom, 100);
    EXPECT_EQ(view->ImageRect.Top, c.offsetY - 4);
    EXPECT_DOUBLE_EQ(view->Zoom(), 1.0);
    EXPECT_DOUBLE_EQ(view->FitMeanScale, 0.1);
  }
}

TEST_F(ViewMappingTest, AnisotropicFillsTheArea) {
  view->SetMapMode(mmAnisotropic);
  Open(4000, 1000);
  EXPECT_DOUBLE_EQ(view->ScaleX, 0.1);
  EXPECT_DOUBLE_EQ(view->ScaleY, 0.2);
  EXPECT_DOUBLE_EQ(view->MapY(1000), 4);
}

TEST_F(ViewMappingTest, EqualShapesNeedNoAlignment) {
  window.PaintBox->SetClientSize(408, 308);
  view->Align().SetVertical(vaTop);
  Open(4000, 3000);
  EXPECT_DOUBLE_EQ(view->ScaleX, 0.1);
  EXPECT_DOUBLE_EQ(view->ScaleY, 0.1);
  EXPECT_EQ(view->OffsetX, 4);
  EXPECT_EQ(view->OffsetY, 4);
}

TEST_F(ViewMappingTest, TallPlotIsHeightLimitedAndCentred) {
  view->Align().SetHorizontal(haCenter);
  Open(1000, 4000);
  EXPECT_DOUBLE_EQ(view->ScaleX, 0.05);
  EXPECT_DOUBLE_EQ(view->ScaleY, 0.05);
  EXPECT_EQ(view->OffsetX, 179);
  EXPECT_EQ(view->ImageRect.Left, 175);
  EXPECT_EQ(view->ImageRect.Right, 50);
}

TEST_F(ViewMappingTest, HeightLimitedAlignments) {
  struct TCase {
    THorizAlignment align;
    int32_t offsetX;
  };
  view->SetPlacement({30, 0, 430, 0});
  for (const TCase& c : {TCase{haLeft, 4}, TCase{haRight, 354}, TCase{haPosition, 30}}) {
    view->Align().SetHorizontal(c.align);
    Open(1000, 4000);
    EXPECT_EQ(view->OffsetX, c.offsetX) << int{c.align};
  }
}

TEST_F(ViewMappingTest, TrueScaleIgnoresTheArea) {
  view->SetMapMode(mmHiMetric);
  Open(4000, 1000);
  EXPECT_EQ(view->DeviceMapMode(), 3);
  EXPECT_DOUBLE_EQ(view->ScaleX, 2.5);
  EXPECT_DOUBLE_EQ(view->ScaleY, -2.5);
  EXPECT_EQ(view->OffsetX, 100);
  EXPECT_EQ(view->OffsetY, 100);
  EXPECT_DOUBLE_EQ(view->WindowHeight, 0);
  // The plot's top edge sits 1 mm below the page's top.
  EXPECT_DOUBLE_EQ(view->MapY(1000), -100);
  EXPECT_DOUBLE_EQ(view->MapY(0), -2600);
}

TEST_F(ViewMappingTest, QuarterTurnSwapsTheWindow) {
  Open(4000, 1000);
  view->SetRotation(90);
  EXPECT_TRUE(view->RotationActive);
  EXPECT_TRUE(view->QuarterTurn);
  EXPECT_NEAR(view->WindowWidth, 1000, 1e-9);
  EXPECT_NEAR(view->WindowHeight, 4000, 1e-9);
  EXPECT_NEAR(view->OriginX, -1000, 1e-9);
  EXPECT_DOUBLE_EQ(view->ScaleY, 0.05);
}

TEST_F(ViewMappingTest, QuarterTurnOnlyNearNinetyAndTwoSeventy) {
  for (double angle : {0.0, 45.0, 90.0, 135.0, 180.0, 270.0}) {
    view->SetRotation(angle);
    EXPECT_EQ(view->QuarterTurn, angle == 90.0 || angle == 270.0) << angle;
    EXPECT_EQ(view->RotationActive, angle != 0.0) << angle;
  }
}

TEST_F(ViewMappingTest, RotationToZeroAppliesOnANewView) {
  Open(4000, 1000);
  view->Changed = false;
  view->SetRotation(0);
  EXPECT_TRUE(view->Changed);
  EXPECT_EQ(view->Rotation, 0.0);
  view->Changed = false;
  view->SetRotation(0);
  EXPECT_FALSE(view->Changed);
}

TEST_F(ViewMappingTest, ZoomAllTwiceLeavesChangedAlone) {
  Open(4000, 1000);
  view->ZoomAll();
  view->Changed = false;
  view->ZoomAll();
  EXPECT_FALSE(view->Changed);
  // A resize that moves the scales counts.
  window.PaintBox->SetClientSize(808, 408);
  view->ZoomAll();
  EXPECT_TRUE(view->Changed);
}

TEST_F(ViewMappingTest, ZoomToRectShowsThePlotUnderTheRectangle) {
  Open(4000, 1000);
  view->Changed = false;
  view->ZoomToRect({104, 54, 204, 104});
  EXPECT_DOUBLE_EQ(view->OriginX, 1000);
  EXPECT_DOUBLE_EQ(view->OriginY, 1000);
  EXPECT_DOUBLE_EQ(view->WindowWidth, 1000);
  EXPECT_DOUBLE_EQ(view->WindowHeight, 500);
  EXPECT_DOUBLE_EQ(view->ScaleX, 0.4);
  EXPECT_DOUBLE_EQ(view->ScaleY, 0.4);
  EXPECT_DOUBLE_EQ(view->Zoom(), 4);
  EXPECT_TRUE(view->Zoomed);
  EXPECT_TRUE(view->Changed);

  // A rectangle given from its other corners is the same rectangle.
  Open(4000, 1000);
  view->ZoomAll();
  view->ZoomToRect({204, 104, 104, 54});
  EXPECT_DOUBLE_EQ(view->OriginX, 1000);
  EXPECT_DOUBLE_EQ(view->WindowHeight, 500);
  EXPECT_FALSE(view->Panned);
  view->ZoomAll();
  EXPECT_FALSE(view->Zoomed);
  EXPECT_DOUBLE_EQ(view->ScaleX, 0.1);
}

TEST_F(ViewMappingTest, EmptyZoomRectangleOnlyMarksTheView) {
  Open(4000, 1000);
  view->Changed = false;
  view->ZoomToRect({50, 50, 50, 90});
  EXPECT_DOUBLE_EQ(view->ScaleX, 0.1);
  EXPECT_DOUBLE_EQ(view->OriginX, 0);
  EXPECT_TRUE(view->Zoomed);
  EXPECT_TRUE(view->Changed);
}

TEST_F(ViewMappingTest, PanMovesTheWindowInPlotUnits) {
  Open(4000, 1000);
  view->Pan({50, 0});
  EXPECT_DOUBLE_EQ(view->OriginX, 500);
  EXPECT_DOUBLE_EQ(view->WindowWidth, 4000);
  EXPECT_TRUE(view->Panned);
  EXPECT_DOUBLE_EQ(view->MapX(500), 4);
}

TEST_F(ViewMappingTest, NavigationWithoutPlotChangesNothing) {
  view->Changed = false;
  view->ZoomToRect({104, 54, 204, 104});
  view->Pan({50, 0});
  EXPECT_FALSE(view->Zoomed);
  EXPECT_FALSE(view->Panned);
  EXPECT_FALSE(view->Changed);
  EXPECT_DOUBLE_EQ(view->OriginX, 0);
}

TEST_F(ViewMappingTest, AreaNoLargerThanTheMarginsKeepsTheScales) {
  for (int size : {8, 5}) {
    window.PaintBox->SetClientSize(size, size);
    Open(4000, 1000);
    EXPECT_DOUBLE_EQ(view->ScaleX, 0) << size;
    EXPECT_DOUBLE_EQ(view->FitScaleX, 0) << size;
    EXPECT_DOUBLE_EQ(view->Zoom(), 1) << size;
  }
}

TEST_F(ViewMappingTest, EmptyPlotIsFittedAsOneUnit) {
  Open(0, 0);
  EXPECT_DOUBLE_EQ(view->ScaleX, 200);
  EXPECT_DOUBLE_EQ(view->WindowWidth, 1);
}

TEST_F(ViewMappingTest, AlignmentChangeRefitsAnOpenPlot) {
  Open(4000, 1000);
  TAlignment other;
  other.SetVertical(vaTop);
  view->Changed = false;
  view->SetAlign(other);
  EXPECT_TRUE(view->Changed);
  EXPECT_EQ(view->Align().Vertical(), vaTop);
  EXPECT_EQ(view->OffsetY, -96);
}

TEST_F(ViewMappingTest, PrintingFitsThePrintablePage) {
  view->SetOptions({goPrint});
  printer.Canvas().SetClipRect({0, 0, 4008, 1008});
  Open(4000, 1000);
  EXPECT_DOUBLE_EQ(view->AreaWidth, 4000);
  EXPECT_DOUBLE_EQ(view->AreaHeight, 1000);
  EXPECT_DOUBLE_EQ(view->ScaleX, 1);
}

TEST_F(ViewMappingTest, SetZoomScalesTheFit) {
  Open(4000, 1000);
  view->SetZoom(2);
  EXPECT_DOUBLE_EQ(view->ScaleX, 0.2);
  EXPECT_DOUBLE_EQ(view->Zoom(), 2);
}

}  // namespace
}  // namespace nyplot
