#include <benchmark/benchmark.h>

#include <cstring>

#include "view/strokes/pen_colour_contrast.h"
#include "view/strokes/stroke_font.h"

namespace nyplot {
namespace {

// A dimension label of the usual kind, 20 characters at the default size.
void BM_LayOutLabel(benchmark::State& state) {
  LabelRecord record{};
  record.x = 4000;
  record.y = 3000;
  record.charWidth = 157;
  record.charHeight = 188;
  record.direction = 450;
  std::strcpy(record.text, "R12.5 \xB1" "0.1 Bohrung 4x");
  for (auto _ : state) benchmark::DoNotOptimize(LayOutStrokeLabel(record));
}
BENCHMARK(BM_LayOutLabel);

// A pen too close to the background, worked out afresh each time.
void BM_VisiblePenColorMoved(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(VisiblePenColor(clYellow, clWhite));
}
BENCHMARK(BM_VisiblePenColorMoved);

// Two pens taking turns, as a plot that alternates them makes the
// renderer ask.
void BM_RememberedPenColors(benchmark::State& state) {
  TVisiblePenColors remembered;
  bool yellow = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(remembered.Of(yellow ? clYellow : clLime, RGB(240, 240, 240)));
    yellow = !yellow;
  }
}
BENCHMARK(BM_RememberedPenColors);

}  // namespace
}  // namespace nyplot
