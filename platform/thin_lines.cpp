#include "platform/thin_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace nyplot {
namespace {

// Cuts the segment a-b to the rectangle (Liang-Barsky); false when nothing
// of it is inside.
bool ClipToRect(double& ax, double& ay, double& bx, double& by, double left, double top, double right, double bottom) {
  const double dx = bx - ax, dy = by - ay;
  double t0 = 0, t1 = 1;
  const std::array<std::pair<double, double>, 4> edges = {
      {{-dx, ax - left}, {dx, right - ax}, {-dy, ay - top}, {dy, bottom - ay}}};
  for (const auto& [p, q] : edges) {
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const double startX = ax, startY = ay;
  ax = startX + dx * t0;
  ay = startY + dy * t0;
  bx = startX + dx * t1;
  by = startY + dy * t1;
  return true;
}

// std::lround without the library call, for values well inside the int
// range (the walk only sees points near the picture).
int RoundHalfAway(double value) {
  int whole = static_cast<int>(value);  // towards zero
  const double rest = value - whole;    // exact
  if (rest >= 0.5)
    ++whole;
  else if (rest <= -0.5)
    --whole;
  return whole;
}

// Sets `count` pixels of the walk from (x, y) towards (x1, y1), the first
// one at (x, y), testing each against the picture's columns and the rows
// top to bottom. The rows only grow or only shrink along the walk, so it
// ends once it has left them for good.
void WalkLineClipped(const TPixelTarget& target, int top, int bottom, int x, int y, int x1, int y1, int count,
                     uint32_t color) {
  const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
  const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
  int error = dx + dy;
  for (int i = 0; i < count; ++i) {
    if (static_cast<unsigned>(x) < static_cast<unsigned>(target.Width) && y >= top && y < bottom)
      reinterpret_cast<uint32_t*>(target.Bits + y * target.Stride)[x] = color;
    else if ((sy > 0 && y >= bottom) || (sy < 0 && y < top))
      return;
    const int twice = 2 * error;
    if (twice >= dy) error += dy, x += sx;
    if (twice <= dx) error += dx, y += sy;
  }
}

// The same walk for a line wholly on the rows: no bounds tests, and since
// the walk steps along its longer axis every time, only the step along the
// shorter one is decided per pixel, without a branch. This is the road
// nearly every thin line of a plot takes.
void WalkLineOnRows(const TPixelTarget& target, int x, int y, int x1, int y1, int count, uint32_t color) {
  const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
  const std::ptrdiff_t stepX = (x < x1 ? 1 : -1) * std::ptrdiff_t{sizeof(uint32_t)};
  const std::ptrdiff_t stepY = y < y1 ? target.Stride : -target.Stride;
  int error = dx + dy;
  uint8_t* pixel = target.Bits + y * target.Stride + x * std::ptrdiff_t{sizeof(uint32_t)};
  // The choice of step is made with a mask (all ones when the walk keeps to
  // its longer axis), as the compiler makes a badly predicted branch of a
  // plain choice; the mask takes few steps from the error to the next.
  if (dx >= -dy) {
    // 2 * error <= dx, for whole numbers: error <= dx / 2 rounded down.
    const int limit = dx >> 1;
    for (int i = 0; i < count; ++i) {
      *reinterpret_cast<uint32_t*>(pixel) = color;
      const int straight = (limit - error) >> 31;
      error += dy + dx - (dx & straight);
      pixel += stepX + stepY - (stepY & straight);
    }
  } else {
    // 2 * error >= dy: error >= dy / 2 rounded up (dy is not positive).
    const int limit = -((-dy) >> 1);
    for (int i = 0; i < count; ++i) {
      *reinterpret_cast<uint32_t*>(pixel) = color;
      const int straight = (error - limit) >> 31;
      error += dx + dy - (dy & straight);
      pixel += stepX + stepY - (stepX & straight);
    }
  }
}

// A square of `width` pixels about (x, y), on the rows top to bottom.
void Stamp(const TPixelTarget& target, int top, int bottom, int x, int y, int width, uint32_t color) {
  const int left = std::max(0, x - width / 2), right = std::min(target.Width, x - width / 2 + width);
  const int first = std::max(top, y - width / 2), last = std::min(bottom, y - width / 2 + width);
  for (int row = first; row < last; ++row) {
    uint32_t* pixels = reinterpret_cast<uint32_t*>(target.Bits + row * target.Stride);
    for (int column = left; column < right; ++column) pixels[column] = color;
  }
}

// The walk from a to b along its longer axis, without its end point, or
// where the next line turns from there on past it to the outer edge of
// the next; each pixel widened across that axis to as many pixels as make
// the line `width` wide at right angles to it. Nearly every line lies
// wholly on the rows and in the picture, and is walked without a test per
// pixel.
void WalkWideLine(const TPixelTarget& target, int top, int bottom, int x, int y, int x1, int y1, int width, bool turns,
                  uint32_t color) {
  const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
  const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
  const int longer = std::max(dx, -dy);
  if (longer == 0) return;
  const int beyond = turns ? 1 + (width - 1) / 2 : 0;
  const int steps = longer + beyond;
  // The walk goes on beyond its end as it went to it.
  if (beyond > 0) {
    const double reach = static_cast<double>(longer + beyond) / longer;
    x1 = x + sx * RoundHalfAway(dx * reach);
    y1 = y + sy * RoundHalfAway(-dy * reach);
  }
  // The ends lie near the picture, so the squares are exact, and the root
  // is rounded once; w * length / longer is never within a rounding of
  // halfway between two integers unless it is exactly there, so this
  // rounds as the exact length would.
  const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  const int across = std::max(width, RoundHalfAway(width * length / longer));
  const int half = across / 2;
  int error = dx + dy;
  const auto step = [&] {
    const int twice = 2 * error;
    if (twice >= dy) error += dy, x += sx;
    if (twice <= dx) error += dx, y += sy;
  };
  const std::ptrdiff_t pixelSize = sizeof(uint32_t);
  const bool columns = dx >= -dy;  // x the longer axis: a column of pixels at each step
  if (columns) {
    if (std::min(x, x1) >= 0 && std::max(x, x1) < target.Width && std::min(y, y1) - half >= top &&
        std::max(y, y1) - half + across <= bottom) {
      for (int i = 0; i < steps; ++i, step()) {
        uint8_t* pixel = target.Bits + (y - half) * target.Stride + x * pixelSize;
        for (int k = 0; k < across; ++k, pixel += target.Stride) *reinterpret_cast<uint32_t*>(pixel) = color;
      }
      return;
    }
  } else if (std::min(y, y1) >= top && std::max(y, y1) < bottom && std::min(x, x1) - half >= 0 &&
             std::max(x, x1) - half + across <= target.Width) {
    // y the longer axis: a row of pixels at each step.
    for (int i = 0; i < steps; ++i, step()) {
      uint32_t* pixel = reinterpret_cast<uint32_t*>(target.Bits + y * target.Stride) + (x - half);
      for (int k = 0; k < across; ++k) pixel[k] = color;
    }
    return;
  }
  // A line across the band's edge or the picture's, as most are when the
  // bands are narrow: each step's pixels cut to the band and the picture.
  // The walk only moves one way along each axis, so once it is beyond them
  // in the direction it moves, it is done.
  if (columns) {
    for (int i = 0; i < steps; ++i, step()) {
      if ((sx > 0 && x >= target.Width) || (sx < 0 && x < 0)) return;
      if ((sy > 0 && y - half >= bottom) || (sy < 0 && y - half + across <= top)) return;
      if (static_cast<unsigned>(x) >= static_cast<unsigned>(target.Width)) continue;
      const int first = std::max(y - half, top), last = std::min(y - half + across, bottom);
      uint8_t* pixel = target.Bits + first * target.Stride + x * pixelSize;
      for (int row = first; row < last; ++row, pixel += target.Stride) *reinterpret_cast<uint32_t*>(pixel) = color;
    }
    return;
  }
  for (int i = 0; i < steps; ++i, step()) {
    if ((sy > 0 && y >= bottom) || (sy < 0 && y < top)) return;
    if ((sx > 0 && x - half >= target.Width) || (sx < 0 && x - half + across <= 0)) return;
    if (y < top || y >= bottom) continue;
    const int first = std::max(x - half, 0), last = std::min(x - half + across, target.Width);
    uint32_t* pixels = reinterpret_cast<uint32_t*>(target.Bits + y * target.Stride);
    for (int column = first; column < last; ++column) pixels[column] = color;
  }
}

}  // namespace

bool DrawnIntoPixels(const TPen& pen) {
  const bool narrow = pen.Width <= 1 || (pen.Shape && pen.Width <= kWidestBatchedLine);
  return pen.Style == TPenStyle::psSolid && narrow;
}

TWideLine WideLineOf(const TPen& pen) {
  TWideLine wide;
  if (pen.Width > 1 && pen.Shape) {
    wide.Width = static_cast<uint8_t>(pen.Width);
    wide.SquareEnds = pen.Shape->End == TLineEnd::leSquare || pen.Shape->End == TLineEnd::leRound;
    wide.Joined = pen.Shape->Join != TLineJoin::ljNone;
  }
  return wide;
}

void DrawThinSegment(const TPixelTarget& target, int32_t top, int32_t bottom, double ax, double ay, double bx,
                     double by, uint32_t color) {
  const int width = target.Width, height = target.Height;
  // Only what can reach the picture is walked, however long the line.
  const bool endInside = bx >= -1 && by >= -1 && bx <= width && by <= height;
  const bool startInside = ax >= -1 && ay >= -1 && ax <= width && ay <= height;
  if (!(startInside && endInside) && !ClipToRect(ax, ay, bx, by, -1, -1, width, height)) return;
  const int x = RoundHalfAway(ax), y = RoundHalfAway(ay);
  const int x1 = RoundHalfAway(bx), y1 = RoundHalfAway(by);
  // The walk takes one pixel per step along the longer axis; the end
  // point is the next line's unless the line was cut short.
  const int count = std::max(std::abs(x1 - x), std::abs(y1 - y)) + (endInside ? 0 : 1);
  // The walk stays in the box of its two ends.
  const auto onRows = [&](int px, int py) { return px >= 0 && px < width && py >= top && py < bottom; };
  if (onRows(x, y) && onRows(x1, y1))
    WalkLineOnRows(target, x, y, x1, y1, count, color);
  else
    WalkLineClipped(target, top, bottom, x, y, x1, y1, count, color);
}

void TLineSlice::Clear() {
  points_.clear();
  runs_.clear();
  segments_ = 0;
  pixels_ = 0;
}

void TLineSlice::Reserve(std::size_t segments) {
  points_.reserve(segments + segments / 4);
  runs_.reserve(segments / 4);
}

void TLineSlice::CloseRun() {
  if (runs_.empty()) return;
  // Widened by the line's width, held to the range of a row number.
  runs_.back().Top = static_cast<int32_t>(std::max<int64_t>(int64_t{openTop_} - openWidth_, INT32_MIN));
  runs_.back().Bottom = static_cast<int32_t>(std::min<int64_t>(int64_t{openBottom_} + openWidth_, INT32_MAX));
}

void TLineSlice::Start(int32_t x, int32_t y, const TLinePen& pen) {
  CloseRun();
  TWideLine wide = pen.Wide;
  wide.Width = std::clamp<uint8_t>(wide.Width, 1, kWidestBatchedLine);
  runs_.push_back({points_.size(), pen.Color, y, y, wide});
  openTop_ = openBottom_ = y;
  openWidth_ = wide.Width;
  last_ = {x, y};
  points_.push_back(last_);
}

void TLineSlice::Draw(const TPixelTarget& target, int32_t top, int32_t bottom) const {
  const std::size_t runs = runs_.size();
  for (std::size_t run = 0; run < runs; ++run) {
    const std::size_t begin = runs_[run].Begin;
    const std::size_t end = run + 1 < runs ? runs_[run + 1].Begin : points_.size();
    const uint32_t color = runs_[run].Color;
    // A walk keeps to the rows between its ends (clipped or not): a band
    // that none of them reaches has nothing to do.
    if (runs_[run].Bottom < top || runs_[run].Top >= bottom) continue;
    if (runs_[run].Wide.Width > 1) {
      DrawWide(runs_[run], end, target, top, bottom);
      continue;
    }
    const bool wholeRun = runs_[run].Top >= top && runs_[run].Bottom < bottom;
    const auto inPicture = [&](TPixel p) {
      return static_cast<uint32_t>(p.X) < static_cast<uint32_t>(target.Width) &&
             static_cast<uint32_t>(p.Y) < static_cast<uint32_t>(target.Height);
    };
    for (std::size_t i = begin + 1; i < end; ++i) {
      const TPixel a = points_[i - 1], b = points_[i];
      if (!wholeRun && (std::max(a.Y, b.Y) < top || std::min(a.Y, b.Y) >= bottom)) continue;
      // Whole points inside the rows, as nearly all are, go to the walk at
      // once: nothing to cut or round.
      const bool aInside =
          static_cast<uint32_t>(a.X) < static_cast<uint32_t>(target.Width) && a.Y >= top && a.Y < bottom;
      const bool bInside =
          static_cast<uint32_t>(b.X) < static_cast<uint32_t>(target.Width) && b.Y >= top && b.Y < bottom;
      // Only for ends in the picture: the difference of two far ones may
      // not fit an int.
      const auto count = [&] { return std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y)); };
      if (aInside && bInside) {
        WalkLineOnRows(target, a.X, a.Y, b.X, b.Y, count(), color);
      } else if (inPicture(a) && inPicture(b)) {
        // Across the band's edge, as many lines are when the bands are
        // narrow: the walk keeps to the band itself.
        WalkLineClipped(target, top, bottom, a.X, a.Y, b.X, b.Y, count(), color);
      } else {
        DrawThinSegment(target, top, bottom, a.X, a.Y, b.X, b.Y, color);
      }
    }
  }
}

