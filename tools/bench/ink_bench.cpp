// Finding how far the ink of a plot reaches, as every fit of the whole plot
// with true line widths does (opening, Zoom All, a resize, a picture, a
// print): a million segments in polylines of 50, each joint mitered, and
// ten thousand labels in the stroke font.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "view/ink_extents.h"
#include "view/plot_document.h"

namespace nyplot {
namespace {

constexpr int kSegments = 1'000'000;
constexpr int kLabels = 10'000;
constexpr int32_t kPlotWidth = 16000;
constexpr int32_t kPlotHeight = 12000;

TPlotDocument Plot(bool labels) {
  ObjectFile objects;
  objects.header.xMax = kPlotWidth;
  objects.header.yMax = kPlotHeight;
  objects.lines.resize(kSegments);
  objects.header.lineCount = kSegments;
  unsigned seed = 12345;
  const auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  };
  int x = 0, y = 0;
  for (std::size_t i = 0; i < objects.lines.size(); ++i) {
    if (i % 50 == 0) x = next(kPlotWidth), y = next(kPlotHeight);
    const int nx = std::clamp(x + next(400) - 200, 0, kPlotWidth);
    const int ny = std::clamp(y + next(400) - 200, 0, kPlotHeight);
    objects.lines[i] = {{1, 0, 0, 0, 35, {}}, x, y, nx, ny};
    x = nx, y = ny;
  }
  if (labels) {
    objects.labels.resize(kLabels);
    objects.header.labelCount = kLabels;
    for (LabelRecord& label : objects.labels) {
      label = {};
      label.prefix = {1, 0, 0, 0, 35, {}};
      label.origin = 1;
      label.x = next(kPlotWidth);
      label.y = next(kPlotHeight);
      label.charWidth = 110;  // 2 mm
      label.charHeight = 150;  // 3 mm
      std::strcpy(label.text, "Flange 42-A, sheet 7");
    }
  }
  count_records(objects);
  return TPlotDocument::FromBytes(object_file_bytes(objects));
}

void BM_InkExtents(benchmark::State& state) {
  const TPlotDocument plot = Plot(state.range(0) != 0);
  const TRenderOptions options;
  for (auto _ : state) benchmark::DoNotOptimize(InkExtents(plot, options).xMin);
  state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_InkExtents)->ArgName("labels")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nyplot

BENCHMARK_MAIN();
