// Whole conversions in one process, as nyconvert makes them once started:
// the plot interpreted, its object file read, drawn into the picture and
// the picture written as a PNG file. The plots are those that
// tools/bench/compare.sh times against another converter: the generated one
// of a million segments, and two real ones from the sample corpus when it
// is there.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "convert_options.h"
#include "plot_converter.h"

namespace nyplot {
namespace {

namespace fs = std::filesystem;

// 100 000 pen-up moves, each followed by a pen-down of ten pairs: a random
// walk of short strokes over a 25 x 17.5 cm plot, byte for byte the plot
// compare.sh generates.
std::string MillionSegmentPlot(const fs::path& path) {
  long long seed = 12345;
  const auto next = [&seed] { return seed = seed * 16807 % 2147483647; };
  const auto step = [&](long long v, long long limit) {
    v += next() % 401 - 200;
    if (v < 0) v = -v;
    if (v > limit) v = 2 * limit - v;
    return v;
  };
  std::ofstream out(path, std::ios::binary);
  out << "IN;SP1;PA;";
  for (int i = 0; i < 100000; ++i) {
    long long x = next() % 10000;
    long long y = next() % 7000;
    out << "PU" << x << ',' << y << ";PD";
    for (int j = 0; j < 10; ++j) {
      x = step(x, 9999);
      y = step(y, 6999);
      out << (j ? "," : "") << x << ',' << y;
    }
    out << ";\n";
  }
  out << "PU;SP0;\n";
  return path.string();
}

void Convert(benchmark::State& state, const std::string& plot) {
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
  for (auto _ : state) ConvertPlot(options, {});
  fs::remove(options.Output);
}

// Written when first asked for, removed when the program ends.
struct TGeneratedPlot {
  std::string Path;
  ~TGeneratedPlot() { std::remove(Path.c_str()); }
};

const std::string& GeneratedPlot() {
  static const TGeneratedPlot plot{MillionSegmentPlot(fs::temp_directory_path() / "nyplot-convert-bench-million.hpgl")};
  return plot.Path;
}

std::string CorpusPlot(const char* name) { return std::string(NYPLOT_CORPUS_DIR) + "/" + name; }

void BM_ConvertMillionSegments(benchmark::State& state) { Convert(state, GeneratedPlot()); }
void BM_ConvertComposition(benchmark::State& state) { Convert(state, CorpusPlot("sv_composition100.hpgl")); }
void BM_ConvertSteelwork(benchmark::State& state) { Convert(state, CorpusPlot("ezdxf_GB01_Stahlbau.plt")); }

#define NYPLOT_SIZES Args({1181, 835})->Args({4000, 2828})->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_ConvertMillionSegments)->NYPLOT_SIZES;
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
