// The plot of a million segments that tools/bench/compare.sh generates,
// byte for byte: 100 000 pen-up moves, each followed by a pen-down of ten
// pairs, a random walk of short strokes over a 25 x 17.5 cm plot that turns
// back at the edges. With more polylines, the same walk goes on: ten
// times as many make compare.sh's plot of ten million segments.
#ifndef NYPLOT_TOOLS_BENCH_MILLION_SEGMENT_PLOT_H
#define NYPLOT_TOOLS_BENCH_MILLION_SEGMENT_PLOT_H

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace nyplot::bench {

inline void WriteMillionSegmentPlot(const std::filesystem::path& path, int polylines = 100000) {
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
  for (int i = 0; i < polylines; ++i) {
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
}

// The plot in the temporary folder, written when first asked for and
// removed when the program ends.
inline const std::string& MillionSegmentPlot() {
  struct TPlotFile {
    std::string Path;
    TPlotFile()
        : Path((std::filesystem::temp_directory_path() / ("nyplot-bench-million-" + std::to_string(getpid()) + ".hpgl"))
                   .string()) {
      WriteMillionSegmentPlot(Path);
    }
    ~TPlotFile() { std::remove(Path.c_str()); }
  };
  static const TPlotFile plot;
  return plot.Path;
}

}  // namespace nyplot::bench

#endif
