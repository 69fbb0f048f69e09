// The fixed-point mapping of plot points to device integers gives the
// integers the floating-point mapping rounds to, or leaves the point to it:
// never another pixel, also for points that map a hair from halfway
// between two pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "view/device_mapping.h"
#include "view/view_transform.h"

namespace nyplot {
namespace {

ObjectHeader Extents(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
  ObjectHeader header{};
  header.xMin = xMin, header.yMin = yMin, header.xMax = xMax, header.yMax = yMax;
  return header;
}

TEST(FixedPointMapping, MapsAsTheDeviceMapperRoundsOrLeavesThePointToIt) {
  struct Case {
    const char* name;
    ObjectHeader extents;
    TFitTarget target;
    double zoom;
    double tileX, tileY;
    int32_t offsetX, offsetY;
  };
  const Case cases[] = {
      {"fitted", Extents(0, 0, 40000, 30000), {TFitTarget::TKind::Display, {0, 0, 1181, 835}}, 1, 0, 0, 0, 0},
      {"large picture, negative origin", Extents(-123457, -9001, 88888, 70000),
       {TFitTarget::TKind::Display, {0, 0, 4000, 2828}}, 1, 0, 0, 0, 0},
      {"zoomed far in", Extents(0, 0, 1016, 787), {TFitTarget::TKind::Display, {0, 0, 800, 600}}, 300, 0, 0, 0, 0},
      {"a page of a print", Extents(0, 0, 400000, 300000), {TFitTarget::TKind::Page, {0, 0, 4960, 7015}}, 1,
       12345.5, 777.25, 57, -31},
      {"true scale", Extents(0, 0, 40000, 30000), {TFitTarget::TKind::TrueScale, {0, 0, 0, 0}, 1}, 1, 0, 0, 0, 0},
  };
  std::mt19937 random(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TViewTransform transform;
    transform.SetZoom(c.zoom, c.extents, c.target);
    if (c.tileX != 0 || c.tileY != 0) transform.SetTileOffset(c.tileX, c.tileY);
    if (c.offsetX != 0 || c.offsetY != 0) transform.SetOffset(c.offsetX, c.offsetY);
    const std::optional<TFixedPointMapping> fixed = TFixedPointMapping::For(transform, std::nullopt);
    ASSERT_TRUE(fixed);
    const TDeviceMapper mapper(transform, std::nullopt);
    int mapped = 0, left = 0;
    const auto check = [&](int32_t x, int32_t y) {
      TPoint device;
      if (!fixed->Map(x, y, device)) {
        ++left;
        return;
      }
      ++mapped;
      ASSERT_EQ(device, mapper.MapPoint(x, y)) << "(" << x << ", " << y << ")";
    };
    for (int i = 0; i < 200000; ++i) {
      const int32_t x = static_cast<int32_t>(random() % 600000) - 200000;
      const int32_t y = static_cast<int32_t>(random() % 600000) - 200000;
      check(x, y);
      // The plot points nearest to where the device coordinate is halfway
      // between two pixels.
      const double halfX = std::floor(transform.MapX(x)) + 0.5, halfY = std::floor(transform.MapY(y)) + 0.5;
      const double atX = transform.PlotX(halfX), atY = transform.PlotY(halfY);
      if (std::abs(atX) < 2e9 && std::abs(atY) < 2e9)
        for (const int32_t d : {-1, 0, 1})
          check(static_cast<int32_t>(std::lround(atX)) + d, static_cast<int32_t>(std::lround(atY)) + d);
    }
    for (const int32_t far : {INT32_MIN, -(1 << 30), 1 << 30, INT32_MAX}) check(far, far);
    // Nearly every point takes the fixed-point road, but in true scale,
    // where 2.5 device units to a plot unit put every odd coordinate
    // exactly halfway.
    if (c.target.Kind != TFitTarget::TKind::TrueScale) {
      EXPECT_GT(mapped, 50 * left);
    }
  }
}

TEST(FixedPointMapping, TurnedViewsAndPageLimitsTakeTheFloatingPointRoad) {
  const ObjectHeader extents = Extents(0, 0, 40000, 30000);
  const TFitTarget target{TFitTarget::TKind::Display, {0, 0, 1181, 835}};
  TViewTransform turned;
  turned.SetRotation(90, extents, target);
  EXPECT_FALSE(TFixedPointMapping::For(turned, std::nullopt));
  TViewTransform plain;
  plain.FitWhole(extents, target);
  EXPECT_FALSE(TFixedPointMapping::For(plain, TPageLimits{0, 0, 500, 500}));
}

}  // namespace
}  // namespace nyplot
