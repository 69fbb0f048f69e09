#include "view/bulk_lines.h"

#include <algorithm>
#include <utility>

namespace nyplot {
namespace {

// The first slices of a stretch are small, so that a stretch that ends
// soon after kFewestRecords costs little; they grow to this.
constexpr std::size_t kFirstSliceRecords = 4096;
constexpr std::size_t kLargestSliceRecords = 16384;
constexpr std::size_t kMostSlicesPerThread = 4;

}  // namespace

TBulkLines::TBulkLines(TCanvasState& state, const TDeviceMapper& mapper, TDirectLines& direct, TRecordFilter filter)
    : state_(state),
      mapper_(mapper),
      direct_(direct),
      filter_(filter),
      fixed_(TFixedPointMapping::For(mapper.Transform(), mapper.Page())) {}

std::optional<uint16_t> TBulkLines::Find(const TPen& pen) const {
  for (std::size_t i = pens_.size(); i-- > 0;)
    if (pens_[i].Pen == pen) return static_cast<uint16_t>(i);
  return std::nullopt;
}

std::optional<uint16_t> TBulkLines::Resolve(const TPen& pen) {
  if (const std::optional<uint16_t> found = Find(pen)) return found;
  // A dot is a line one unit long, which the pen tip makes round unless
  // its ends are square (the renderer's DrawSegment).
  TPen dot = pen;
  if (dot.Shape && dot.Shape->End != TLineEnd::leSquare) dot.Shape->End = TLineEnd::leRound;
  const std::optional<TLinePen> line = direct_.LinePen(pen), dotLine = direct_.LinePen(dot);
  constexpr std::size_t kMostPens = 65535;
  if (!line || !dotLine || pens_.size() + 2 > kMostPens) return std::nullopt;
  const auto unjoined = [](const TPen& p) { return p.Shape && p.Shape->Join == TLineJoin::ljNone; };
  const auto id = static_cast<uint16_t>(pens_.size());
  pens_.push_back({pen, *line, id, unjoined(pen)});
  if (!(dot == pen)) {
    const std::optional<uint16_t> dotId = Find(dot);
    if (dotId) {
      pens_[id].Dot = *dotId;
    } else {
      pens_[id].Dot = static_cast<uint16_t>(pens_.size());
      pens_.push_back({dot, *dotLine, pens_[id].Dot, unjoined(dot)});
    }
  }
  return id;
}

void TBulkLines::Scan(std::span<const LineRecord> lines, TSlice& slice) const {
  slice.Changes.clear();
  slice.Polygon = false;
  for (std::size_t i = slice.Begin; i < slice.End; ++i) {
    const RecordPrefix& prefix = lines[i].prefix;
    if (prefix.lineType >= kPolygonMarkerMin) {
      slice.End = i;
      slice.Polygon = true;
      return;
    }
    if (!filter_.Drawable(prefix)) continue;
    if (slice.Changes.empty() || !TSelectedPen{true, slice.Changes.back().Prefix}.Same(prefix))
      slice.Changes.push_back({i, prefix});
  }
}

void TBulkLines::Map(std::span<const LineRecord> lines, TSlice& slice) const {
  TLineSlice& out = slice.Lines;
  out.Clear();
  out.Reserve(slice.End - slice.Begin);
  slice.Drew = false;
  bool open = false;
  TPoint end{};
  uint16_t openPen = 0;
  // Emitted as MoveTo(p1), LineTo(p2) would go: on from the open polyline
  // when it ends at p1 in the same pen, otherwise a new one.
  const auto emit = [&](TPoint p1, TPoint p2, uint16_t pen) {
    if (open && pen == openPen && p1 == end && !pens_[pen].Unjoined) {
      out.Add(p2.X, p2.Y);
    } else {
      out.Start(p1.X, p1.Y, pens_[pen].Line);
      out.Add(p2.X, p2.Y);
      if (!slice.Drew) {
        slice.Drew = true;
        slice.FirstStart = p1;
        slice.FirstPen = pen;
      }
    }
    open = true;
    end = p2;
    openPen = pen;
  };
  // A polyline's records start where the one before ended: that point is
  // mapped once.
  bool reusable = false;
  int32_t lastX = 0, lastY = 0;
  TPoint lastDevice{};
  std::size_t change = 0;
  uint16_t pen = 0;
  for (std::size_t i = slice.Begin; i < slice.End; ++i) {
    const LineRecord& record = lines[i];
    if (!filter_.Drawable(record.prefix)) continue;
    while (change < slice.Changes.size() && slice.Changes[change].Index <= i) pen = slice.Changes[change++].Pen;
    if (record.x1 == record.x2 && record.y1 == record.y2) {
      TPoint p;
      if (mapper_.MapDot(record.x1, record.y1, p)) emit(p, {SaturatedAdd(p.X, 1), p.Y}, pens_[pen].Dot);
      continue;
    }
    TPoint p1, p2;
    bool fast = false;
    if (fixed_) {
      const bool known = reusable && record.x1 == lastX && record.y1 == lastY;
      if (known) p1 = lastDevice;
      fast = (known || fixed_->Map(record.x1, record.y1, p1)) && fixed_->Map(record.x2, record.y2, p2);
      reusable = fast;
      if (fast) lastX = record.x2, lastY = record.y2, lastDevice = p2;
    }
    if (fast ? p1 == p2 : !mapper_.MapLine(record.x1, record.y1, record.x2, record.y2, p1, p2)) continue;
    emit(p1, p2, pen);
  }
  slice.LastEnd = end;
  slice.LastPen = openPen;
}

void TBulkLines::HandOver(std::size_t count) {
  // The line the canvas left open, which the first slice may go on from.
  bool open = false;
  TPoint end{};
  uint16_t openPen = 0;
  if (const std::optional<TDirectLines::TOpenLine> line = direct_.OpenLine()) {
    if (const std::optional<uint16_t> pen = Find(line->Pen)) {
      open = true;
      end = line->End;
      openPen = *pen;
    }
  }
  std::vector<TLineSlice> ready;
  bool goesOn = false;
  for (std::size_t k = 0; k < count; ++k) {
    TSlice& slice = slices_[k];
    if (!slice.Drew) continue;
    if (open && slice.FirstPen == openPen && slice.FirstStart == end && !pens_[openPen].Unjoined) {
      if (ready.empty()) {
        goesOn = true;
      } else {
        ready.back().GoesOn();
        slice.Lines.GoesOnFromBefore();
      }
    }
    ready.push_back(std::move(slice.Lines));
    open = true;
    end = slice.LastEnd;
    openPen = slice.LastPen;
  }
  if (!ready.empty()) direct_.DrawSlices(std::move(ready), goesOn, {end, pens_[openPen].Pen});
}

TBulkLines::TReach TBulkLines::Draw(std::span<const LineRecord> lines, std::size_t begin, TSelectedPen& selected) {
  const std::size_t count = lines.size();
  // A polygon run soon after: too few records to share out.
  const std::size_t look = std::min(count, begin + kFewestRecords);
  for (std::size_t i = begin; i < look; ++i)
    if (lines[i].prefix.lineType >= kPolygonMarkerMin) return {begin, i};
  if (look - begin < kFewestRecords) return {begin, count};

  TThreadPool& workers = direct_.Workers();
  const std::size_t threads = workers.Threads();
  std::size_t sliceRecords = kFirstSliceRecords, slicesPerThread = 1;
  std::size_t at = begin;
  while (at < count) {
    const std::size_t chunk = std::min(count - at, sliceRecords * slicesPerThread * threads);
    const std::size_t sliceCount = (chunk + sliceRecords - 1) / sliceRecords;
    if (slices_.size() < sliceCount) slices_.resize(sliceCount);
    for (std::size_t k = 0; k < sliceCount; ++k) {
      slices_[k].Begin = at + k * sliceRecords;
      slices_[k].End = std::min(at + chunk, slices_[k].Begin + sliceRecords);
    }
    workers.Run(sliceCount, [&](std::size_t k) { Scan(lines, slices_[k]); });

    // The pens, selected in the order of the records as the walk selects
    // them, up to the first slice in a pen the canvas draws on its own.
    std::size_t mapped = 0;
    std::optional<std::size_t> oneByOne;
    for (std::size_t k = 0; k < sliceCount && !oneByOne; ++k) {
      TSlice& slice = slices_[k];
      for (TChange& change : slice.Changes) {
        if (!selected.Same(change.Prefix)) {
          state_.SelectPenState(change.Prefix);
          selected = {true, change.Prefix};
        }
        const std::optional<uint16_t> pen = Resolve(state_.Canvas().Pen);
        if (!pen) {
          oneByOne = k;
          break;
        }
        change.Pen = *pen;
      }
      if (oneByOne) break;
      mapped = k + 1;
      if (slice.Polygon) break;
    }
    workers.Run(mapped, [&](std::size_t k) { Map(lines, slices_[k]); });
    HandOver(mapped);

    if (oneByOne) return {slices_[*oneByOne].Begin, slices_[*oneByOne].End};
    if (mapped > 0 && slices_[mapped - 1].Polygon) return {slices_[mapped - 1].End, slices_[mapped - 1].End};
    at += chunk;
    sliceRecords = std::min(kLargestSliceRecords, sliceRecords * 2);
    slicesPerThread = std::min(kMostSlicesPerThread, slicesPerThread * 2);
  }
  return {count, count};
}

}  // namespace nyplot
