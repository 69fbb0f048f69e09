// From a plot file named on the command line to a window that shows it: the
// main window is created and shown, the view activated, the plot of a
// million segments interpreted, loaded and drawn in the paint box. Run
// headless (offscreen) unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/main_form.h"
#include "app/speed_button.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr int kStrokes = 100'000;
constexpr int kPairsPerStroke = 10;
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// The plot the comparison script (tools/bench/compare.sh) generates: pen-up
// moves each followed by a pen-down of 10 pairs, a random walk of short
// strokes that turns back at the edges of a 25 x 17.5 cm sheet, 11 MB.
std::string MillionSegmentPlot() {
  long long seed = 12345;
  auto next = [&seed] { return seed = seed * 16807 % 2147483647; };
  auto step = [&](long long v, long long limit) {
    v += next() % 401 - 200;
    if (v < 0) v = -v;
    if (v > limit) v = 2 * limit - v;
    return v;
  };
  std::string plot = "IN;SP1;PA;";
  plot.reserve(12 << 20);
  for (int i = 0; i < kStrokes; ++i) {
    long long x = next() % 10000;
    long long y = next() % 7000;
    plot += "PU" + std::to_string(x) + "," + std::to_string(y) + ";PD";
    for (int j = 0; j < kPairsPerStroke; ++j) {
      x = step(x, 9999);
      y = step(y, 6999);
      if (j) plot += ',';
      plot += std::to_string(x) + "," + std::to_string(y);
    }
    plot += ";\n";
  }
  plot += "PU;SP0;\n";
  return plot;
}

class TScratchFolder {
 public:
  TScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nyplot-window-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
    path_ = pattern + "/";
  }
  ~TScratchFolder() { std::filesystem::remove_all(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void BM_OpenWindowWithMillionSegments(benchmark::State& state) {
  TScratchFolder folder;
  const std::string plot = folder.Path() + "million.hpgl";
  std::ofstream(plot, std::ios::binary) << MillionSegmentPlot();
  // No configuration file: the window starts with the standard settings.
  const TConfigLocations where{"/nonexistent/", folder.Path() + "config", folder.Path()};
  for (auto _ : state) {
    auto form = std::make_unique<TMainForm>(ParseCommandLine({plot}, where));
    form->resize(kWidth, kHeight);
    form->show();
    // As the user switches the view on: the next paint opens the plot.
    if (!form->Paint->isChecked()) form->Paint->click();
    form->PaintBox1->repaint();
    QApplication::processEvents();
    if (!form->NyPlot1().PlotOpen()) {
      state.SkipWithError("the plot did not open");
      break;
    }
    state.PauseTiming();
    form.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenWindowWithMillionSegments)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
}  // namespace nyplot
