// Hatch lines cut to a shape: a family of parallel lines, one spacing apart
// and through the anchor point, kept where they lie inside the outline by
// the fill rule.
#ifndef NYPLOT_HATCHING_H
#define NYPLOT_HATCHING_H

#include <functional>
#include <vector>

#include "coordinate_system.h"
#include "fill_types.h"
#include "run_budget.h"

namespace nyplot {

struct Interpreter;

using Loop = std::vector<PointD>;  // a closed outline, page plotter units

struct Segment {
  PointD a, b;
};

struct HatchFamily {
  double angle;    // degrees on the page
  double spacing;  // plotter units, positive
  PointD anchor;
};

// Hands `line` the pieces of the family's lines inside the loops, in the
// order of the lines and, along each line, from one side to the other, for
// as long as the budget gives lines for them and steps for the sweep.
void hatch_lines(const std::vector<Loop>& loops, const HatchFamily& family, FillRule rule, RunBudget& budget,
                 const std::function<void(const Segment&)>& line);

// Fills the loops with the hatching the current fill type asks for: lines
// in the pen's colour, width and line type, cut to the soft-clip window.
void hatch_fill(Interpreter& run, const std::vector<Loop>& loops, FillRule rule);

}  // namespace nyplot

#endif
