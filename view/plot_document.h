// The plot document: the object file of one plot held in memory, as the
// interpreter wrote it or as it was saved. Everything that draws, prints,
// measures or exports a plot reads it from here.
#ifndef NYPLOT_VIEW_PLOT_DOCUMENT_H
#define NYPLOT_VIEW_PLOT_DOCUMENT_H

#include <bitset>
#include <span>
#include <string>
#include <string_view>

#include "nyplot/object_file_io.h"
#include "view/pen_table.h"

namespace nyplot {

class TPlotDocument {
 public:
  // An empty drawing: no extents, no records.
  TPlotDocument() = default;
  // The object file's bytes, read as far as they go: a group whose records
  // the bytes do not hold ends at the last whole one.
  static TPlotDocument FromBytes(std::string_view bytes);
  explicit TPlotDocument(ObjectFile objects);

  const ObjectHeader& Header() const { return objects_.header; }
  std::span<const RectRecord> Rects() const { return objects_.rects; }
  std::span<const WedgeRecord> Wedges() const { return objects_.wedges; }
  std::span<const CircleRecord> Circles() const { return objects_.circles; }
  std::span<const LineRecord> Lines() const { return objects_.lines; }
  std::span<const LabelRecord> Labels() const { return objects_.labels; }
  // The file as read, for the dumper.
  const ObjectFile& Objects() const { return objects_; }
  // The object file again, as it was read.
  std::string Bytes() const { return object_file_bytes(objects_); }

  // Some record asked for transparency (TR), so drawing in two passes
  // by transparency can make a difference.
  bool UsesTransparency() const { return objects_.header.transparencyFlag > 0; }
  // The colours (PC) and widths (PW) the plot gave its pens, over `pens`;
  // false, and `pens` as it was, when the plot gave no colours.
  bool ApplyPlotPens(TPenTable& pens) const;

  // The same plot without the records of these pens, its counts to match.
  TPlotDocument WithoutPens(const std::bitset<256>& pens) const;

 private:
  ObjectFile objects_;
};

}  // namespace nyplot

#endif
