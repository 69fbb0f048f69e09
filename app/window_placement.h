// Where the main window opens: its first start, and a place saved before
// brought back onto the screen it opens on.
#ifndef NYPLOT_APP_WINDOW_PLACEMENT_H
#define NYPLOT_APP_WINDOW_PLACEMENT_H

#include <QRect>
#include <QSize>

namespace nyplot {

// About two thirds of the available screen, centred on it: large enough to
// see a drawing, small enough to look like a window and not the desktop;
// never smaller than `least` (the window's tool bar whole), as far as the
// screen has room. All in logical pixels.
QRect FirstStartGeometry(const QRect& available, const QSize& least);

// `place` (the window's top left corner and size) moved, and where it is
// larger cut, so that it lies on the available screen: a place saved on
// another screen, or a maximized window's size, would put part of the
// window out of reach.
QRect FitOnScreen(const QRect& place, const QRect& available);

}  // namespace nyplot

#endif
