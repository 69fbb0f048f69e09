// Lines one pixel wide, drawn straight into a 32-bit picture in memory: the
// lines of nearly every plot, and by far the most of its drawing time; and
// lines a few pixels wide, as a plot's thin pens are on a large picture. A
// large drawing's lines are collected and drawn in horizontal bands of the
// picture by worker threads, one for each processor, while the caller goes
// on collecting; each band takes the lines in the order they came, so that
// the picture is the one a single walk through them paints.
#ifndef NYPLOT_PLATFORM_THIN_LINES_H
#define NYPLOT_PLATFORM_THIN_LINES_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/thread_pool.h"

namespace nyplot {

// Rows of 32-bit pixels to draw into, `Stride` bytes from one row's start
// to the next.
struct TPixelTarget {
  uint8_t* Bits = nullptr;
  int32_t Width = 0;
  int32_t Height = 0;
  std::ptrdiff_t Stride = 0;
};

// The all-octant Bresenham line from a to b (pixel centres at whole
// numbers), without its end point, which the next line of a polyline
// starts on; a line cut short by the picture's edge keeps its last pixel.
// Only rows `top` to `bottom` (exclusive) of the picture are painted.
void DrawThinSegment(const TPixelTarget& target, int32_t top, int32_t bottom, double ax, double ay, double bx,
                     double by, uint32_t color);

// How a polyline a few pixels wide is drawn: `Width` pixels across (the
// rows or columns from the centre less half the width), its corners closed
// unless its lines are not joined, square or cut off at its ends, its dots
// squares. At such widths the shapes of a plot's ends and joins are a
// pixel or two apart: squares stand in for them.
struct TWideLine {
  uint8_t Width = 1;
  bool SquareEnds = false;
  bool Joined = true;
};
// The widest line drawn this way; wider ones go to the painter.
constexpr uint8_t kWidestBatchedLine = 4;

// The pens whose lines a canvas draws this way: solid ones a pixel wide,
// and solid pens a plot shaped that are a few pixels wide (its thin pens on
// a large picture). Wider ones, and wide pens without a shape (the width
// correction's, drawn as they always were), are a painter's.
bool DrawnIntoPixels(const TPen& pen);
// How the polylines of such a pen are walked.
TWideLine WideLineOf(const TPen& pen);

// A pen as the picture takes its lines: the colour (0xAARRGGBB) and the
// width and shape.
struct TLinePen {
  uint32_t Color = 0xFF000000;
  TWideLine Wide;
};

// Polylines in device pixels, collected by one thread and drawn in order:
// a few thousand plot records mapped on a worker, or the lines a canvas
// collects one call at a time.
class TLineSlice {
 public:
  // A new polyline from (x, y), in `pen` (its width held to the widths
  // drawn this way).
  void Start(int32_t x, int32_t y, const TLinePen& pen);
  // The polyline's next point.
  void Add(int32_t x, int32_t y) {
    // The walk's length: a pixel for each step along the longer axis, as
    // many times as the line is wide.
    pixels_ += static_cast<uint64_t>(std::max(std::abs(int64_t{x} - last_.X), std::abs(int64_t{y} - last_.Y))) *
               openWidth_;
    openTop_ = std::min(openTop_, y);
    openBottom_ = std::max(openBottom_, y);
    last_ = {x, y};
    points_.push_back(last_);
    ++segments_;
  }
  // A line split over two slices (or hand-overs) is one line: the last
  // polyline here goes on in the next slice's first one, which goes on
  // from the one before. Neither ends there.
  void GoesOn() { runs_.back().GoesOn = true; }
  void GoesOnFromBefore() { runs_.front().GoesOnFromBefore = true; }

  bool Empty() const { return points_.empty(); }
  std::size_t Segments() const { return segments_; }
  uint64_t Pixels() const { return pixels_; }  // at most: a line beyond the picture has fewer
  void Clear();
  // Room for about this many segments.
  void Reserve(std::size_t segments);

 private:
  friend class TThinLineBatch;
  struct TPixel {
    int32_t X, Y;
  };
  struct TRun {
    std::size_t Begin;  // the polyline's first point; it ends where the next begins
    uint32_t Color;
    // The rows between its points, its width included: a band that they
    // miss passes the whole polyline by, rather than deciding on each of
    // its segments.
    int32_t Top, Bottom;
    TWideLine Wide;
    bool GoesOnFromBefore = false;  // its start is no end of the line
    bool GoesOn = false;            // nor its last point
  };
  // The last run's rows go into it.
  void CloseRun();
  void Draw(const TPixelTarget& target, int32_t top, int32_t bottom) const;
  void DrawWide(const TRun& run, std::size_t end, const TPixelTarget& target, int32_t top, int32_t bottom) const;

