// What the renderer is told besides the document and the transform: the
// pens, the paper, the drawing settings and, on a page of a print, the
// part of the device the page takes.
#ifndef NYPLOT_VIEW_RENDER_OPTIONS_H
#define NYPLOT_VIEW_RENDER_OPTIONS_H

#include <bitset>
#include <cstdint>
#include <optional>

#include "platform/color.h"
#include "view/pen_table.h"

namespace nyplot {

// The device limits of one page of a paged drawing: what lies wholly
// beyond them is not drawn on that page.
struct TPageLimits {
  double Left = 0;
  double Right = 0;
  double Low = 0;   // the lower device y
  double High = 0;  // the upper device y
};

struct TRenderOptions {
  TPenTable Pens;
  TColor Background = clWhite;
  // Pens are as wide as the plot says at the drawing's scale (never under
  // one device pixel), with the line ends and joins the plot gives them.
  // Off: device pen width = width (1/100 mm) x WidthCorrection / 100,
  // times the zoom with ZoomWidth, ends and joins the canvas's own.
  bool TrueWidths = true;
  // Labels in the plotter's stroke font on its character cell; off, in
  // the canvas's outline font.
  bool StrokeFont = true;
  int32_t WidthCorrection = 4;
  // Added to every fill level.
  int32_t FillOffset = 0;
  // Factor on label character sizes.
  double FontFactor = 1.0;
  // Without TrueWidths, pen widths grow and shrink with the zoom.
  bool ZoomWidth = false;
  // Each pen draws in its width from the pen table, not the record's.
  bool IndividualWidths = false;
  // Records are drawn in two passes, transparent ones (TR 1) first.
  bool TransparencyPasses = false;
  // Label texts are in the DOS character set (code page 437).
  bool DosCharset = false;
  // Labels keep the canvas's font instead of the plot's sizes.
  bool FixedLabelSize = false;
  // Pens too close to the background are drawn darker or lighter in their
  // own hue, except on the printer (see strokes/pen_colour_contrast.h).
  bool KeepPensVisible = true;
  // The printer's page: the paper is the background, patterns fill in the
  // printer's colours, labels take character heights.
  bool PrinterOutput = false;
  // On the printer, pens and plain fills are black.
  bool BlackPrint = false;
  // Set while one page of a paged drawing is drawn.
  std::optional<TPageLimits> Page;
  // The records of these pens are left out, as if the pen had not drawn.
  std::bitset<256> HiddenPens;
};

}  // namespace nyplot

#endif
