// Fill types (FT) and the anchor corner of fill patterns (AC).
//
// Solid fills (types 1 and 2) and shading (type 10, with its level) are
// what the object file can carry: polygon runs, rectangles and wedges that
// the viewer fills. Hatching (type 3) and cross-hatching (type 4) it cannot
// carry, so their lines are made here, cut to the shape, as ordinary lines
// in the pen's colour, width and line type; so are the printer's six
// cross-hatch patterns (type 21). A raster pattern (type 11, defined by RF,
// or 22, a printer pattern the plot downloaded in PCL) fills as shading, by
// the share of its pixels that are set: a half-set pattern fills half grey
// in the pen's colour.
//
// MC sets the raster operation that merges a fill with what lies under it.
// The object file carries a fill, or none: a fill that leaves what lies
// under it alone draws nothing, one that prints only where its pattern is
// clear fills by the clear share, and the operations it cannot carry
// (white areas, inverting) draw as without MC.
#ifndef NYPLOT_FILL_TYPES_H
#define NYPLOT_FILL_TYPES_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "coordinate_system.h"

namespace nyplot {

struct InterpreterState;

inline constexpr int32_t kHatching = 3;
inline constexpr int32_t kCrossHatching = 4;
inline constexpr int32_t kShading = 10;
inline constexpr int32_t kRasterFill = 11;
inline constexpr int32_t kPclCrossHatch = 21;
inline constexpr int32_t kPclPattern = 22;
inline constexpr int32_t kFullLevel = 100;
// MC0's raster operation: the pattern over what lies under it.
inline constexpr int32_t kDefaultRasterOperation = 252;

struct FillSettings {
  int32_t type = 1;
  int32_t pattern = 1;  // type 11: RF's index; 21: the pattern, 1 to 6; 22: its ID
  // Hatching keeps spacing and angle for types 3 and 4 apart. A spacing of
  // 0 stands for the default, 1 % of the P1-P2 diagonal when filled.
  double spacing[2] = {0, 0};  // plotter units
  double angle[2] = {0, 0};    // degrees
  bool anchorGiven = false;
  PointD anchor{0, 0};  // page plotter units
};

// The plot's raster patterns (RF 1 to 8) and the printer patterns it
// downloaded in PCL (by ID), as the share of their pixels that are set.
struct RasterPatterns {
  static constexpr int kCount = 8;
  float share[kCount + 1] = {};
  bool defined[kCount + 1] = {};
  std::map<int32_t, float> pcl;
  int32_t pclId = 0;  // the ID the next downloaded pattern takes

  // IN takes away RF's patterns; the printer's stay, which PCL defined.
  void clear_raster_fills() {
    for (bool& d : defined) d = false;
  }
};

// What a hatching of the printer's cross-hatch pattern draws: one family
// of lines, or two.
struct PclCrossHatch {
  double angle;
  bool crossed;
};
PclCrossHatch pcl_cross_hatch(int32_t pattern);
// The printer's cross-hatch lines are 16 dots of 300 per inch apart.
inline constexpr double kPclCrossHatchSpacing = 54;

enum class FillRule { EvenOdd, NonZeroWinding };

// The stretches of one line inside an outline by the rule, from the
// outline's crossings of the line in their order along it: span(from, to)
// with the crossings that open and close each. `winding_of` gives a
// crossing's +1 or -1 by the direction its edge runs.
template <class Crossing, class WindingOf, class Span>
void inside_spans(const std::vector<Crossing>& crossings, FillRule rule, WindingOf winding_of, Span span) {
  if (rule == FillRule::EvenOdd) {
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) span(crossings[i], crossings[i + 1]);
    return;
  }
  int winding = 0;
  const Crossing* start = nullptr;
  for (const Crossing& crossing : crossings) {
    const int before = winding;
    winding += winding_of(crossing);
    if (before == 0 && winding != 0) start = &crossing;
    if (before != 0 && winding == 0) span(*start, crossing);
  }
}

// Which of FillSettings' spacings and angles a hatched fill type uses.
inline int hatch_family(int32_t type) { return type == kCrossHatching ? 1 : 0; }

// What IN and DF reset: solid fill, anchor at the origin.
void reset_fill_type(InterpreterState& state);

// Whether fills are hatched lines rather than a filled area.
bool fill_is_hatched(const InterpreterState& state);

// The level an area fill has now, after the raster operation of MC; none
// when it draws nothing.
std::optional<int32_t> area_fill_level(const InterpreterState& state);

// A pattern the plot downloaded in PCL (ESC*c#W after ESC*c#G): its data
// as it came, header and rows.
void keep_pcl_pattern(RasterPatterns& patterns, const unsigned char* data, std::size_t size);

}  // namespace nyplot

#endif