void TLineSlice::DrawWide(const TRun& run, std::size_t end, const TPixelTarget& target, int32_t top,
                          int32_t bottom) const {
  const int width = run.Wide.Width;
  const auto near = [&](TPixel p) {
    return p.X > -width && p.X < target.Width + width && p.Y > top - width && p.Y < bottom + width;
  };
  // The walk cuts a line to the band itself: only one that reaches beyond
  // the picture is cut first.
  const auto nearPicture = [&](TPixel p) {
    return p.X > -width && p.X < target.Width + width && p.Y > -width && p.Y < target.Height + width;
  };
  for (std::size_t i = run.Begin + 1; i < end; ++i) {
    const TPixel a = points_[i - 1], b = points_[i];
    if (std::max(a.Y, b.Y) < top - width || std::min(a.Y, b.Y) >= bottom + width) continue;
    // A line the next one turns from takes its end point too, which
    // closes the corner between them. Where the line goes on in another
    // slice, neither end here is an end of the line.
    const bool first = i == run.Begin + 1 && !run.GoesOnFromBefore, last = i + 1 == end && !run.GoesOn;
    const bool turns = !last && run.Wide.Joined;
    if (nearPicture(a) && nearPicture(b)) {
      WalkWideLine(target, top, bottom, a.X, a.Y, b.X, b.Y, width, turns, run.Color);
    } else {
      // Only what can reach the picture is walked, however long the line.
      double ax = a.X, ay = a.Y, bx = b.X, by = b.Y;
      if (!ClipToRect(ax, ay, bx, by, -width, -width, target.Width + width, target.Height + width)) continue;
      WalkWideLine(target, top, bottom, RoundHalfAway(ax), RoundHalfAway(ay), RoundHalfAway(bx), RoundHalfAway(by),
                   width, turns, run.Color);
    }
    // A dot (a line of one step) and, when they are square, the ends take
    // the square of the line's width.
    const bool dot = std::max(std::abs(int64_t{b.X} - a.X), std::abs(int64_t{b.Y} - a.Y)) <= 1;
    if (near(a) && (dot || (first && run.Wide.SquareEnds))) Stamp(target, top, bottom, a.X, a.Y, width, run.Color);
    if (last && near(b) && run.Wide.SquareEnds) Stamp(target, top, bottom, b.X, b.Y, width, run.Color);
  }
}

