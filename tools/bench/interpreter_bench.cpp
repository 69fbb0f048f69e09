// Throughput of the interpreter on generated plots: plain PA/PD text and
// 8-bit Polyline Encoded data, each run from file to object file, on one
// thread and in pieces on every core.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "interpretation_pieces.h"
#include "interpreter.h"
#include "million_segment_plot.h"
#include "run.h"

namespace {

std::string write_temp(const std::string& contents) {
  char name[] = "/tmp/nyplot-bench-XXXXXX";
  const int fd = ::mkstemp(name);
  ::close(fd);
  std::ofstream(name, std::ios::binary) << contents;
  return name;
}

// About `size` bytes of pen moves as a CAD program writes them.
std::string text_plot(std::size_t size) {
  std::mt19937 random(7);
  std::string plot = "IN;SP1;";
  while (plot.size() < size) {
    plot += "PU" + std::to_string(random() % 40000) + "," + std::to_string(random() % 30000) + ";PD";
    for (int i = 0; i < 8; ++i) {
      if (i) plot += ',';
      plot += std::to_string(random() % 40000) + "," + std::to_string(random() % 30000);
    }
    plot += ";\n";
  }
  return plot;
}

// One encoded number of two base-64 digits.
void encode(std::string& out, int value) {
  const int n = value < 0 ? -2 * value + 1 : 2 * value;
  out += static_cast<char>(63 + n % 64);
  out += static_cast<char>(191 + n / 64);
}

std::string encoded_plot(std::size_t size) {
  std::mt19937 random(11);
  std::string plot = "IN;SP1;PD0,0;";
  while (plot.size() < size) {
    plot += "PE<";
    for (int i = 0; i < 200; ++i) {
      encode(plot, static_cast<int>(random() % 1000) - 500);
      encode(plot, static_cast<int>(random() % 1000) - 500);
    }
    plot += ";\n";
  }
  return plot;
}

// Hatched polygons with a hole each, and lines in a dash pattern of their
// own: what the interpreter draws itself instead of the viewer.
std::string fills_and_patterns_plot(std::size_t size) {
  std::mt19937 random(5);
  std::string plot = "IN;SP1;FT3,40,30;UL5,6,1,1,1;";
  while (plot.size() < size) {
    const int x = static_cast<int>(random() % 36000), y = static_cast<int>(random() % 26000);
    const auto at = [&](int dx, int dy) { return std::to_string(x + dx) + "," + std::to_string(y + dy); };
    plot += "PU" + at(0, 0) + ";PM0;PD" + at(4000, 0) + "," + at(4000, 3000) + "," + at(0, 3000) + "," + at(0, 0) +
            ";PM1;PU" + at(1000, 1000) + ";PD" + at(1000, 2000) + "," + at(3000, 2000) + "," + at(3000, 1000) + "," +
            at(1000, 1000) + ";PM2;FP;LT5,2,1;EP;LT;\n";
  }
  return plot;
}

// Plots of under a megabyte that ask for far more than they hold: a wild
// polygon of 50 000 vertices hatched, a dash pattern of a thousandth of a
// per cent on 3500 lines, arcs of huge radius. Each run stays within the
// budget of lines a run may draw of its own.
std::string hatched_wild_polygon() {
  std::mt19937 random(29);
  std::string plot = "IN;SP1;FT3,1;PU0,0;PM0;PD";
  for (int i = 0; i < 50000; ++i)
    plot += (i ? "," : "") + std::to_string(random() % 10001) + "," + std::to_string(random() % 7001);
  return plot + ";PM2;FP;\n";
}

std::string finest_dashes() {
  std::mt19937 random(30);
  std::string plot = "IN;SP1;LT1,0.001;";
  for (int i = 0; i < 3500; ++i)
    plot += "PU" + std::to_string(random() % 10001) + "," + std::to_string(random() % 7001) + ";PD" +
            std::to_string(random() % 10001) + "," + std::to_string(random() % 7001) + ";";
  return plot + "\n";
}

std::string arcs_of_huge_radius() {
  std::string plot = "IN;SP1;PD;";
  while (plot.size() < 1'000'000) plot += "AA100000,0,0;";
  return plot + "\n";
}

// Whole runs of the plot file at path, file to object file.
void run_path(benchmark::State& state, const std::string& path, const nyplot::RunLimits& limits = {}) {
  const auto size = static_cast<int64_t>(std::filesystem::file_size(path));
  for (auto _ : state) {
    char name[nyplot::kNameBufferSize] = {};
    std::strncpy(name, path.c_str(), sizeof name - 1);
    int32_t word = 0;
    nyplot::run_plot(name, &word, nyplot::RunOutput::Objects, limits);
    if (name[0] == '\0') state.SkipWithError("the run failed");
    std::remove(name);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}

// One thread (pieces 0) or pieces on every core (1).
nyplot::RunLimits with_pieces(int64_t pieces) {
  nyplot::RunLimits limits;
  limits.inPieces = pieces != 0;
  return limits;
}

void run_file(benchmark::State& state, const std::string& plot) {
  const std::string path = write_temp(plot);
  run_path(state, path);
  std::remove(path.c_str());
}

// The interpretation alone, without opening, writing or removing files.
void interpret_only(benchmark::State& state, const std::string& plot) {
  const std::string path = write_temp(plot);
  nyplot::PlotStream in;
  for (auto _ : state) {
    nyplot::MemoryPool pool;
    auto interpreter = std::make_unique<nyplot::InterpreterState>();
    interpreter->start(pool);
    in.open(path);
    nyplot::Interpreter run{in, pool, *interpreter, 0};
    benchmark::DoNotOptimize(nyplot::interpret(run));
    benchmark::DoNotOptimize(interpreter->lines.count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(plot.size()));
  std::remove(path.c_str());
}

// A plot of 20 million segments (ten pairs to a PD), written to its file in
// pieces so that the benchmark's own memory stays small: the peak resident
// size then is the run's.
std::string twenty_million_segments() {
  char name[] = "/tmp/nyplot-bench-XXXXXX";
  const int fd = ::mkstemp(name);
  ::close(fd);
  std::ofstream out(name, std::ios::binary);
  out << "IN;SP1;PU0,0;";
  std::mt19937 random(3);
  std::string piece;
  for (int command = 0; command < 2'000'000; ++command) {
    piece += "PD";
    for (int i = 0; i < 10; ++i) {
      if (i) piece += ',';
      piece += std::to_string(random() % 40000) + "," + std::to_string(random() % 30000);
    }
    piece += ";\n";
    if (piece.size() > (1 << 20)) {
      out << piece;
      piece.clear();
    }
  }
  out << piece;
  return name;
}

long peak_resident_kib() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_TwentyMillionSegments(benchmark::State& state) {
  const std::string path = twenty_million_segments();
  const auto size = static_cast<int64_t>(std::ifstream(path, std::ios::binary | std::ios::ate).tellg());
  for (auto _ : state) {
    char name[nyplot::kNameBufferSize] = {};
    std::strncpy(name, path.c_str(), sizeof name - 1);
    int32_t word = 0;
    nyplot::run_plot(name, &word, nyplot::RunOutput::Objects);
    if (name[0] == '\0') state.SkipWithError(name + 1);
    std::remove(name);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
  state.counters["peak_MiB"] = static_cast<double>(peak_resident_kib()) / 1024;
  std::remove(path.c_str());
}

// The plot compare.sh times the converters on, file to object file.
void BM_MillionSegmentPlot(benchmark::State& state) { run_path(state, nyplot::bench::MillionSegmentPlot()); }

// The walk of compare.sh's plot at other lengths, in plain text or in
// Polyline Encoded, each file written once and removed at the end.
enum PlotKind { kText = 0, kEncoded = 1 };

const std::string& walk_plot(PlotKind kind, long long segments) {
  struct Plots {
    std::map<std::pair<int, long long>, std::string> paths;
    ~Plots() {
      for (const auto& entry : paths) std::remove(entry.second.c_str());
    }
  };
  static Plots plots;
  std::string& path = plots.paths[{kind, segments}];
  if (path.empty()) {
    path = write_temp("");
    if (kind == kText)
      nyplot::bench::WriteSegmentPlot(path, segments / 10);
    else
      nyplot::bench::WriteEncodedSegmentPlot(path, segments / 10);
  }
  return path;
}

// Whole runs on the walk: range(0) the plot kind, range(1) its segments,
// range(2) 1 for pieces on every core, 0 for one thread.
void BM_Walk(benchmark::State& state) {
  run_path(state, walk_plot(static_cast<PlotKind>(state.range(0)), state.range(1)), with_pieces(state.range(2)));
  state.counters["threads"] = state.range(2) != 0 ? nyplot::machine_workers() : 1;
}

// The relative Polyline Encoded plot, which pieces cannot take apart: with
// pieces allowed it must cost what one thread costs.
void BM_RelativeEncoded(benchmark::State& state) {
  const std::string path = write_temp(encoded_plot(static_cast<std::size_t>(state.range(0))));
  run_path(state, path, with_pieces(state.range(1)));
  std::remove(path.c_str());
}

void BM_TextPlot(benchmark::State& state) { run_file(state, text_plot(5 << 20)); }
void BM_EncodedPlot(benchmark::State& state) { run_file(state, encoded_plot(2 << 20)); }
void BM_TextPlotInterpretation(benchmark::State& state) { interpret_only(state, text_plot(5 << 20)); }
void BM_EncodedPlotInterpretation(benchmark::State& state) { interpret_only(state, encoded_plot(2 << 20)); }
void BM_FillsAndPatterns(benchmark::State& state) { run_file(state, fills_and_patterns_plot(256 << 10)); }
void BM_BudgetedHatching(benchmark::State& state) { run_file(state, hatched_wild_polygon()); }
void BM_BudgetedDashes(benchmark::State& state) { run_file(state, finest_dashes()); }
void BM_BudgetedArcs(benchmark::State& state) { run_file(state, arcs_of_huge_radius()); }

BENCHMARK(BM_MillionSegmentPlot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPlot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodedPlot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPlotInterpretation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodedPlotInterpretation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillsAndPatterns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BudgetedHatching)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BudgetedDashes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BudgetedArcs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Walk)
    ->ArgNames({"encoded", "segments", "pieces"})
    ->ArgsProduct({{kText, kEncoded}, {100'000, 200'000, 1'000'000, 10'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RelativeEncoded)
    ->ArgNames({"bytes", "pieces"})
    ->ArgsProduct({{2 << 20, 20 << 20}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Last, so that its peak memory is its own and no earlier benchmark's.
BENCHMARK(BM_TwentyMillionSegments)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
