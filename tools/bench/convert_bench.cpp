// Whole conversions in one process, as nyconvert makes them once started:
// the plot interpreted, its object file read, drawn into the picture and
// the picture written as a PNG file. The plots are those that
// tools/bench/compare.sh times against another converter: the generated one
// of a million segments, and two real ones from the sample corpus when it
// is there.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "convert_options.h"
#include "corpus.h"
#include "million_segment_plot.h"
#include "plot_converter.h"

namespace nyplot {
namespace {

namespace fs = std::filesystem;

void Convert(benchmark::State& state, const std::string& plot, bool hairlines = false) {
  if (!fs::is_regular_file(plot)) {
    state.SkipWithError(("no plot at " + plot).c_str());
    return;
  }
  TConvertOptions options;
  options.Plot = plot;
  options.Output = (fs::temp_directory_path() / "nyplot-convert-bench.png").string();
  options.Width = static_cast<int32_t>(state.range(0));
  options.Height = static_cast<int32_t>(state.range(1));
  options.Format = TOutputFormat::Png;
  options.Hairlines = hairlines;
  for (auto _ : state) ConvertPlot(options, {});
  fs::remove(options.Output);
}

std::string CorpusPlot(const char* name) { return (nyplot::testing::CorpusFolder() / name).string(); }

void BM_ConvertMillionSegments(benchmark::State& state) { Convert(state, bench::MillionSegmentPlot()); }
// Its 0.25 mm pens one pixel wide whatever the picture's size (they are
// four pixels wide at 4000 pixels to its 25 cm).
void BM_ConvertMillionSegmentsHairlines(benchmark::State& state) {
  Convert(state, bench::MillionSegmentPlot(), true);
}
void BM_ConvertComposition(benchmark::State& state) { Convert(state, CorpusPlot("sv_composition100.hpgl")); }
void BM_ConvertSteelwork(benchmark::State& state) { Convert(state, CorpusPlot("ezdxf_GB01_Stahlbau.plt")); }

#define NYPLOT_SIZES Args({1181, 835})->Args({4000, 2828})->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_ConvertMillionSegments)->NYPLOT_SIZES;
BENCHMARK(BM_ConvertMillionSegmentsHairlines)->NYPLOT_SIZES;
BENCHMARK(BM_ConvertComposition)->NYPLOT_SIZES;
BENCHMARK(BM_ConvertSteelwork)->NYPLOT_SIZES;

}  // namespace
}  // namespace nyplot

int main(int argc, char** argv) {
  // As nyconvert: no display, and the library beside the program.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