TThinLineBatch::TThinLineBatch(unsigned workers, uint64_t parallelPixels, int32_t fewestBandRows)
    : parallelPixels_(parallelPixels), fewestBandRows_(std::max(fewestBandRows, 1)), workers_(workers) {}

// The workers' pool waits for the bands under way as it goes.
TThinLineBatch::~TThinLineBatch() = default;

void TThinLineBatch::DrawCollected(const TPixelTarget& target) {
  uint64_t pixels = 0;
  for (const TLineSlice& slice : drawing_) pixels += slice.Pixels();
  if (pixels < parallelPixels_ || workers_.Threads() == 1) {
    for (const TLineSlice& slice : drawing_) slice.Draw(target, 0, target.Height);
    return;
  }
  target_ = target;
  // More bands than threads: a band crowded with lines is one of many, and
  // the threads that are done with theirs take the next. But each band reads
  // every line handed over, and a line across a band's edge is walked by
  // both: thin bands cost more than they share out.
  constexpr unsigned kBandsPerThread = 4;
  bands_ = static_cast<unsigned>(
      std::clamp<int64_t>(target.Height / fewestBandRows_, 1, workers_.Threads() * kBandsPerThread));
  workers_.Start(bands_, [this](std::size_t band) {
    // A copy of its own: the member lies beside the slice the caller is
    // collecting into, whose every point would take the cache line from
    // the workers that read the target at every segment.
    const TPixelTarget target = target_;
    const int32_t top = static_cast<int32_t>(int64_t{target.Height} * static_cast<int64_t>(band) / bands_);
    const int32_t bottom = static_cast<int32_t>(int64_t{target.Height} * static_cast<int64_t>(band + 1) / bands_);
    for (const TLineSlice& slice : drawing_) slice.Draw(target, top, bottom);
  });
}

