// Finding where the plotter data begins behind a PCL or PJL wrapper, and
// whether the file holds plotter data at all.
#ifndef NYPLOT_SCAN_WINDOW_H
#define NYPLOT_SCAN_WINDOW_H

#include <cstdint>
#include <optional>

#include "plot_stream.h"
#include "polyline_bytes.h"

namespace nyplot {

constexpr int kScanWindowSize = 5000;

// Looks at the first kScanWindowSize bytes from the stream's position and
// returns the offset at which reading is to start, or nothing when the
// window holds no plausible plotter data. `scratch` holds at least
// kScanWindowSize + 1 bytes.
std::optional<int64_t> find_plot_start(PlotStream& in, char* scratch);

// Whether the window that find_plot_start left in `scratch` holds a pair of
// bytes that only re-encoding as UTF-8 makes of 8-bit Polyline Encoded
// data (see polyline_encoded.cpp).
bool holds_utf8_reencoded_bytes(const char* scratch);

}  // namespace nyplot

#endif
