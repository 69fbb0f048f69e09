// Encoding a 4000 x 2828 picture as PNG, as nyconvert does with every large
// conversion: a line drawing of a few colours (a palette file) and one with
// smoothed grey edges of more than 256 colours (an RGB file).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/png_file.h"

namespace nyplot {
namespace {

constexpr int32_t kWidth = 4000;
constexpr int32_t kHeight = 2828;

// White with 1 500 straight thin lines of up to 300 pixels in `inks`
// colours, like a plot; with `shades`, every line pixel gets a neighbour
// of a grey between ink and white, as smoothed text leaves them.
std::vector<uint32_t> Drawing(uint32_t inks, bool shades) {
  std::vector<uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight, 0xFFFFFFFFu);
  unsigned seed = 99;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  };
  for (int line = 0; line < 1'500; ++line) {
    const uint32_t ink = 0xFF000000u | (static_cast<uint32_t>(line) % inks) * 0x1F3D5Bu % 0xFFFFFFu;
    const int x0 = next(kWidth - 1), y0 = next(kHeight);
    const int x1 = std::clamp(x0 + next(601) - 300, 0, kWidth - 2), y1 = std::clamp(y0 + next(601) - 300, 0, kHeight - 1);
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    for (int i = 0; i < steps; ++i) {
      const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
      pixels[static_cast<std::size_t>(y) * kWidth + x] = ink;
      if (shades) pixels[static_cast<std::size_t>(y) * kWidth + x + 1] = 0xFF000000u | (next(256) * 0x010101u);
    }
  }
  return pixels;
}

void Encode(benchmark::State& state, const std::vector<uint32_t>& pixels) {
  const TPixelRows rows{reinterpret_cast<const uint8_t*>(pixels.data()), kWidth, kHeight, kWidth * 4};
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    EncodePng(rows, [&bytes](std::span<const uint8_t> piece) { bytes += piece.size(); });
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight * 4);
}

void BM_EncodePaletteDrawing(benchmark::State& state) { Encode(state, Drawing(4, false)); }
void BM_EncodeRgbDrawing(benchmark::State& state) { Encode(state, Drawing(4, true)); }

BENCHMARK(BM_EncodePaletteDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRgbDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nyplot

BENCHMARK_MAIN();
