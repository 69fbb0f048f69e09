// Long stretches of plain line records drawn through a canvas's direct
// lines: the records are split into slices that the canvas's workers map
// to device pixels (in fixed-point arithmetic where it decides the same)
// and gather into polylines, and the slices go to the canvas whole. The
// picture is the one the record-by-record walk paints: the same pens
// selected in the same order, the same polylines, each slice drawn after
// the one before.
#ifndef NYPLOT_VIEW_BULK_LINES_H
#define NYPLOT_VIEW_BULK_LINES_H

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "nyplot/object_file.h"
#include "platform/thin_lines.h"
#include "view/canvas_state.h"
#include "view/device_mapping.h"

namespace nyplot {

// The records a pass draws.
struct TRecordFilter {
  std::optional<uint8_t> Only;  // the one transparency drawn, if passes split them
  const std::bitset<256>* HiddenPens = nullptr;
  bool Drawable(const RecordPrefix& prefix) const {
    return (!Only || prefix.transparency == *Only) && !(HiddenPens && HiddenPens->test(colour_pen(prefix)));
  }
};

// The pen bytes of the line record whose pen state was selected last: a
// record with the same bytes draws with the canvas pen as it is.
struct TSelectedPen {
  bool Valid = false;
  RecordPrefix Prefix{};
  bool Same(const RecordPrefix& prefix) const {
    return Valid && prefix.pen == Prefix.pen && prefix.lineType == Prefix.lineType && prefix.width == Prefix.width &&
           prefix.style == Prefix.style;
  }
};

class TBulkLines {
 public:
  // Fewer plain records than this before the next polygon run are walked
  // one by one.
  static constexpr std::size_t kFewestRecords = 2048;

  TBulkLines(TCanvasState& state, const TDeviceMapper& mapper, TDirectLines& direct, TRecordFilter filter);

  // Where the walk goes on after Draw(), and up to where it takes the
  // records one by one before asking again.
  struct TReach {
    std::size_t Next;
    std::size_t OneByOneUntil;
  };
  // Plain line records from lines[begin] on, as far as this road takes
  // them: up to the next polygon run, or to a slice with a pen that the
  // canvas draws on its own, which the walk then takes one by one.
  TReach Draw(std::span<const LineRecord> lines, std::size_t begin, TSelectedPen& selected);

 private:
  struct TChange {
    std::size_t Index;  // the first record of the pen bytes
    RecordPrefix Prefix;
    uint16_t Pen = 0;  // in pens_
  };
  struct TSlice {
    std::size_t Begin = 0, End = 0;  // records; End at a polygon record when Polygon
    bool Polygon = false;
    std::vector<TChange> Changes;
    TLineSlice Lines;
    // Its first line's start and pen, to tell whether it goes on from the
    // slice before, and the line it leaves open.
    bool Drew = false;
    TPoint FirstStart{}, LastEnd{};
    uint16_t FirstPen = 0, LastPen = 0;
  };
  struct TPenEntry {
    TPen Pen;
    TLinePen Line;
    uint16_t Dot;   // the pen a dot in this pen is drawn with
    bool Unjoined;  // its lines are not joined: each starts a polyline
  };

  // Finds where the records of the slice change pen bytes, and the
  // polygon record it stops at.
  void Scan(std::span<const LineRecord> lines, TSlice& slice) const;
  void Map(std::span<const LineRecord> lines, TSlice& slice) const;
  // The entry of a pen the picture takes, or nothing.
  std::optional<uint16_t> Resolve(const TPen& pen);
  std::optional<uint16_t> Find(const TPen& pen) const;
  // Hands the slices [0, count) over to the canvas.
  void HandOver(std::size_t count);

  TCanvasState& state_;
  const TDeviceMapper& mapper_;
  TDirectLines& direct_;
  TRecordFilter filter_;
  std::optional<TFixedPointMapping> fixed_;
  std::vector<TPenEntry> pens_;  // read by the workers while they map
  std::vector<TSlice> slices_;
};

}  // namespace nyplot

#endif
