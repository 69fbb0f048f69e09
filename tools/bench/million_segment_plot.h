// The plot of a million segments that tools/bench/compare.sh generates,
// byte for byte: 100 000 pen-up moves, each followed by a pen-down of ten
// pairs, a random walk of short strokes over a 25 x 17.5 cm plot that turns
// back at the edges.
#ifndef NYPLOT_TOOLS_BENCH_MILLION_SEGMENT_PLOT_H
#define NYPLOT_TOOLS_BENCH_MILLION_SEGMENT_PLOT_H

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace nyplot::bench {

// The walk: `strokes` strokes, each a start point and ten points on from
// it, handed over as x0, y0, x1, y1 ... x10, y10.
template <class OnStroke>
inline void WalkStrokes(long long strokes, OnStroke onStroke) {
  long long seed = 12345;
  const auto next = [&seed] { return seed = seed * 16807 % 2147483647; };
  const auto step = [&](long long v, long long limit) {
    v += next() % 401 - 200;
    if (v < 0) v = -v;
    if (v > limit) v = 2 * limit - v;
    return v;
  };
  long long points[22];
  for (long long i = 0; i < strokes; ++i) {
    points[0] = next() % 10000;
    points[1] = next() % 7000;
    for (int j = 1; j <= 10; ++j) {
      points[2 * j] = step(points[2 * j - 2], 9999);
      points[2 * j + 1] = step(points[2 * j - 1], 6999);
    }
    onStroke(points);
  }
}

// The walk for `strokes` pen-up moves, ten segments each: the plot of
// WriteMillionSegmentPlot for 100 000 strokes, its start for fewer, and the
// same walk on for more.
inline void WriteSegmentPlot(const std::filesystem::path& path, long long strokes) {
  std::ofstream out(path, std::ios::binary);
  out << "IN;SP1;PA;";
  WalkStrokes(strokes, [&](const long long* p) {
    out << "PU" << p[0] << ',' << p[1] << ";PD";
    for (int j = 1; j <= 10; ++j) out << (j > 1 ? "," : "") << p[2 * j] << ',' << p[2 * j + 1];
    out << ";\n";
  });
  out << "PU;SP0;\n";
}

inline void WriteMillionSegmentPlot(const std::filesystem::path& path) { WriteSegmentPlot(path, 100000); }

// The same walk in 8-bit Polyline Encoded, as CAD drivers write it: each
// stroke one PE command that lifts the pen to an absolute point ("<=") and
// draws ten segments relative to it.
inline void WriteEncodedSegmentPlot(const std::filesystem::path& path, long long strokes) {
  std::string line;
  // Base 64, least significant digit first, 2|n| + sign; the last digit
  // from 191 up.
  const auto encode = [&line](long long value) {
    unsigned long long n = value < 0 ? 2 * static_cast<unsigned long long>(-value) + 1 : 2 * static_cast<unsigned long long>(value);
    for (; n >= 64; n /= 64) line += static_cast<char>(63 + n % 64);
    line += static_cast<char>(191 + n);
  };
  std::ofstream out(path, std::ios::binary);
  out << "IN;SP1;";
  WalkStrokes(strokes, [&](const long long* p) {
    line = "PE<=";
    encode(p[0]);
    encode(p[1]);
    for (int j = 1; j <= 10; ++j) {
      encode(p[2 * j] - p[2 * j - 2]);
      encode(p[2 * j + 1] - p[2 * j - 1]);
    }
    out << line << ";\n";
  });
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
