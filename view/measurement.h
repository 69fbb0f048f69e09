// Measuring on the plot: a point in plotter units and millimetres, the
// distance and direction from one point to another.
#ifndef NYPLOT_VIEW_MEASUREMENT_H
#define NYPLOT_VIEW_MEASUREMENT_H

#include "platform/units.h"
#include "view/plot_point.h"

namespace nyplot {

inline double UnitsToMm(double units) { return units / kPlotUnitsPerMm; }

// A place on the plot, in plotter units and in millimetres from the
// plotter's origin.
struct TPlotPosition {
  TPlotPoint Units;
  TPlotPoint Millimetres;
};
inline TPlotPosition PositionOf(TPlotPoint units) { return {units, {UnitsToMm(units.X), UnitsToMm(units.Y)}}; }

struct TMeasurement {
  TPlotPoint From, To;
  double Units = 0;        // the distance in plotter units
  double Millimetres = 0;  // and in millimetres
  // The direction from From to To in degrees counter-clockwise from the
  // plot's x axis, as the plot lies (the view's turn does not count), more
  // than -180 and at most 180; 0 for two equal points.
  double AngleDegrees = 0;
  double DeltaX = 0, DeltaY = 0;  // plotter units
};

TMeasurement Measure(TPlotPoint from, TPlotPoint to);

}  // namespace nyplot

#endif
