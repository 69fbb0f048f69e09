// Thin lines drawn in bands by worker threads paint the picture that one
// walk through the same lines paints, however the lines fall across the
// bands and wherever the hand-overs cut the polylines.
#include "platform/thin_lines.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

namespace nyplot {
namespace {

struct TPicture {
  int32_t Width, Height;
  std::vector<uint32_t> Pixels;
  TPicture(int32_t width, int32_t height)
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, 0xFFFFFFFF) {}
  TPixelTarget Target() {
    return {reinterpret_cast<uint8_t*>(Pixels.data()), Width, Height, std::ptrdiff_t{Width} * 4};
  }
};

struct TPolyline {
  uint32_t Color;
  std::vector<std::pair<int32_t, int32_t>> Points;
};

// Short strokes as a plot has them, in a few colours over each other, and
// among them lines that leave the picture, reach far beyond it, stand
// still (a dot) or run straight across every band.
std::vector<TPolyline> Drawing(int32_t width, int32_t height, int polylines, unsigned seed) {
  std::mt19937 random(seed);
  const auto coordinate = [&](int32_t limit) { return static_cast<int32_t>(random() % (limit + 40)) - 20; };
  std::vector<TPolyline> drawing;
  for (int i = 0; i < polylines; ++i) {
    TPolyline line{0xFF000000u | (0x103050u * static_cast<uint32_t>(1 + i % 7)), {}};
    int32_t x = coordinate(width), y = coordinate(height);
    line.Points.emplace_back(x, y);
    const int kind = i % 50;
    if (kind == 0) {
      line.Points.emplace_back(x + static_cast<int32_t>(random() % 3) - 1, y);  // a dot or a pixel step
    } else if (kind == 1) {
      line.Points.emplace_back(-30000 + static_cast<int32_t>(random() % 60000), 30000);  // far out
    } else if (kind == 2) {
      line.Points.emplace_back(x, y < height / 2 ? height + 5 : -5);  // through every band
    } else {
      for (int j = 0; j < 1 + i % 12; ++j) {
        x += static_cast<int32_t>(random() % 41) - 20;
        y += static_cast<int32_t>(random() % 41) - 20;
        line.Points.emplace_back(x, y);
      }
    }
    drawing.push_back(std::move(line));
  }
  return drawing;
}

// Every segment walked on its own over the whole picture.
TPicture OneWalk(const std::vector<TPolyline>& drawing, int32_t width, int32_t height) {
  TPicture picture(width, height);
  const TPixelTarget target = picture.Target();
  for (const TPolyline& line : drawing)
    for (std::size_t i = 1; i < line.Points.size(); ++i)
      DrawThinSegment(target, 0, height, line.Points[i - 1].first, line.Points[i - 1].second, line.Points[i].first,
                      line.Points[i].second, line.Color);
  return picture;
}

// Through a batch, handed over whenever it is full and, with `cutEvery`,
// also in the middle of polylines every so many points; the workers take
// every hand-over, however small, in bands however thin.
TPicture Batched(const std::vector<TPolyline>& drawing, int32_t width, int32_t height, unsigned workers, int cutEvery,
                 bool wide = false) {
  TPicture picture(width, height);
  TThinLineBatch batch(workers, 0, 1);
  int points = 0;
  int polyline = 0;
  for (const TPolyline& line : drawing) {
    // Lines a few pixels wide among the thin ones, when asked for.
    const TWideLine shape{static_cast<uint8_t>(wide ? 1 + polyline % kWidestBatchedLine : 1), polyline % 3 == 0,
                          polyline % 5 != 0};
    ++polyline;
    batch.Start(line.Points[0].first, line.Points[0].second, line.Color, shape);
    for (std::size_t i = 1; i < line.Points.size(); ++i) {
      batch.Add(line.Points[i].first, line.Points[i].second);
      if (batch.Full() || (cutEvery > 0 && ++points % cutEvery == 0)) batch.HandOver(picture.Target());
    }
  }
  batch.Finish(picture.Target());
  EXPECT_TRUE(batch.Idle());
  return picture;
}

std::size_t DifferingPixels(const TPicture& a, const TPicture& b) {
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.Pixels.size(); ++i) differing += a.Pixels[i] != b.Pixels[i];
  return differing;
}

