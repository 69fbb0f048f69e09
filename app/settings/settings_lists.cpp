/*
 * Formats numbers with the %g conversion, which drops trailing zeros, so list index 3 becomes
 * "2.5".
 */
#include "app/settings/settings_lists.h"

#include <cstdio>

namespace nyplot {

std::string GeneralFloatText(double value, int significantDigits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", significantDigits, value);
  return text;
}

std::string ScaleText(int index) { return GeneralFloatText(ScaleFactor(index)); }

}  // namespace nyplot
