#include "app/status_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nyplot {
namespace {

std::string Formatted(const char* format, double a, double b = 0, double c = 0, double d = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b, c, d);
  return text;
}

// "-0.00" is 0.00 as the user reads it.
double NoNegativeZero(double value, double resolution) { return std::fabs(value) < resolution / 2 ? 0 : value; }

}  // namespace

std::string PositionText(const TPlotPosition& position) {
  return Formatted("%.2f, %.2f mm (%.0f, %.0f units)", NoNegativeZero(position.Millimetres.X, 0.01),
                   NoNegativeZero(position.Millimetres.Y, 0.01), NoNegativeZero(position.Units.X, 1),
                   NoNegativeZero(position.Units.Y, 1));
}

std::string ZoomText(double percent) {
  return percent < 9.95 ? Formatted("Zoom %.1f%%", percent) : Formatted("Zoom %.0f%%", percent);
}

std::string PageText(const TPageState& pages) {
  const std::string current = pages.Current > 0 ? std::to_string(pages.Current) : "?";
  if (!pages.Counted) return "Page " + current;
  if (pages.Count) return "Page " + current + " of " + std::to_string(*pages.Count);
  return "Page " + current + " of at least " + std::to_string(std::max(pages.Known, pages.Current));
}

std::string CaptionPageText(const TPageState& pages) {
  if (!pages.Counted) return pages.Current > 1 ? "page " + std::to_string(pages.Current) : std::string();
  const int32_t pagesSeen = pages.Count.value_or(std::max(pages.Known, pages.Current));
  return pagesSeen > 1 ? PageText(pages) : std::string();
}

std::string MeasurementText(const TMeasurement& measurement) {
  return Formatted("%.2f mm (%.0f units) at %.1f\u00b0; ", NoNegativeZero(measurement.Millimetres, 0.01),
                   NoNegativeZero(measurement.Units, 1), NoNegativeZero(measurement.AngleDegrees, 0.1)) +
         Formatted("dx %.2f, dy %.2f mm", NoNegativeZero(UnitsToMm(measurement.DeltaX), 0.01),
                   NoNegativeZero(UnitsToMm(measurement.DeltaY), 0.01));
}

std::string PlotSizeText(TPlotPoint millimetres) {
  return Formatted("%.1f \u00d7 %.1f mm", millimetres.X, millimetres.Y);
}

}  // namespace nyplot
