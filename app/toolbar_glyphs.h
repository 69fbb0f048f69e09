// The pictures on the tool bar and pan pad buttons, drawn at run time so
// that they need no image files.
#ifndef NYPLOT_APP_TOOLBAR_GLYPHS_H
#define NYPLOT_APP_TOOLBAR_GLYPHS_H

#include <QIcon>
#include <QString>

namespace nyplot {

// The glyph of the tool bar button of that name ("open", "ZoomIn" ...);
// a null icon for names without one.
QIcon ToolbarGlyph(const QString& buttonName);
// An arrow pointing at `degrees` (0 right, 90 up); the centre button gets
// a ring.
QIcon PanGlyph(int degrees, bool centre);
// The program's icon: a small plotted drawing.
QIcon ApplicationIcon();

}  // namespace nyplot

#endif