TEST(ThinLines, BandsPaintWhatOneWalkPaints) {
  struct Case {
    int32_t width, height;
    int polylines;
    unsigned workers;
    int cutEvery;  // 0: hand-overs only when full
  };
  const Case cases[] = {
      {301, 203, 20000, 0, 0},    // no workers: drawn on the caller's thread
      {301, 203, 20000, 3, 0},    // hand-overs when full, the rest at the end
      {640, 480, 20000, 4, 997},  // and often, in the middle of polylines
      {640, 3, 5000, 4, 101},     // fewer rows than bands: some bands have none
      {1, 500, 5000, 2, 0},       // one column
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << ", " << c.polylines << " polylines, "
                                      << c.workers << " workers, cut every " << c.cutEvery);
    const std::vector<TPolyline> drawing = Drawing(c.width, c.height, c.polylines, 17);
    const TPicture reference = OneWalk(drawing, c.width, c.height);
    EXPECT_EQ(DifferingPixels(Batched(drawing, c.width, c.height, c.workers, c.cutEvery), reference), 0u);
  }
}

// Lines a few pixels wide reach across the bands' edges: every band paints
// its share of them, as the caller's thread alone paints them all.
TEST(ThinLines, WideLinesInBandsPaintWhatOneThreadPaints) {
  const std::vector<TPolyline> drawing = Drawing(640, 480, 20000, 23);
  const TPicture alone = Batched(drawing, 640, 480, 0, 0, true);
  EXPECT_EQ(DifferingPixels(Batched(drawing, 640, 480, 4, 0, true), alone), 0u);
  EXPECT_GT(DifferingPixels(Batched(drawing, 640, 480, 4, 0), alone), 0u) << "the wide lines are wide";
}

// Ends at the far ends of the coordinate range, in thin lines and wide:
// cut to the picture as one walk cuts them, with no difference of two
// coordinates that would not fit.
TEST(ThinLines, LinesFromTheEndsOfTheRangeAreCutAsOneWalkCutsThem) {
  const std::vector<TPolyline> drawing = {
      {0xFF102030, {{INT32_MIN, 10}, {INT32_MAX, 150}, {5, INT32_MIN}, {200, 100}, {INT32_MAX, INT32_MAX}}},
      {0xFF405060, {{-5, 3}, {INT32_MIN, INT32_MIN}, {120, 280}}},
  };
  EXPECT_EQ(DifferingPixels(Batched(drawing, 400, 300, 3, 2), OneWalk(drawing, 400, 300)), 0u);
  // Wide, they are drawn at all and nothing overflows.
  EXPECT_GT(DifferingPixels(Batched(drawing, 400, 300, 3, 2, true), TPicture(400, 300)), 0u);
}

TEST(ThinLines, ABatchGoneWhileItsLinesAreDrawnWaitsForThem) {
  const std::vector<TPolyline> drawing = Drawing(400, 300, 20000, 5);
  TPicture picture(400, 300);
  {
    TThinLineBatch batch(3, 0, 1);
    for (const TPolyline& line : drawing) {
      batch.Start(line.Points[0].first, line.Points[0].second, line.Color);
      for (std::size_t i = 1; i < line.Points.size(); ++i) batch.Add(line.Points[i].first, line.Points[i].second);
    }
    batch.HandOver(picture.Target());
  }
  // Everything handed over is in the picture, and nobody writes to it now.
  // The open polyline's last segment stays behind, to learn whether the
  // line turns there; one of a single segment stays whole.
  std::vector<TPolyline> handedOver = drawing;
  if (handedOver.back().Points.size() >= 3) {
    handedOver.back().Points.pop_back();
  } else {
    handedOver.pop_back();
  }
  EXPECT_EQ(DifferingPixels(picture, OneWalk(handedOver, 400, 300)), 0u);
}

}  // namespace
}  // namespace nyplot
