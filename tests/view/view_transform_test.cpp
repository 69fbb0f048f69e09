// The view transform on its own: fitting plots into an area, zoom, pan,
// rotation and the mapping from plot to device units and back.
#include "view/view_transform.h"

#include <gtest/gtest.h>

namespace nyplot {
namespace {

using TKind = TFitTarget::TKind;

ObjectHeader Extents(int xMax, int yMax, int xMin = 0, int yMin = 0) {
  ObjectHeader header{};
  header.xMin = xMin;
  header.yMin = yMin;
  header.xMax = xMax;
  header.yMax = yMax;
  return header;
}

// A display of 408 x 208 pixels: a 400 x 200 area inside the 4-pixel margins.
const TFitTarget kDisplay{TKind::Display, {0, 0, 408, 208}};
// The drawing on the left and bottom margins, where device rectangles of
// the first fit are easy to reckon.
const TAlignment kLeftBottom{haLeft, vaBottom};

TViewTransform Fitted(const ObjectHeader& extents, const TFitTarget& target = kDisplay, TMapmode mode = mmIsotropic,
                      TAlignment align = {}) {
  TViewTransform transform;
  transform.SetMapMode(mode);
  transform.SetAlignment(align.Horizontal, align.Vertical);
  transform.FitWhole(extents, target);
  return transform;
}

TEST(ViewTransformTest, WideBoxPlotIsWidthLimitedAndAlignedVertically) {
  struct TCase {
    TVertAlignment align;
    int32_t offsetY;
    double bottomRow, topRow;
  };
  for (const TCase& c : {TCase{vaBottom, 4, 204, 104}, TCase{vaTop, -96, 104, 4}, TCase{vaCenter, -46, 154, 54}}) {
    const TViewTransform t = Fitted(Extents(4000, 1000), kDisplay, mmIsotropic, {haLeft, c.align});
    SCOPED_TRACE(int{c.align});
    EXPECT_DOUBLE_EQ(t.ScaleX(), 0.1);
    EXPECT_DOUBLE_EQ(t.ScaleY(), 0.1);
    EXPECT_EQ(t.OffsetX(), 4);
    EXPECT_EQ(t.OffsetY(), c.offsetY);
    EXPECT_DOUBLE_EQ(t.MapY(0), c.bottomRow);
    EXPECT_DOUBLE_EQ(t.MapY(1000), c.topRow);
    EXPECT_DOUBLE_EQ(t.MapX(4000), 404);
    EXPECT_EQ(t.ImageRect().Bottom, 100);
    EXPECT_EQ(t.ImageRect().Top, c.offsetY - 4);
    EXPECT_DOUBLE_EQ(t.Zoom(), 1.0);
    EXPECT_DOUBLE_EQ(t.FitMeanScale(), 0.1);
    EXPECT_EQ(t.DeviceMapMode(), MM_ANISOTROPIC);
  }
}

TEST(ViewTransformTest, TallPlotIsHeightLimitedAndPlacedByTheHorizontalAlignment) {
  struct TCase {
    THorizAlignment align;
    int32_t offsetX;
  };
  for (const TCase& c : {TCase{haLeft, 4}, TCase{haCenter, 179}, TCase{haRight, 354}, TCase{haPosition, 30}}) {
    TViewTransform t;
    t.SetAlignment(c.align, vaBottom);
    t.SetPlacement({30, 0, 430, 0});
    t.FitWhole(Extents(1000, 4000), kDisplay);
    SCOPED_TRACE(int{c.align});
    EXPECT_DOUBLE_EQ(t.ScaleX(), 0.05);
    EXPECT_EQ(t.OffsetX(), c.offsetX);
    EXPECT_EQ(t.ImageRect().Right, 50);
  }
  EXPECT_EQ(Fitted(Extents(1000, 4000), kDisplay, mmIsotropic, {haCenter, vaBottom}).ImageRect().Left, 175);
}

TEST(ViewTransformTest, ShapesAndModes) {
  struct TCase {
    const char* what;
    ObjectHeader extents;
    TFitTarget target;
    TMapmode mode;
    double scaleX, scaleY;
    int32_t offsetX, offsetY;
  };
  const TCase cases[] = {
      {"anisotropic fills the area", Extents(4000, 1000), kDisplay, mmAnisotropic, 0.1, 0.2, 4, 4},
      {"equal shapes need no alignment",
       Extents(4000, 3000),
       {TKind::Display, {0, 0, 408, 308}},
       mmIsotropic,
       0.1,
       0.1,
       4,
       4},
      {"an empty plot is fitted as one unit, centred", Extents(0, 0), kDisplay, mmIsotropic, 200, 200, 104, 4},
      {"the printable page", Extents(4000, 1000), {TKind::Page, {0, 0, 4008, 1008}}, mmIsotropic, 1, 1, 4, 4},
      {"true scale ignores the area", Extents(4000, 1000), {TKind::TrueScale}, mmIsotropic, 2.5, -2.5, 100, 100},
      {"true scale at 1:2", Extents(4000, 1000), {TKind::TrueScale, {}, 2}, mmIsotropic, 1.25, -1.25, 100, 100},
      {"scrolling takes ten times the client area",
       Extents(4000, 2000),
       {TKind::Scroll, {0, 0, 400, 200}},
       mmIsotropic,
       1,
       1,
       4,
       4},
  };
  for (const TCase& c : cases) {
    const TViewTransform t = Fitted(c.extents, c.target, c.mode);
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(t.ScaleX(), c.scaleX);
    EXPECT_DOUBLE_EQ(t.ScaleY(), c.scaleY);
    EXPECT_EQ(t.OffsetX(), c.offsetX);
    EXPECT_EQ(t.OffsetY(), c.offsetY);
  }
}

TEST(ViewTransformTest, TrueScaleDrawsFromTheTopEdgeOfTheHundredthMillimetreGrid) {
  const TViewTransform t = Fitted(Extents(4000, 1000), {TKind::TrueScale});
  EXPECT_EQ(t.DeviceMapMode(), MM_HIMETRIC);
  EXPECT_TRUE(t.TrueScale());
  EXPECT_DOUBLE_EQ(t.WindowHeight(), 0);
  // The plot's top edge sits 1 mm below the page's top.
  EXPECT_DOUBLE_EQ(t.MapY(1000), -100);
  EXPECT_DOUBLE_EQ(t.MapY(0), -2600);
}

TEST(ViewTransformTest, DeviceUnitsMapBackToThePlot) {
  struct TCase {
    const char* what;
    TViewTransform transform;
  };
  TViewTransform paged = Fitted(Extents(40000, 30000), {TKind::TrueScale});
  paged.SetTileOffset(8000, 12000);
  TViewTransform zoomed = Fitted(Extents(4000, 1000));
  zoomed.ZoomToRect({104, 54, 204, 104});
  zoomed.Pan({13, -7});
  for (const TCase& c : {TCase{"fitted", Fitted(Extents(4000, 1000, -300, 200))}, TCase{"true scale page", paged},
                         TCase{"zoomed and panned", zoomed}}) {
    SCOPED_TRACE(c.what);
    for (double x : {-250.0, 0.0, 1234.5, 3999.0}) EXPECT_NEAR(c.transform.PlotX(c.transform.MapX(x)), x, 1e-9);
    for (double y : {-250.0, 0.0, 777.25, 999.0}) EXPECT_NEAR(c.transform.PlotY(c.transform.MapY(y)), y, 1e-9);
  }
}

TEST(ViewTransformTest, QuarterTurnSwapsTheWindow) {
  TViewTransform t = Fitted(Extents(4000, 1000));
  EXPECT_TRUE(t.SetRotation(90, Extents(4000, 1000), kDisplay));
  EXPECT_TRUE(t.RotationActive());
  EXPECT_TRUE(t.QuarterTurn());
  EXPECT_NEAR(t.WindowWidth(), 1000, 1e-9);
  EXPECT_NEAR(t.WindowHeight(), 4000, 1e-9);
  EXPECT_NEAR(t.OriginX(), -1000, 1e-9);
  EXPECT_DOUBLE_EQ(t.ScaleY(), 0.05);
  // The plot's lower right corner turns to the upper right.
  double x, y;
  t.Map(4000, 0, x, y);
  EXPECT_NEAR(x, t.MapX(0), 1e-9);
  EXPECT_NEAR(y, t.MapY(4000), 1e-9);
}

TEST(ViewTransformTest, QuarterTurnOnlyNearNinetyAndTwoSeventy) {
  TViewTransform t;
  EXPECT_FALSE(t.Rotation());
  EXPECT_EQ(t.TurnDegrees(), 0);
  for (double angle : {0.0, 45.0, 90.0, 135.0, 180.0, 270.0}) {
    t.SetRotation(angle, Extents(4000, 1000), kDisplay);
    EXPECT_EQ(t.QuarterTurn(), angle == 90.0 || angle == 270.0) << angle;
    EXPECT_EQ(t.RotationActive(), angle != 0.0) << angle;
    EXPECT_EQ(t.Rotation(), angle);
  }
}

TEST(ViewTransformTest, TurningToZeroCountsOnceOnANewTransform) {
  TViewTransform t = Fitted(Extents(4000, 1000));
  EXPECT_TRUE(t.SetRotation(0, Extents(4000, 1000), kDisplay));
  EXPECT_FALSE(t.SetRotation(0, Extents(4000, 1000), kDisplay));
}

TEST(ViewTransformTest, ZoomToRectShowsThePlotUnderTheRectangle) {
  // Either pair of corners names the same rectangle.
  for (const TRect rect : {TRect{104, 54, 204, 104}, TRect{204, 104, 104, 54}}) {
    TViewTransform t = Fitted(Extents(4000, 1000), kDisplay, mmIsotropic, kLeftBottom);
    t.ZoomToRect(rect);
    EXPECT_DOUBLE_EQ(t.OriginX(), 1000);
    EXPECT_DOUBLE_EQ(t.OriginY(), 1000);
    EXPECT_DOUBLE_EQ(t.WindowWidth(), 1000);
    EXPECT_DOUBLE_EQ(t.WindowHeight(), 500);
    EXPECT_DOUBLE_EQ(t.ScaleX(), 0.4);
    EXPECT_DOUBLE_EQ(t.ScaleY(), 0.4);
    EXPECT_DOUBLE_EQ(t.Zoom(), 4);
    EXPECT_TRUE(t.Zoomed());
    EXPECT_FALSE(t.Panned());
    EXPECT_TRUE(t.ZoomAll(Extents(4000, 1000), kDisplay));
    EXPECT_FALSE(t.Zoomed());
    EXPECT_DOUBLE_EQ(t.ScaleX(), 0.1);
  }
}

TEST(ViewTransformTest, EmptyZoomRectangleOnlyCountsAsAZoom) {
  TViewTransform t = Fitted(Extents(4000, 1000), kDisplay, mmIsotropic, kLeftBottom);
  t.ZoomToRect({50, 50, 50, 90});
  EXPECT_DOUBLE_EQ(t.ScaleX(), 0.1);
  EXPECT_DOUBLE_EQ(t.OriginX(), 0);
  EXPECT_TRUE(t.Zoomed());
}

TEST(ViewTransformTest, PanMovesTheWindowInPlotUnits) {
  TViewTransform t = Fitted(Extents(4000, 1000), kDisplay, mmIsotropic, kLeftBottom);
  t.Pan({50, 0});
  EXPECT_DOUBLE_EQ(t.OriginX(), 500);
  EXPECT_DOUBLE_EQ(t.WindowWidth(), 4000);
  EXPECT_TRUE(t.Panned());
  EXPECT_DOUBLE_EQ(t.MapX(500), 4);
}

TEST(ViewTransformTest, ZoomAllCountsOnlyWhatChanged) {
  TViewTransform t = Fitted(Extents(4000, 1000));
  EXPECT_FALSE(t.ZoomAll(Extents(4000, 1000), kDisplay));
  // A resize that moves the scales counts.
  EXPECT_TRUE(t.ZoomAll(Extents(4000, 1000), {TKind::Display, {0, 0, 808, 408}}));
}

TEST(ViewTransformTest, AreaNoLargerThanTheMarginsKeepsTheScales) {
  for (int size : {8, 5}) {
    const TViewTransform t = Fitted(Extents(4000, 1000), {TKind::Display, {0, 0, size, size}});
    EXPECT_DOUBLE_EQ(t.ScaleX(), 0) << size;
    EXPECT_DOUBLE_EQ(t.Zoom(), 1) << size;
  }
}

TEST(ViewTransformTest, SetZoomScalesTheWholeFit) {
  TViewTransform t = Fitted(Extents(4000, 1000), kDisplay, mmIsotropic, kLeftBottom);
  t.ZoomToRect({104, 54, 204, 104});
  t.SetZoom(2, Extents(4000, 1000), kDisplay);
  EXPECT_DOUBLE_EQ(t.ScaleX(), 0.2);
  EXPECT_DOUBLE_EQ(t.OriginX(), 0);
  EXPECT_DOUBLE_EQ(t.Zoom(), 2);
}

TEST(ViewTransformTest, AWindowFittedIntoAnotherAreaKeepsWhatItShows) {
  TViewTransform t = Fitted(Extents(4000, 1000), kDisplay, mmIsotropic, kLeftBottom);
  t.ZoomToRect({104, 54, 204, 104});
  TViewTransform page = t;
  page.FitWindowInto(2000, 2000);
  EXPECT_DOUBLE_EQ(page.OriginX(), t.OriginX());
  EXPECT_DOUBLE_EQ(page.ScaleX(), 2);
  EXPECT_DOUBLE_EQ(t.ScaleX(), 0.4) << "the copy is the one that changed";
}

TEST(ViewTransformTest, DrawingSizeIsTheWindowAtScaleWithItsMargins) {
  EXPECT_EQ(Fitted(Extents(4000, 1000)).DrawingSize(), (TPoint{408, 108}));
  EXPECT_EQ(Fitted(Extents(40000, 40000), {TKind::TrueScale}).DrawingSize(), (TPoint{32767 + 8, 8}));
}

}  // namespace
}  // namespace nyplot
