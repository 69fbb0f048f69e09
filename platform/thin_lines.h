// Lines one pixel wide, drawn straight into a 32-bit picture in memory: the
// lines of nearly every plot, and by far the most of its drawing time; and
// lines a few pixels wide, as a plot's thin pens are on a large picture. A
// large drawing's lines are collected and drawn in horizontal bands of the
// picture by a few worker threads while the caller goes on collecting;
// each band takes the lines in the order they came, so that the picture is
// the one a single walk through them paints.
#ifndef NYPLOT_PLATFORM_THIN_LINES_H
#define NYPLOT_PLATFORM_THIN_LINES_H

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/canvas.h"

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

class TThinLineBatch {
 public:
  // Drawn once this many segments are collected.
  static constexpr std::size_t kHandOverSegments = 32768;
  // Lines of fewer pixels than this, all told, are drawn on the caller's
  // thread, where waking the workers would cost more than it saves (a
  // plot of dots and short strokes).
  static constexpr uint64_t kParallelPixels = 200'000;

  // At most `workers` threads (0: drawing stays on the caller's thread);
  // they start with the first drawing of `parallelPixels` or more.
  explicit TThinLineBatch(unsigned workers = DefaultWorkers(), uint64_t parallelPixels = kParallelPixels);
  // Waits for the drawing under way; what was only collected is dropped.
  ~TThinLineBatch();
  TThinLineBatch(const TThinLineBatch&) = delete;
  TThinLineBatch& operator=(const TThinLineBatch&) = delete;

  // A few threads, sized by the processor: one is left for the caller.
  static unsigned DefaultWorkers();

  // A new polyline from (x, y) in `color` (0xAARRGGBB), one pixel wide
  // unless `wide` says otherwise.
  void Start(int32_t x, int32_t y, uint32_t color, TWideLine wide = {});
  // The polyline's next point.
  void Add(int32_t x, int32_t y) {
    TBatch& batch = collecting_;
    // The walk's length: a pixel for each step along the longer axis, as
    // many times as the line is wide.
    batch.Pixels +=
        static_cast<uint64_t>(std::max(std::abs(int64_t{x} - batch.Last.X), std::abs(int64_t{y} - batch.Last.Y))) *
        batch.OpenWidth;
    batch.OpenTop = std::min(batch.OpenTop, y);
    batch.OpenBottom = std::max(batch.OpenBottom, y);
    batch.Last = {x, y};
    batch.Points.push_back(batch.Last);
    ++batch.Segments;
  }
  // Enough is collected for HandOver().
  bool Full() const { return collecting_.Segments >= kHandOverSegments; }
  // Nothing collected and nothing being drawn.
  bool Idle() const { return collecting_.Segments == 0 && !inFlight_; }

  // The workers draw what is collected into `target` while the caller
  // collects the next lines; too little for them, or without workers, it
  // is drawn at once. The target must stay as it is until Finish()
  // returns.
  void HandOver(const TPixelTarget& target);
  // Everything collected is in `target` once this returns.
  void Finish(const TPixelTarget& target);

 private:
  struct TPoint {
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
  };
  struct TBatch {
    std::vector<TPoint> Points;
    std::vector<TRun> Runs;
    std::size_t Segments = 0;
    uint64_t Pixels = 0;                  // at most: a line beyond the picture has fewer
    int32_t OpenTop = 0, OpenBottom = 0;  // the last run's rows, while it grows
    uint8_t OpenWidth = 1;                // and its width
    TPoint Last{};                        // and its last point
    void Clear();
    // The last run's rows go into it.
    void CloseRun();
  };

  static void Draw(const TBatch& batch, const TPixelTarget& target, int32_t top, int32_t bottom);
  static void DrawWide(const TBatch& batch, const TRun& run, std::size_t end, const TPixelTarget& target, int32_t top,
                       int32_t bottom);
  void StartWorkers();
  void Work(unsigned band);
  void WaitForBands();

  unsigned maxWorkers_;
  uint64_t parallelPixels_;
  TBatch collecting_;  // the caller's alone
  bool inFlight_ = false;

  // Shared with the workers, under mutex_. `drawing_` and `target_` are
  // set before a generation starts and left alone until its bands are done.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable bandDone_;
  TBatch drawing_;
  TPixelTarget target_;
  uint64_t generation_ = 0;
  unsigned bands_ = 0;  // of the generation under way
  unsigned bandsLeft_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace nyplot

#endif
