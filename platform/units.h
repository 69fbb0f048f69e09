// The lengths the drawing is measured in: plotter units of 0.025 mm, the
// hundredths of a millimetre of true-scale device coordinates (high-metric
// mapping), millimetres and inches.
#ifndef NYPLOT_PLATFORM_UNITS_H
#define NYPLOT_PLATFORM_UNITS_H

namespace nyplot {

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kPlotUnitsPerMm = 40;
inline constexpr double kHiMetricPerInch = 2540;
inline constexpr double kHiMetricPerPlotUnit = 2.5;

static_assert(kHiMetricPerInch == 100 * kMmPerInch && kHiMetricPerPlotUnit * kPlotUnitsPerMm == 100);

}  // namespace nyplot

#endif
