// Pens that would vanish into the background. Many plots are made for the
// black screen of a CAD program and draw in white or near-white; the
// usual palettes hold yellow and white pens; on a dark background black
// pens vanish. As CAD viewers do with their "colour 7", such a pen is
// drawn in black on a light background and in white on a dark one.
#ifndef NYPLOT_VIEW_PEN_CONTRAST_H
#define NYPLOT_VIEW_PEN_CONTRAST_H

#include "platform/color.h"

namespace nyplot {

// The contrast ratio of two colours as the WCAG defines it, from their
// relative luminance: 1 for equal colours, 21 for black on white.
double ContrastRatio(TColor first, TColor second);

// Below this ratio a pen counts as too close to the background. 1.25:1
// takes in white, near-white greys and yellow on white (1.00 to 1.19)
// and, on the light grey of a window, also lime and aqua (1.09 to 1.19),
// while silver on white (1.82), lime and aqua on white (1.37, 1.25) and
// navy on black (1.31) keep their colour.
constexpr double kMinPenContrast = 1.25;

// The pen's own colour, or black or white, whichever stands out more
// from the background, when the pen's colour is too close to it. A
// background given as a system colour (not known here) leaves every pen
// as it is.
TColor VisiblePenColor(TColor pen, TColor background);

}  // namespace nyplot

#endif
