#include "view/print_page_pieces.h"

#include <algorithm>
#include <cmath>

namespace nyplot {
namespace {

// The longest piece that 16 bits reach on both sides of its middle, a
// multiple of four so that every origin is even: a device coordinate is
// rounded halves to even, and a point on a seam then rounds alike on both
// pieces.
constexpr double kLongestPiece = 65532;
// A page of some metres is already more than any printer takes; one that
// claims more is drawn in as many pieces as this, however long they are.
constexpr int32_t kMostPieces = 64;
// Far beyond any page: the open side of a piece at the page's edge.
constexpr int32_t kOpen = 1 << 30;

}  // namespace

TPieceSpan PieceSpan(double extent, double reach) {
  TPieceSpan span;
  span.Extent = extent;
  if (!(extent > reach)) return span;
  span.Moved = true;
  span.Count = static_cast<int32_t>(std::min<double>(std::ceil(extent / kLongestPiece), kMostPieces));
  span.Step = static_cast<int32_t>(std::min<double>(4 * std::ceil(extent / (4.0 * span.Count)), kOpen / kMostPieces));
  return span;
}

int32_t TPieceSpan::Origin(int32_t index) const { return Moved ? index * Step + Step / 2 : 0; }

double TPieceSpan::Begin(int32_t index) const { return Moved ? static_cast<double>(index) * Step : 0; }

double TPieceSpan::End(int32_t index) const {
  return Moved && index + 1 < Count ? (static_cast<double>(index) + 1) * Step : Extent;
}

TPagePieces PagePieces(double width, double depth) {
  constexpr double kReachRight = 32767;
  constexpr double kReachDown = 32768;
  return {PieceSpan(width, kReachRight), PieceSpan(depth, kReachDown)};
}

TPoint TPagePieces::Origin(int32_t index) const {
  return {Across.Origin(index % Across.Count), Down.Origin(index / Across.Count)};
}

TRect TPagePieces::Clip(int32_t index) const {
  if (Count() == 1) return {};
  const int32_t column = index % Across.Count;
  const int32_t row = index / Across.Count;
  auto side = [](const TPieceSpan& span, int32_t at, bool begin) {
    if (begin) return at == 0 ? -kOpen : static_cast<int32_t>(span.Begin(at));
    return at + 1 == span.Count ? kOpen : static_cast<int32_t>(span.End(at));
  };
  return {side(Across, column, true), side(Down, row, true), side(Across, column, false), side(Down, row, false)};
}

}  // namespace nyplot
