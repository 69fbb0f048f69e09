#include "view/plot_document.h"

#include <algorithm>
#include <utility>

#include "view/palettes.h"

namespace nyplot {

TPlotDocument TPlotDocument::FromBytes(std::string_view bytes) { return TPlotDocument(parse_object_file(bytes)); }

TPlotDocument::TPlotDocument(ObjectFile objects) : objects_(std::move(objects)) {
  // Label texts are used as C strings, whatever the file held.
  for (LabelRecord& label : objects_.labels) label.text[sizeof label.text - 1] = '\0';
}

bool TPlotDocument::ApplyPlotPens(TPenTable& pens) const {
  const ObjectHeader& header = objects_.header;
  if (header.penRed[0] == 0) return false;
  // Entry 0 of the green table is the highest pen that got a colour. A
  // plot that colours its pens expects the others in the colours an
  // HP-GL/2 device starts with, not in the viewer's: the pens above it
  // take those (below it the tables cannot tell a pen the plot left alone
  // from one it made black).
  const int coloured = std::min<int>(header.penGreen[0], kLastPen);
  ApplyHpgl2Palette(pens);
  for (int pen = kFirstPen; pen <= coloured; ++pen)
    pens.Colors[pen] = RGB(header.penRed[pen], header.penGreen[pen], header.penBlue[pen]);
  for (int pen = kFirstPen; pen <= kLastPen; ++pen) pens.Widths[pen] = header.penWidths[pen];
  return true;
}

TPlotDocument TPlotDocument::WithoutPens(const std::bitset<256>& pens) const {
  ObjectFile kept;
  kept.header = objects_.header;
  const auto keep = [&pens](const auto& from, auto& to) {
    for (const auto& record : from)
      if (!pens.test(record.prefix.pen)) to.push_back(record);
    return static_cast<int32_t>(to.size());
  };
  kept.header.rectCount = keep(objects_.rects, kept.rects);
  kept.header.wedgeCount = keep(objects_.wedges, kept.wedges);
  kept.header.circleCount = keep(objects_.circles, kept.circles);
  // The records of a polygon run share its pen, so a run goes whole.
  kept.header.lineCount = keep(objects_.lines, kept.lines);
  kept.header.labelCount = keep(objects_.labels, kept.labels);
  return TPlotDocument(std::move(kept));
}

}  // namespace nyplot
