// The plot document: the object file of one plot in memory, as the
// interpreter wrote it or as it was saved. Everything that draws, prints,
// measures or exports a plot reads it from here. Its records are read in
// place from the bytes it holds (a buffer, or a file mapped into memory),
// which copies of the document share.
#ifndef NYPLOT_VIEW_PLOT_DOCUMENT_H
#define NYPLOT_VIEW_PLOT_DOCUMENT_H

#include <bitset>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "nyplot/object_file_io.h"
#include "view/pen_table.h"

namespace nyplot {

class TPlotDocument {
 public:
  // An empty drawing: no extents, no records.
  TPlotDocument();
  // A copy of the object file's bytes, read as far as they go: a group
  // whose records the bytes do not hold ends at the last whole one.
  static TPlotDocument FromBytes(std::string_view bytes);
  // The object file in `bytes`, which `owner` keeps and the document keeps
  // alive; label texts are made to end inside their records.
  static TPlotDocument Adopt(std::shared_ptr<void> owner, std::span<std::byte> bytes);
  // The same over bytes that cannot be written (a mapped file); nothing when
  // a label text would have to be cut to end inside its record, which only
  // a copy can do.
  static std::optional<TPlotDocument> OverReadOnly(std::shared_ptr<const void> owner, std::span<const std::byte> bytes);

  const ObjectHeader& Header() const { return view_.header; }
  std::span<const RectRecord> Rects() const { return view_.rects; }
  std::span<const WedgeRecord> Wedges() const { return view_.wedges; }
  std::span<const CircleRecord> Circles() const { return view_.circles; }
  std::span<const LineRecord> Lines() const { return view_.lines; }
  std::span<const LabelRecord> Labels() const { return view_.labels; }
  // A copy of the records, for the dumper.
  ObjectFile Objects() const;
  // The object file again, as it was read: the header and the whole
  // records (a file shorter than a header is an empty drawing's header).
  std::string_view Bytes() const;

  // Some record asked for transparency (TR), so drawing in two passes
  // by transparency can make a difference.
  bool UsesTransparency() const { return view_.header.transparencyFlag > 0; }
  // The colours (PC) and widths (PW) the plot gave its pens, over `pens`;
  // false, and pens 1 to 255 as they were, when the plot gave no colours.
  // Entry 0 becomes pen 0's colour for the records drawn with it.
  bool ApplyPlotPens(TPenTable& pens) const;

  // The same plot without the records of these pens, its counts to match.
  TPlotDocument WithoutPens(const std::bitset<256>& pens) const;

 private:
  TPlotDocument(std::shared_ptr<const void> owner, std::span<const std::byte> bytes);

  std::shared_ptr<const void> owner_;
  std::span<const std::byte> bytes_;
  ObjectFileView view_;
};

}  // namespace nyplot

#endif
