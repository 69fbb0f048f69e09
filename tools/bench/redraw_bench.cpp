// Redrawing an open plot of 500 000 segments onto a 1600 x 1200 bitmap,
// as every repaint of the window does: records read from memory, mapped,
// pen state cached, lines drawn by QPainter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "nyplot/object_file.h"
#include "platform/display.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_canvas.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr int kSegments = 500'000;
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

class TBenchDisplay final : public TDisplay {
 public:
  TBenchDisplay(TComponent* owner, TDisplayKind kind) : TDisplay(owner, kind) {}
  ~TBenchDisplay() override { Destroying(); }
  TRect ClientRect() const override { return {0, 0, kWidth, kHeight}; }
  TQtCanvas& Canvas() override { return canvas_; }
  void Repaint() override {}

 private:
  TQtCanvas canvas_;
};

// Polylines of 50 segments wandering over a 40 x 30 cm plot in 8 pens,
// like a dense drawing.
std::string WritePlot() {
  const std::string path = (std::filesystem::temp_directory_path() / "nyplot-redraw-bench.dat").string();
  ObjectHeader header{};
  header.xMax = 16000;
  header.yMax = 12000;
  header.lineCount = kSegments;
  std::vector<LineRecord> lines(kSegments);
  unsigned seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  };
  int x = 0, y = 0;
  for (int i = 0; i < kSegments; ++i) {
    if (i % 50 == 0) x = next(16000), y = next(12000);
    const int nx = std::clamp(x + next(400) - 200, 0, 16000);
    const int ny = std::clamp(y + next(400) - 200, 0, 12000);
    lines[i] = LineRecord{RecordPrefix{static_cast<uint8_t>(1 + (i / 50) % 8), 0, 0, 0, 25, {}}, x, y, nx, ny};
    x = nx, y = ny;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(lines.data()), static_cast<std::streamsize>(lines.size() * sizeof(LineRecord)));
  return path;
}

void BM_RedrawToBitmap(benchmark::State& state) {
  TScopedQtGraphics graphics;
  const std::string path = WritePlot();
  TBenchDisplay form(nullptr, TDisplayKind::dkForm);
  TBenchDisplay paintBox(&form, TDisplayKind::dkPaintBox);
  TNyPlot view(&form);
  view.SetDisplay(&paintBox);
  view.SetFileName(path);
  view.OpenPlot(&paintBox);
  if (!view.PlotOpen()) {
    state.SkipWithError("plot did not open");
    return;
  }
  for (auto _ : state) {
    view.RenderToBitmap(&paintBox);
    benchmark::DoNotOptimize(view.MemoryBitmap().Width());
    // The picture is complete only once the canvas drew what it collected.
    benchmark::DoNotOptimize(static_cast<TQtBitmap&>(view.MemoryBitmap()).Image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * kSegments);
  view.ClosePlot();
  std::filesystem::remove(path);
}
BENCHMARK(BM_RedrawToBitmap)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace nyplot

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
