// Redrawing an open plot of 500 000, a million or ten million segments at
// 1600 x 1200, as every repaint does after zooming, panning or resizing:
// records read from memory, mapped, pen state cached, lines drawn into the
// picture. Once onto the view's off-screen bitmap (export, clipboard) and
// once into the window's paint box widget.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "nyplot/object_file.h"
#include "platform/display.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_paint_box.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

class TBenchDisplay final : public TDisplay {
 public:
  TBenchDisplay(TDisplayKind kind) : TDisplay(kind) {}
  TRect ClientRect() const override { return {0, 0, kWidth, kHeight}; }
  TQtCanvas& Canvas() override { return canvas_; }
  void Repaint() override {}

 private:
  TQtCanvas canvas_;
};

// Polylines of 50 segments wandering over a 40 x 30 cm plot in 8 pens,
// like a dense drawing.
std::string WritePlot(int segments) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("nyplot-redraw-bench-" + std::to_string(segments) + ".dat"))
                               .string();
  ObjectHeader header{};
  header.xMax = 16000;
  header.yMax = 12000;
  header.lineCount = segments;
  std::vector<LineRecord> lines(static_cast<std::size_t>(segments));
  unsigned seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  };
  int x = 0, y = 0;
  for (int i = 0; i < segments; ++i) {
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
  const int segments = static_cast<int>(state.range(0));
  const std::string path = WritePlot(segments);
  TBenchDisplay form(TDisplayKind::dkForm);
  TBenchDisplay paintBox(TDisplayKind::dkPaintBox);
  TNyPlot view;
  view.SetDisplay(&paintBox);
  view.SetFileName(path);
  view.OpenPlot();
  if (!view.PlotOpen()) {
    state.SkipWithError("plot did not open");
    return;
  }
  for (auto _ : state) {
    view.RenderToBitmap();
    benchmark::DoNotOptimize(view.MemoryBitmap().Width());
    // The picture is complete only once the canvas drew what it collected.
    benchmark::DoNotOptimize(static_cast<TQtBitmap&>(view.MemoryBitmap()).Image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * segments);
  view.ClosePlot();
  std::filesystem::remove(path);
}
BENCHMARK(BM_RedrawToBitmap)->Arg(500'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The window's repaint: the active view draws in the paint box's paint
// event, which shows the picture in the widget.
void BM_RepaintPaintBox(benchmark::State& state) {
  const int segments = static_cast<int>(state.range(0));
  const std::string path = WritePlot(segments);
  TBenchDisplay form(TDisplayKind::dkForm);
  TQtPaintBox paintBox(nullptr);
  paintBox.Widget()->resize(kWidth, kHeight);
  paintBox.Widget()->show();
  paintBox.Canvas().Brush.Color = clWhite;
  TNyPlot view;
  view.SetDisplay(&paintBox);
  view.SetFileName(path);
  view.SetActive(true);
  QApplication::processEvents();  // shown and exposed
  paintBox.Widget()->repaint();
  if (!view.PlotOpen()) {
    state.SkipWithError("plot did not open");
    return;
  }
  for (auto _ : state) paintBox.Widget()->repaint();
  state.SetItemsProcessed(state.iterations() * segments);
  view.SetActive(false);
  view.ClosePlot();
  std::filesystem::remove(path);
}
BENCHMARK(BM_RepaintPaintBox)->Arg(500'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace nyplot
