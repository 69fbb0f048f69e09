// The renderer's lines mapped on a canvas's worker threads and handed over
// in slices, as a canvas without Qt takes them: the picture is the one the
// same lines drawn one call at a time paint, and the threads share nothing
// unguarded (this test also runs under ThreadSanitizer).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "bulk_lines_plot.h"
#include "platform/testing/recording_canvas.h"
#include "platform/thin_lines.h"
#include "view/palettes.h"
#include "view/plot_document.h"
#include "view/renderer.h"

namespace nyplot {
namespace {

constexpr int32_t kWidth = 1181, kHeight = 835;

// Thin solid lines into a picture in memory: one call at a time, each line
// a polyline of its own, or, when it offers its direct lines, in slices.
// Everything else it only records.
class TPictureCanvas final : public TRecordingCanvas, private TDirectLines {
 public:
  explicit TPictureCanvas(bool offer)
      : TRecordingCanvas(TRect{0, 0, kWidth, kHeight}),
        offer_(offer),
        pixels_(static_cast<std::size_t>(kWidth) * kHeight, 0xFFFFFFFF),
        batch_(4, 0, 1) {}

  void MoveTo(int32_t x, int32_t y) override { position_ = {x, y}; }
  void LineTo(int32_t x, int32_t y) override {
    if (const std::optional<TLinePen> line = LinePen(Pen)) {
      batch_.Start(position_.X, position_.Y, line->Color);
      batch_.Add(x, y);
    }
    position_ = {x, y};
  }
  TDirectLines* DirectLines() override { return offer_ ? this : nullptr; }

  const std::vector<uint32_t>& Picture() {
    batch_.Finish(Target());
    return pixels_;
  }

 private:
  std::optional<TLinePen> LinePen(const TPen& pen) const override {
    if (pen.Style != TPenStyle::psSolid || pen.Width > 1) return std::nullopt;
    return TLinePen{0xFF000000u | static_cast<uint32_t>(pen.Color), {}};
  }
  TThreadPool& Workers() override { return batch_.Workers(); }
  std::optional<TOpenLine> OpenLine() const override { return std::nullopt; }
  void DrawSlices(std::vector<TLineSlice> slices, bool goesOn, const TOpenLine&) override {
    batch_.HandOver(std::move(slices), goesOn, Target());
  }
  TPixelTarget Target() { return {reinterpret_cast<uint8_t*>(pixels_.data()), kWidth, kHeight, kWidth * 4}; }

  bool offer_;
  std::vector<uint32_t> pixels_;
  TThinLineBatch batch_;
  TPoint position_{};
};

TEST(BulkLinesThreads, SlicesFromTheWorkersPaintWhatLinesOneByOnePaint) {
  const TPlotDocument document = TPlotDocument::FromBytes(testing::BulkLinesPlot(120'000, 7, true).Bytes());
  TRenderOptions options;
  options.Pens = FixedPalettes();
  options.TrueWidths = false;
  options.HiddenPens.set(4);
  TViewTransform transform;
  transform.FitWhole(document.Header(), {TFitTarget::TKind::Display, {0, 0, kWidth, kHeight}});
  TPictureCanvas oneByOne(false), sliced(true);
  TRenderer(document, transform).Render(oneByOne, options);
  TRenderer(document, transform).Render(sliced, options);
  const std::vector<uint32_t>& expected = oneByOne.Picture();
  const std::vector<uint32_t>& drawn = sliced.Picture();
  std::size_t differing = 0, inked = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    differing += drawn[i] != expected[i];
    inked += expected[i] != 0xFFFFFFFF;
  }
  EXPECT_EQ(differing, 0u);
  EXPECT_GT(inked, 100'000u) << "the lines are in the picture";
  // The polygons went to the canvas as they always do.
  EXPECT_EQ(sliced.CallsNamed("Polygon").size(), oneByOne.CallsNamed("Polygon").size());
  EXPECT_FALSE(sliced.CallsNamed("Polygon").empty());
}

}  // namespace
}  // namespace nyplot
