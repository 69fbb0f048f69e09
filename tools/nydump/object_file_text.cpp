#include "object_file_text.h"

#include <cstring>
#include <sstream>

namespace nyplot {
namespace {

std::string prefix_text(const RecordPrefix& p) {
  std::ostringstream out;
  out << "pen=" << int{p.pen} << " lt=" << int{p.lineType} << " fill=" << int{p.fill} << " tr=" << int{p.transparency}
      << " w=" << int{p.width};
  return out.str();
}

std::string point(int32_t x, int32_t y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

void pen_tables(std::ostringstream& out, const ObjectHeader& h) {
  out << "pens used:";
  for (int n = 1; n < 256; ++n)
    if (h.pensUsed[n]) out << ' ' << n;
  out << " (highest " << int{h.pensUsed[0]} << ")\n";
  bool any = false;
  for (int n = 1; n < 256; ++n) {
    if (h.penWidths[n] == 25) continue;
    out << (any ? " " : "pen widths:") << ' ' << n << '=' << int{h.penWidths[n]};
    any = true;
  }
  if (any) out << '\n';
  if (h.penRed[0]) {
    out << "pen colours (highest " << int{h.penGreen[0]} << "):";
    for (int n = 1; n < 256; ++n)
      if (h.penRed[n] || h.penGreen[n] || h.penBlue[n])
        out << ' ' << n << "=" << int{h.penRed[n]} << '/' << int{h.penGreen[n]} << '/' << int{h.penBlue[n]};
    out << '\n';
  }
}

}  // namespace

std::string header_text(const ObjectHeader& h) {
  std::ostringstream out;
  out << "size " << h.widthMm << "x" << h.heightMm << " mm, " << h.widthIn << "x" << h.heightIn << " in\n";
  out << "extents x " << h.xMin << ".." << h.xMax << ", y " << h.yMin << ".." << h.yMax << "\n";
  out << "counts rects=" << h.rectCount << " wedges=" << h.wedgeCount << " circles=" << h.circleCount
      << " lines=" << h.lineCount << " labels=" << h.labelCount << " transparency=" << h.transparencyFlag << "\n";
  pen_tables(out, h);
  return out.str();
}

std::string records_text(const ObjectFile& file) {
  std::ostringstream out;
  for (const RectRecord& r : file.rects)
    out << "rect " << prefix_text(r.prefix) << ' ' << point(r.x1, r.y1) << '-' << point(r.x2, r.y2) << '\n';
  for (const WedgeRecord& w : file.wedges)
    out << "wedge " << prefix_text(w.prefix) << " at " << point(w.x, w.y) << " r=" << w.radius << " angles "
        << w.startAngle << ".." << w.endAngle << '\n';
  for (const CircleRecord& c : file.circles)
    out << "circle " << prefix_text(c.prefix) << " at " << point(c.x, c.y) << " r=" << c.radius << '\n';
  for (const LineRecord& l : file.lines)
    out << "line " << prefix_text(l.prefix) << ' ' << point(l.x1, l.y1) << '-' << point(l.x2, l.y2) << '\n';
  for (const LabelRecord& l : file.labels) {
    const std::string text(l.text, strnlen(l.text, sizeof l.text));
    out << "label " << prefix_text(l.prefix) << " at " << point(l.x, l.y) << " origin=" << l.origin
        << " dir=" << l.direction << " size=" << l.charWidth << "x" << l.charHeight << " \"" << text << "\"\n";
  }
  return out.str();
}

std::string object_file_text(const ObjectFile& file) {
  std::string text = header_text(file.header) + records_text(file);
  if (file.truncated) text += "(the file ends before the records its header counts)\n";
  if (file.trailingBytes) text += "(" + std::to_string(file.trailingBytes) + " bytes after the last record)\n";
  return text;
}

}  // namespace nyplot
