// From a plot file named on the command line to a window that shows it: the
// main window is created and shown, the view activated, the plot of a
// million segments interpreted, loaded and drawn in the paint box. Run
// headless (offscreen) unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/main_form.h"
#include "app/speed_button.h"
#include "million_segment_plot.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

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

// The window with the standard settings, or with true line widths off.
void OpenWindow(benchmark::State& state, bool hairlines, long long strokes = 100000) {
  TScratchFolder folder;
  const std::string plot = folder.Path() + "million.hpgl";
  // The plot the comparison script (tools/bench/compare.sh) generates.
  bench::WriteSegmentPlot(plot, strokes);
  // No configuration file: the window starts with the standard settings.
  const TConfigLocations where{"/nonexistent/", folder.Path() + "config", folder.Path()};
  for (auto _ : state) {
    auto form = std::make_unique<TMainForm>(ParseCommandLine({plot}, where));
    form->resize(kWidth, kHeight);
    form->NyPlot1().SetTrueWidths(!hairlines);
    form->show();
    // As the user switches the view on: the next paint opens the plot.
    if (!form->findChild<TSpeedButton*>("Paint")->isChecked()) form->findChild<TSpeedButton*>("Paint")->click();
    form->findChild<QWidget*>("PaintBox1")->repaint();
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
void BM_OpenWindowWithMillionSegments(benchmark::State& state) { OpenWindow(state, false); }
// Its 0.25 mm pens one pixel wide, as the window drew them before it drew
// pens at their true width (two pixels in this window).
void BM_OpenWindowWithMillionSegmentsHairlines(benchmark::State& state) {
  OpenWindow(state, true);
}
BENCHMARK(BM_OpenWindowWithMillionSegments)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_OpenWindowWithMillionSegmentsHairlines)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
// Ten million segments (compare.sh's 112 MB plot).
void BM_OpenWindowWithTenMillionSegments(benchmark::State& state) { OpenWindow(state, false, 1'000'000); }
BENCHMARK(BM_OpenWindowWithTenMillionSegments)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)
    ->Repetitions(3)->ReportAggregatesOnly();

}  // namespace
}  // namespace nyplot
