// Where the main window opens when no position was saved.
#ifndef NYPLOT_APP_WINDOW_PLACEMENT_H
#define NYPLOT_APP_WINDOW_PLACEMENT_H

#include <QRect>

namespace nyplot {

// About two thirds of the available screen, centred on it: large enough to
// see a drawing, small enough to look like a window and not the desktop.
QRect FirstStartGeometry(const QRect& available);

}  // namespace nyplot

#endif
