// A plot of long stretches of lines for the tests of the renderer's road
// that maps lines on several threads and hands them over in slices.
#ifndef NYPLOT_TESTS_SUPPORT_BULK_LINES_PLOT_H
#define NYPLOT_TESTS_SUPPORT_BULK_LINES_PLOT_H

#include <algorithm>
#include <cstdint>
#include <random>

#include "nyplot/object_file.h"
#include "object_file_builder.h"

namespace nyplot::testing {

// Polylines of short random steps, as a plot's drawing has them, in runs
// of one pen whose widths range from thin to wider than the picture takes
// straight; among them dots, jumps, dashed lines, lines to points far
// beyond any picture, and a filled polygon now and then. With `thinSolidPens` all pens are solid and
// of one thin width.
inline TObjectFileBuilder BulkLinesPlot(int records, unsigned seed, bool thinSolidPens = false) {
  TObjectFileBuilder plot;
  plot.Extents(0, 0, 40000, 30000);
  std::mt19937 random(seed);
  const auto below = [&random](int limit) { return static_cast<int32_t>(random() % static_cast<unsigned>(limit)); };
  const uint8_t widths[] = {13, 25, 25, 35, 50, 120};
  RecordPrefix prefix{1, 0, 0, 0, 25, {}};
  int32_t x = 20000, y = 15000;
  for (int i = 0; i < records; ++i) {
    if (below(1500) == 0) {
      prefix.pen = static_cast<uint8_t>(1 + below(7));
      prefix.width = thinSolidPens ? 25 : widths[below(6)];
      prefix.lineType = below(8) == 0 && !thinSolidPens ? 2 : 0;  // now and then dashed
      prefix.transparency = static_cast<uint8_t>(below(2));
    }
    if (below(40000) == 0) {
      // A filled, edged square.
      RecordPrefix marker = prefix;
      marker.lineType = kPolygonMarkerMin | kPolygonEdged | kPolygonFilled;
      marker.fill = 1;
      const int32_t corners[][2] = {{x, y}, {x + 900, y}, {x + 900, y + 900}, {x, y + 900}, {x, y}};
      for (int c = 0; c < 4; ++c) {
        RecordPrefix edge = c == 3 ? prefix : marker;
        if (c == 3) edge.lineType = 0;
        plot.lines.push_back({edge, corners[c][0], corners[c][1], corners[c + 1][0], corners[c + 1][1]});
      }
      continue;
    }
    int32_t x2 = x + below(121) - 60, y2 = y + below(121) - 60;
    const int kind = below(400);
    if (kind == 0) {
      x2 = x, y2 = y;  // a dot
    } else if (kind == 1) {
      x2 = below(2) ? 1 << 30 : -(1 << 30);  // far beyond the picture
    } else if (kind == 2) {
      x = below(40000), y = below(30000);  // a jump: a new polyline
      x2 = x + 7, y2 = y;
    }
    plot.lines.push_back({prefix, x, y, x2, y2});
    // Lines that went far out come back where they left.
    if (kind != 1) x = std::clamp(x2, 0, 40000), y = std::clamp(y2, 0, 30000);
  }
  return plot;
}

}  // namespace nyplot::testing

#endif