  std::vector<TPixel> points_;
  std::vector<TRun> runs_;
  std::size_t segments_ = 0;
  uint64_t pixels_ = 0;
  int32_t openTop_ = 0, openBottom_ = 0;  // the last run's rows, while it grows
  uint8_t openWidth_ = 1;                 // and its width
  TPixel last_{};                         // and its last point
};

class TThinLineBatch {
 public:
  // Drawn once this many segments are collected.
  static constexpr std::size_t kHandOverSegments = 32768;
  // Lines of fewer pixels than this, all told, are drawn on the caller's
  // thread, where waking the workers would cost more than it saves (a
  // plot of dots and short strokes).
  static constexpr uint64_t kParallelPixels = 200'000;
  // A band has at least this many rows: each band reads every line handed
  // over, and walks each line across its edge.
  static constexpr int32_t kFewestBandRows = 128;

  // At most `workers` threads besides the caller's (0: drawing stays on
  // the caller's thread); they start with the first drawing of
  // `parallelPixels` or more, in bands of `fewestBandRows` rows or more.
  explicit TThinLineBatch(unsigned workers = TThreadPool::MachineWorkers(),
                          uint64_t parallelPixels = kParallelPixels, int32_t fewestBandRows = kFewestBandRows);
  // Waits for the drawing under way; what was only collected is dropped.
  ~TThinLineBatch();
  TThinLineBatch(const TThinLineBatch&) = delete;
  TThinLineBatch& operator=(const TThinLineBatch&) = delete;

  // The threads that draw, which the caller may also share other work out
  // to between drawings.
  TThreadPool& Workers() { return workers_; }

  // A new polyline from (x, y) in `color` (0xAARRGGBB), one pixel wide
  // unless `wide` says otherwise.
  void Start(int32_t x, int32_t y, uint32_t color, TWideLine wide = {}) { collecting_.Start(x, y, {color, wide}); }
  // The polyline's next point.
  void Add(int32_t x, int32_t y) { collecting_.Add(x, y); }
  // Enough is collected for HandOver().
  bool Full() const { return collecting_.Segments() >= kHandOverSegments; }
  // Nothing collected and nothing being drawn.
  bool Idle() const { return collecting_.Empty() && !workers_.Busy(); }

  // The workers draw what is collected into `target` while the caller
  // collects the next lines; too little for them, or without workers, it
  // is drawn at once. The polyline being collected may go on: its last
  // segment waits for the next drawing, which knows whether the line turns
  // there. The target must stay as it is until Finish() returns.
  void HandOver(const TPixelTarget& target);
  // After what was collected, the slices' lines, in order; the first one
  // goes on from the polyline being collected when `goesOn` says so. The
  // last slice's last polyline is the one being collected afterwards.
  void HandOver(std::vector<TLineSlice> slices, bool goesOn, const TPixelTarget& target);
  // Everything collected is in `target` once this returns; the last
  // polyline ends there.
  void Finish(const TPixelTarget& target);

 private:
  // Once the drawing under way is done: the memory of a slice drawn, for
  // the next to collect into, which then needs no new pages.
  TLineSlice SpareSlice();
  // Once the drawing under way is done, what was collected is the next
  // to draw.
  void TakeCollected();
  // Draws `drawing_`, in bands on the workers when there is enough of it.
  void DrawCollected(const TPixelTarget& target);

  uint64_t parallelPixels_;
  int32_t fewestBandRows_;
  TLineSlice collecting_;  // the caller's alone
  // Left alone while the workers draw them, until the next drawing waits
  // for them.
  std::vector<TLineSlice> drawing_;
  TPixelTarget target_;
  unsigned bands_ = 0;
  // Last: it waits for the drawing under way before the rest goes.
  TThreadPool workers_;
};

// A canvas's road for many lines at once straight into its picture: the
// renderer maps plot records on the canvas's workers into slices and hands
// them over, instead of a call for every line.
class TDirectLines {
 public:
  // The line the canvas left open, which a next line in the same pen from
  // its end goes on from.
  struct TOpenLine {
    TPoint End;
    TPen Pen;
  };

  virtual ~TDirectLines() = default;
  // How the picture takes lines in `pen`; nothing when the canvas draws
  // them on its own.
  virtual std::optional<TLinePen> LinePen(const TPen& pen) const = 0;
  virtual TThreadPool& Workers() = 0;
  virtual std::optional<TOpenLine> OpenLine() const = 0;
  // The slices' lines after everything the canvas drew so far, as if each
  // had been drawn with MoveTo and LineTo: the first goes on from the open
  // line when `goesOn` says so, and `last` is the line left open after
  // them.
  virtual void DrawSlices(std::vector<TLineSlice> slices, bool goesOn, const TOpenLine& last) = 0;
};

}  // namespace nyplot

#endif