TLineSlice TThinLineBatch::SpareSlice() {
  workers_.Wait();
  if (drawing_.empty()) return {};
  TLineSlice spare = std::move(drawing_.back());
  drawing_.pop_back();
  spare.Clear();
  return spare;
}

void TThinLineBatch::TakeCollected() {
  workers_.Wait();
  drawing_.clear();
  if (!collecting_.Empty()) drawing_.push_back(std::move(collecting_));
}

void TThinLineBatch::HandOver(const TPixelTarget& target) {
  if (collecting_.Segments() == 0) return;
  // The polyline being collected may go on: its last segment stays behind
  // as the start of the next slice, and what goes now goes on there.
  collecting_.CloseRun();
  const TLineSlice::TRun open = collecting_.runs_.back();
  const std::size_t openPoints = collecting_.points_.size() - open.Begin;
  TLineSlice next = SpareSlice();
  next.Reserve(kHandOverSegments);
  const TLinePen pen{open.Color, open.Wide};
  if (openPoints >= 3) {
    const TLineSlice::TPixel from = collecting_.points_[collecting_.points_.size() - 2];
    next.Start(from.X, from.Y, pen);
    next.GoesOnFromBefore();
    next.Add(collecting_.last_.X, collecting_.last_.Y);
    collecting_.points_.pop_back();
    collecting_.GoesOn();
  } else {
    // Too short to part: the whole polyline stays.
    next.Start(collecting_.points_[open.Begin].X, collecting_.points_[open.Begin].Y, pen);
    next.runs_.back().GoesOnFromBefore = open.GoesOnFromBefore;
    if (openPoints == 2) next.Add(collecting_.last_.X, collecting_.last_.Y);
    collecting_.points_.resize(open.Begin);
    collecting_.runs_.pop_back();
  }
  TakeCollected();
  collecting_ = std::move(next);
  DrawCollected(target);
}

void TThinLineBatch::HandOver(std::vector<TLineSlice> slices, bool goesOn, const TPixelTarget& target) {
  std::erase_if(slices, [](const TLineSlice& slice) { return slice.Empty(); });
  if (slices.empty()) return;
  if (goesOn && !collecting_.runs_.empty()) {
    collecting_.GoesOn();
    slices.front().GoesOnFromBefore();
  }
  collecting_.CloseRun();
  TakeCollected();
  for (std::size_t i = 0; i + 1 < slices.size(); ++i) {
    slices[i].CloseRun();
    drawing_.push_back(std::move(slices[i]));
  }
  collecting_ = std::move(slices.back());
  DrawCollected(target);
}

void TThinLineBatch::Finish(const TPixelTarget& target) {
  collecting_.CloseRun();
  TakeCollected();
  collecting_ = TLineSlice();
  DrawCollected(target);
  workers_.Wait();
  drawing_.clear();
}

}  // namespace nyplot
