// A recorded picture that uses every call and state the writers know, as
// the view records them for an export.
#ifndef NYPLOT_TESTS_PLATFORM_PICTURE_FIXTURE_H
#define NYPLOT_TESTS_PLATFORM_PICTURE_FIXTURE_H

#include <array>

#include "platform/display_list.h"
#include "platform/metafile/gdi_calls.h"

namespace nyplot::testing {

inline TBrushPattern Checker(TColor a, TColor b) {
  TBrushPattern pattern;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pattern.Pixels[static_cast<std::size_t>(y * 8 + x)] = (x + y) % 2 ? a : b;
  return pattern;
}

// 504 x 267, background filled first, as a metafile export begins.
inline void DrawEveryKind(TCanvas& canvas) {
  canvas.Brush = {clWhite, TBrushStyle::bsSolid, {}};
  canvas.FillRect({0, 0, 504, 267});
  canvas.SetMapMode(MM_ANISOTROPIC);
  canvas.SetWindowExtent({504, 267});
  canvas.Pen = {clRed, TPenStyle::psSolid, 1};
  // One chain of three segments, as the view draws a polyline.
  canvas.MoveTo(10, 10);
  canvas.LineTo(100, 10);
  canvas.MoveTo(100, 10);
  canvas.LineTo(100, 100);
  canvas.MoveTo(100, 100);
  canvas.LineTo(10, 100);
  canvas.Pen = {clBlue, TPenStyle::psDash, 3};
  canvas.MoveTo(10, 120);
  canvas.LineTo(200, 120);
  canvas.Pen = {clBlack, TPenStyle::psSolid, 1};
  canvas.Brush = {clWhite, TBrushStyle::bsClear, {}};
  canvas.Rectangle(120, 10, 220, 90);
  canvas.Arc(240, 10, 320, 90, 320, 50, 240, 50);  // upper half
  canvas.Arc(340, 10, 420, 90, 420, 50, 420, 50);  // whole circle
  canvas.Brush = {clLime, TBrushStyle::bsSolid, {}};
  canvas.Pie(240, 100, 320, 180, 320, 140, 280, 100);
  canvas.Pie(340, 100, 420, 180, 420, 140, 420, 140);
  canvas.Brush = {clBlack, TBrushStyle::bsSolid, Checker(clRed, clWhite)};
  const std::array<TPoint, 4> polygon = {{{20, 150}, {100, 150}, {100, 230}, {20, 150}}};
  canvas.Polygon(polygon);
  canvas.Font.Height = -14;
  canvas.Font.Escapement = 900;
  canvas.Font.Color = clNavy;
  canvas.Brush = {clWhite, TBrushStyle::bsClear, {}};
  canvas.TextOut(450, 200, "Stra\xDF" "e");
  canvas.Font.Escapement = 0;
  canvas.Brush = {clYellow, TBrushStyle::bsSolid, {}};
  canvas.TextOut(120, 240, "boxed");
}

inline TPictureFrame Frame() { return {504, 267, 96, "NyPlot Export", "house.plt"}; }

}  // namespace nyplot::testing

#endif
