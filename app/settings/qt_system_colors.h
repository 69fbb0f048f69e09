// The system colours of the configuration file, taken from the
// application's palette.
#ifndef NYPLOT_APP_SETTINGS_QT_SYSTEM_COLORS_H
#define NYPLOT_APP_SETTINGS_QT_SYSTEM_COLORS_H

#include "app/settings/color_names.h"

namespace nyplot {

// The palette of the running application as a system colour table.
TSystemColorTable ApplicationSystemColors();
// A colour as it shows now: system colours through the application's palette.
TColor ResolveColor(TColor color);

}  // namespace nyplot

#endif
