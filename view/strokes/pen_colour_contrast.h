// Pens that would vanish into the background, drawn so that they show and
// keep their hue. Many plots are made for the black screen of a CAD
// program and draw in white or near-white; the usual palettes hold yellow
// and white pens; on a dark background black and navy pens vanish. A pen
// too close to the background is made darker on a light background and
// lighter on a dark one, in the OKLab colour space's perceptual lightness,
// with its hue and (as far as the sRGB gamut allows) its chroma kept:
// yellow on white becomes a dark yellow, lime on the light grey of a window
// a green, and pens the plot tells apart stay apart. A pen without hue,
// white or grey, is the CAD programs' "colour 7", the foreground colour:
// black on a light background, white on a dark one.
//
#ifndef NYPLOT_VIEW_STROKES_PEN_COLOUR_CONTRAST_H
#define NYPLOT_VIEW_STROKES_PEN_COLOUR_CONTRAST_H

#include <array>

#include "platform/color.h"

namespace nyplot {

// The contrast ratio of two colours as the WCAG defines it, from their
// relative luminance: 1 for equal colours, 21 for black on white.
double ContrastRatio(TColor first, TColor second);

// Below this ratio a pen counts as too close to the background. 1.5:1
// takes in white, near-white greys and yellow on white (1.00 to 1.19),
// lime and aqua on white (1.37, 1.25), navy on black (1.31) and black on
// the #1e1e1e of dark desktops (1.27), while silver on white (1.82) keeps
// its colour.
constexpr double kMinPenContrast = 1.5;

// The contrast the WCAG asks of graphical objects. A pen that matches the
// background exactly is moved this far; one just under kMinPenContrast
// only just past it, so that pens moved stay in the order of their
// closeness and two pens never meet.
constexpr double kClearContrast = 3.0;

// The colour to draw the pen in on this background: the pen's own when
// it contrasts enough. A colour given as a system colour (not known here),
// for the pen or the background, leaves the pen as it is.
TColor VisiblePenColor(TColor pen, TColor background);

// The colour for what the view draws over the plot (page frames, the zoom
// rectangle): the preferred colour, made darker or lighter with its hue
// kept until it has kClearContrast with the background.
TColor OverlayColor(TColor preferred, TColor background);

// VisiblePenColor remembered for the last pens asked for, since the
// renderer asks at every change of pen and a moved colour takes a search.
class TVisiblePenColors {
 public:
  TColor Of(TColor pen, TColor background);

 private:
  struct TEntry {
    TColor Pen = 0, Background = 0, Shown = 0;
    bool Filled = false;
  };
  std::array<TEntry, 64> entries_{};
};

}  // namespace nyplot

#endif
