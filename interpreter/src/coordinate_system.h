// The plotter's coordinate system: user units (SC) on the scaling points P1
// and P2 (IP, IR), and the rotation of the whole system (RO) on the page.
// Commands take their numbers in current units; `to_plotter` turns them into
// plotter units of the (possibly rotated) system in which the pen moves, and
// `to_page` turns those into the page's plotter units that the object file
// holds. Without SC and RO both steps leave every value exactly as it is.
#ifndef NYPLOT_COORDINATE_SYSTEM_H
#define NYPLOT_COORDINATE_SYSTEM_H

#include <cstdint>

namespace nyplot {

struct PointD {
  double x, y;
  bool operator==(const PointD&) const = default;
};

// What SC asked for, kept so that a new P1 or P2 rescales the user units.
struct ScaleRequest {
  int type = 0;  // 0 anisotropic, 1 isotropic, 2 point factor
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // type 2: xMax, yMax are the factors
  double left = 50, bottom = 50;                  // type 1: per cent of the unused room
};

class CoordinateSystem {
 public:
  // A sheet of A4 across, in plotter units, until PS names the plot size;
  // on it P1 and P2 start where an A4 pen plotter has them, a margin in
  // from the sheet's edges (10000 by 7200 units apart). Plots that give no
  // IP size their relative characters by that distance.
  static constexpr double kDefaultPageWidth = 11880;
  static constexpr double kDefaultPageHeight = 8400;
  static constexpr double kDefaultP1x = 603, kDefaultP1y = 521;
  static constexpr double kDefaultP2x = 10603, kDefaultP2y = 7721;

  // --- user units to plotter units
  bool scaling() const { return scaling_; }
  float x_to_plotter(float x) const { return scaling_ ? static_cast<float>(ax_ * x + bx_) : x; }
  float y_to_plotter(float y) const { return scaling_ ? static_cast<float>(ay_ * y + by_) : y; }
  float dx_to_plotter(float dx) const { return scaling_ ? static_cast<float>(ax_ * dx) : dx; }
  float dy_to_plotter(float dy) const { return scaling_ ? static_cast<float>(ay_ * dy) : dy; }
  // A radius is measured along x; its sign stays.
  float radius_to_plotter(float r) const { return scaling_ ? static_cast<float>((ax_ < 0 ? -ax_ : ax_) * r) : r; }
  // Whether user units run against plotter units on each axis, which
  // mirrors angles.
  bool mirrors_x() const { return scaling_ && ax_ < 0; }
  bool mirrors_y() const { return scaling_ && ay_ < 0; }

  // --- plotter units of the rotated system to the page
  int rotation() const { return rotation_; }
  PointD to_page(double x, double y) const;
  PointD from_page(double x, double y) const;

  // --- the commands
  void set_scale(const ScaleRequest& request);  // SC with parameters
  void scaling_off() { scaling_ = false; }      // SC;
  void set_p1(double x, double y);              // IP with P1 only: P2 keeps its distance
  void set_p1_p2(double x1, double y1, double x2, double y2);
  void default_p1_p2();                          // IP;
  // For IR: a point given in per cent of the page as the rotated system
  // sees it.
  PointD page_share(double px, double py) const { return {rotated_width() * px / 100, rotated_height() * py / 100}; }
  // RO: the page position of the pen stays; returns its new coordinates.
  PointD rotate(int degrees, PointD pen);
  // PS length, width: P1 and P2 go to the new page's corners. The x axis
  // runs along the longer side, whichever of the two PS gives first.
  void set_page(double length, double width);

  // The page as the rotated system sees it, from its origin.
  PointD page_size() const { return {rotated_width(), rotated_height()}; }
  // Whether PS named the page: its edges are then the hard-clip limits.
  bool page_given() const { return pageGiven_; }
  // The page on the page, unturned: where a plotter with PS draws at all.
  PointD page_extent() const { return {pageWidth_, pageHeight_}; }
  // The distance from P1 to P2, which relative pen widths, pattern lengths
  // and hatch spacings are shares of.
  double p1_p2_diagonal() const;

  // Whether the two systems place every coordinate alike, value for value.
  bool same_as(const CoordinateSystem& other) const;

  double p1x() const { return p1x_; }
  double p1y() const { return p1y_; }
  double p2x() const { return p2x_; }
  double p2y() const { return p2y_; }

 private:
  // The page as the rotated system sees it.
  double rotated_width() const { return rotation_ % 180 == 0 ? pageWidth_ : pageHeight_; }
  double rotated_height() const { return rotation_ % 180 == 0 ? pageHeight_ : pageWidth_; }
  void apply_scale();
  void keep_p1_p2_apart();

  double pageWidth_ = kDefaultPageWidth, pageHeight_ = kDefaultPageHeight;
  int rotation_ = 0;
  bool pageGiven_ = false;
  double p1x_ = kDefaultP1x, p1y_ = kDefaultP1y, p2x_ = kDefaultP2x, p2y_ = kDefaultP2y;
  bool scaling_ = false;
  ScaleRequest request_;
  double ax_ = 1, bx_ = 0, ay_ = 1, by_ = 0;  // plotter = a * user + b
};

}  // namespace nyplot

#endif
