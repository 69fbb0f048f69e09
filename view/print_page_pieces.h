// How a printer page of true scale is held within the 16 bits of a device
// coordinate. A page up to 327 mm on a side is drawn as it always was,
// from its top left corner; a larger one around an origin in its middle,
// which reaches 655 mm; a larger one still in pieces of up to 655 mm, each
// around its own middle and cut to its own part of the page.
#ifndef NYPLOT_VIEW_PRINT_PAGE_PIECES_H
#define NYPLOT_VIEW_PRINT_PAGE_PIECES_H

#include <cstdint>

#include "platform/geometry.h"

namespace nyplot {

// One axis of a page: where its pieces begin and how many there are, in
// 0.01 mm from the page's top or left edge.
struct TPieceSpan {
  int32_t Count = 1;
  int32_t Step = 0;    // every piece but the last is this long
  double Extent = 0;   // the page's length on this axis
  bool Moved = false;  // drawn around an origin other than the page's edge

  // From its edge, where piece `index` has its origin, begins and ends.
  int32_t Origin(int32_t index) const;
  double Begin(int32_t index) const;
  double End(int32_t index) const;
};

// Lays out one axis of `extent` device units, of which `reach` can be
// drawn from the page's edge (32767 to the right, 32768 downwards).
TPieceSpan PieceSpan(double extent, double reach);

// The pieces of one page, counted along the rows from the top left.
struct TPagePieces {
  TPieceSpan Across;
  TPieceSpan Down;

  int32_t Count() const { return Across.Count * Down.Count; }
  bool Moved() const { return Across.Moved || Down.Moved; }
  // The origin of a piece on the page, in 0.01 mm right and down.
  TPoint Origin(int32_t index) const;
  // What a piece is cut to on the page, in 0.01 mm right and down; open
  // (reaching far out) at the page's edges, where nothing is cut that a
  // page drawn whole would show. Empty when the page is one piece.
  TRect Clip(int32_t index) const;
};

TPagePieces PagePieces(double width, double depth);

}  // namespace nyplot

#endif
