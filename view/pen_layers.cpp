#include "view/pen_layers.h"

#include <array>

namespace nyplot {

std::vector<TPenUse> PensInUse(const TPlotDocument& document, const TPenTable& pens) {
  std::array<int64_t, 256> objects{};
  const auto count = [&objects](const auto& records) {
    for (const auto& record : records) ++objects[colour_pen(record.prefix)];
  };
  count(document.Rects());
  count(document.Wedges());
  count(document.Circles());
  count(document.Labels());
  // A polygon run is one object, counted at its first record; the record
  // of line type 0 that closes it is part of it.
  bool inPolygon = false;
  for (const LineRecord& line : document.Lines()) {
    const bool marker = line.prefix.lineType >= kPolygonMarkerMin;
    if (inPolygon) {
      inPolygon = marker;
      continue;
    }
    ++objects[colour_pen(line.prefix)];
    inPolygon = marker;
  }
  std::vector<TPenUse> used;
  for (std::size_t pen = 0; pen < objects.size(); ++pen)
    if (objects[pen] > 0) used.push_back({static_cast<int>(pen), pens.Colors[pen], pens.Widths[pen], objects[pen]});
  return used;
}

}  // namespace nyplot
