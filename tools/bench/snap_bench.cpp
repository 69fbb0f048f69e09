// Snapping on a plot of a million segments: gathering the snap points into
// their tree once per page, and finding the one under the cursor, as a
// measurement does on every mouse move. The plot is seen whole in a window
// of 1600 pixels (a radius of 6 pixels takes in about 60 plot units) and
// zoomed in a hundredfold; a second plot piles its strokes into one corner,
// which a grid of cells would not spread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "view/plot_document.h"
#include "view/snap_index.h"

namespace nyplot {
namespace {

constexpr int kSegments = 1'000'000;
constexpr int32_t kPlotWidth = 16000;
constexpr int32_t kPlotHeight = 12000;
constexpr double kRadiusPixels = 6;

class TRandom {
 public:
  int Next(int range) {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<int>((seed_ >> 8) % static_cast<unsigned>(range));
  }

 private:
  unsigned seed_ = 12345;
};

// Polylines of 50 segments wandering over the plot, or crowded into a
// hundredth of it.
TPlotDocument MillionSegments(bool crowded) {
  ObjectFile objects;
  const int32_t width = crowded ? kPlotWidth / 10 : kPlotWidth;
  const int32_t height = crowded ? kPlotHeight / 10 : kPlotHeight;
  objects.header.xMax = kPlotWidth;
  objects.header.yMax = kPlotHeight;
  objects.lines.resize(kSegments);
  objects.header.lineCount = kSegments;
  TRandom random;
  int x = 0, y = 0;
  for (LineRecord& line : objects.lines) {
    if (&line - objects.lines.data() == 0 || (&line - objects.lines.data()) % 50 == 0)
      x = random.Next(width), y = random.Next(height);
    const int nx = std::clamp(x + random.Next(400) - 200, 0, width);
    const int ny = std::clamp(y + random.Next(400) - 200, 0, height);
    line = {{1, 0, 0, 0, 25, {}}, x, y, nx, ny};
    x = nx, y = ny;
  }
  // The far corner, so that both plots have the same extents.
  objects.lines.back() = {{1, 0, 0, 0, 25, {}}, kPlotWidth, kPlotHeight, kPlotWidth - 10, kPlotHeight};
  return TPlotDocument::FromBytes(object_file_bytes(objects));
}

const TPlotDocument& Plot(bool crowded) {
  static const TPlotDocument spread = MillionSegments(false);
  static const TPlotDocument piled = MillionSegments(true);
  return crowded ? piled : spread;
}

void BM_BuildSnapIndex(benchmark::State& state) {
  const TPlotDocument& document = Plot(state.range(0) != 0);
  for (auto _ : state) {
    TSnapIndex index(document);
    benchmark::DoNotOptimize(index.Size());
  }
  state.SetLabel(state.range(0) ? "crowded" : "spread");
}
BENCHMARK(BM_BuildSnapIndex)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One cursor position after another at the zoom given (1: the whole plot
// in 1600 pixels).
void BM_SnapNearest(benchmark::State& state) {
  const bool crowded = state.range(0) != 0;
  const double zoom = static_cast<double>(state.range(1));
  const TSnapIndex index(Plot(crowded));
  const double pixelsPerUnit = 1600.0 / kPlotWidth * zoom;
  const TLinearMap toPixels{pixelsPerUnit, 0, 0, -pixelsPerUnit};
  TRandom random;
  std::vector<TPlotPoint> cursor(4096);
  const int32_t reach = crowded ? kPlotWidth / 10 : kPlotWidth;
  for (TPlotPoint& p : cursor)
    p = {static_cast<double>(random.Next(reach)), static_cast<double>(random.Next(reach * 3 / 4))};
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    found += index.Nearest(cursor[i++ % cursor.size()], toPixels, kRadiusPixels).has_value();
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
  state.SetLabel(crowded ? "crowded" : "spread");
}
BENCHMARK(BM_SnapNearest)->Args({0, 1})->Args({0, 100})->Args({1, 1})->Args({1, 100})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nyplot

BENCHMARK_MAIN();
