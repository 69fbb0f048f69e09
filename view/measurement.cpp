#include "view/measurement.h"

#include <cmath>
#include <numbers>

namespace nyplot {

TMeasurement Measure(TPlotPoint from, TPlotPoint to) {
  TMeasurement measured;
  measured.From = from;
  measured.To = to;
  measured.DeltaX = to.X - from.X;
  measured.DeltaY = to.Y - from.Y;
  measured.Units = std::hypot(measured.DeltaX, measured.DeltaY);
  measured.Millimetres = UnitsToMm(measured.Units);
  if (measured.Units > 0) measured.AngleDegrees = std::atan2(measured.DeltaY, measured.DeltaX) * 180 / std::numbers::pi;
  // -180 and 180 are one direction; it is told as 180.
  if (measured.AngleDegrees <= -180) measured.AngleDegrees = 180;
  return measured;
}

}  // namespace nyplot
