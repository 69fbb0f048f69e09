// From plotter units to the device integers a canvas takes: points,
// segments, dots, circles and wedges, rounded, held to the device range and
// tested against the page being drawn.
#ifndef NYPLOT_VIEW_DEVICE_MAPPING_H
#define NYPLOT_VIEW_DEVICE_MAPPING_H

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "view/render_options.h"
#include "view/view_transform.h"

namespace nyplot {

// The range of a device coordinate: what a canvas's 32-bit integers hold.
// A format with less (the old metafile's 16 bits) holds what it is given
// to its own range.
inline constexpr double kDeviceMin = std::numeric_limits<int32_t>::min();
inline constexpr double kDeviceMax = std::numeric_limits<int32_t>::max();

using TRealPoint = std::array<double, 2>;

class TDeviceMapper {
 public:
  TDeviceMapper(const TViewTransform& transform, const std::optional<TPageLimits>& page)
      : transform_(transform), page_(page) {}

  const TViewTransform& Transform() const { return transform_; }
  const std::optional<TPageLimits>& Page() const { return page_; }

  // Rounds halves to even and holds the value to the device range; NaN
  // is 0. `clamped` is set when the value was beyond the range.
  static int32_t ToDevice(double value, bool& clamped);
  // The part of a mapped segment within the device range, rounded; false
  // when none of it is.
  static bool CutToDeviceRange(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2);
  // A mapped polygon cut to the device range, rounded.
  static std::vector<TPoint> CutToDeviceRange(const std::vector<TRealPoint>& polygon);

  // Turned and mapped, not yet rounded.
  void Map(double x, double y, double& mx, double& my) const { transform_.Map(x, y, mx, my); }
  TPoint MapPoint(double x, double y) const;
  // Maps a segment to device units; false when it is not to be drawn
  // (beyond the page, or collapsed onto one device point).
  bool MapSegment(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2) const;
  // MapSegment for a line: a line with an end beyond what a device
  // coordinate holds is cut where it leaves that range, so that it keeps
  // its direction instead of bending towards the held end.
  bool MapLine(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2) const;
  // A zero-length segment as one point; false when beyond the page.
  bool MapDot(double x, double y, TPoint& point) const;
  // False when the circle is to be skipped.
  bool MapCircle(double x, double y, double r, TPoint& centre, int32_t& radius) const;
  struct TWedgeShape {
    TRect Box;
    TPoint Start, End;
  };
  TWedgeShape WedgeGeometry(double x, double y, double radius, double startAngle, double endAngle) const;
  // A mapped segment lies wholly beyond the page being drawn.
  bool OffPage(double x1, double y1, double x2, double y2) const;

 private:
  bool MapSegmentTo(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2, bool cutToRange) const;

  const TViewTransform& transform_;
  std::optional<TPageLimits> page_;
};

// Plot points to device integers in fixed-point arithmetic, for a
// transform that only scales and shifts (no rotation) and a drawing without
// page limits: the integers TDeviceMapper rounds to, without its floating
// point. Where the two could round apart (a coordinate within a hair of
// halfway between two device integers) or the point lies far beyond any
// picture, Map() leaves the point to TDeviceMapper.
class TFixedPointMapping {
 public:
  // Nothing when the transform is not of that kind.
  static std::optional<TFixedPointMapping> For(const TViewTransform& transform,
                                               const std::optional<TPageLimits>& page);

  // False when the point is left to TDeviceMapper.
  bool Map(int32_t x, int32_t y, TPoint& device) const { return x_.Map(x, device.X) && y_.Map(y, device.Y); }

 private:
  // device = a * v + b, as a fraction of 2^Shift.
  struct TAxis {
    int64_t Scale = 0;
    __int128 Offset = 0;
    int Shift = 0;
    // How far from halfway between two integers a value must be, in units
    // of 2^-Shift, to round as the floating-point mapping rounds it.
    int64_t Margin = 0;

    // From the real a and b; `magnitude` bounds the terms the
    // floating-point mapping adds up for any 32-bit coordinate.
    static std::optional<TAxis> Of(long double a, long double b, long double magnitude);
    bool Map(int32_t v, int32_t& device) const {
      const __int128 value = static_cast<__int128>(Scale) * v + Offset;
      const __int128 whole = value >> Shift;
      // Beyond what a picture holds the floating-point mapping cuts and
      // holds lines to the device range.
      if (whole < -kReach || whole > kReach) return false;
      const __int128 half = __int128{1} << (Shift - 1);
      const __int128 fraction = value - (whole << Shift);
      const __int128 distance = fraction - half;
      if (distance > -Margin && distance < Margin) return false;
      device = static_cast<int32_t>(whole) + (distance >= Margin ? 1 : 0);
      return true;
    }
  };
  static constexpr int64_t kReach = int64_t{1} << 30;

  TAxis x_, y_;
};

// Inline: every segment of a plot of a million goes through them.

inline int32_t TDeviceMapper::ToDevice(double value, bool& clamped) {
  // Also false for NaN.
  if (!(value >= kDeviceMin && value <= kDeviceMax)) {
    clamped = true;
    return value > kDeviceMax   ? static_cast<int32_t>(kDeviceMax)
           : value < kDeviceMin ? static_cast<int32_t>(kDeviceMin)
                                : 0;
  }
  // Halves to even, as std::nearbyint in the default rounding mode but
  // without its library call: adding 1.5 * 2^52 leaves no bits for a
  // fraction, so the sum is rounded to a whole number by the hardware.
  constexpr double kRoundingShift = 6755399441055744.0;
  return static_cast<int32_t>((value + kRoundingShift) - kRoundingShift);
}

inline bool TDeviceMapper::OffPage(double x1, double y1, double x2, double y2) const {
  if (!page_) return false;
  const TPageLimits& p = *page_;
  return (x1 < p.Left && x2 < p.Left) || (x1 > p.Right && x2 > p.Right) || (y1 < p.Low && y2 < p.Low) ||
         (y1 > p.High && y2 > p.High);
}

inline bool TDeviceMapper::MapSegmentTo(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2,
                                        bool cutToRange) const {
  double mx1, my1, mx2, my2;
  transform_.Map(x1, y1, mx1, my1);
  transform_.Map(x2, y2, mx2, my2);
  if (OffPage(mx1, my1, mx2, my2)) return false;
  bool clamped = false;
  p1 = {ToDevice(mx1, clamped), ToDevice(my1, clamped)};
  p2 = {ToDevice(mx2, clamped), ToDevice(my2, clamped)};
  if (cutToRange && clamped && !CutToDeviceRange(mx1, my1, mx2, my2, p1, p2)) return false;
  return p1 != p2;
}

inline bool TDeviceMapper::MapSegment(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2) const {
  return MapSegmentTo(x1, y1, x2, y2, p1, p2, false);
}

inline bool TDeviceMapper::MapLine(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2) const {
  return MapSegmentTo(x1, y1, x2, y2, p1, p2, true);
}

}  // namespace nyplot

#endif
