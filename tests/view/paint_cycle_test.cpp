// The paint cycle: failing canvases, pages that are not there, and the
// off-screen targets with the cached picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_test_support.h"
#include "platform/exceptions.h"
#include "platform/testing/recording_services.h"

namespace nyplot {
namespace {

using testing::Line;
using testing::Prefix;
using testing::ViewDrawingTest;

class PaintCycleTest : public ViewDrawingTest {
 protected:
  TScopedRecordingServices services;

  void SetUp() override {
    ViewDrawingTest::SetUp();
    for (int i = 0; i < 10; ++i) plot.lines.push_back(Line(Prefix(2, 0), 0, i * 100, 1000, i * 100));
    Canvas().Pen.Color = clNavy;
    Canvas().Brush.Color = clYellow;
  }
};

// The failure goes on to the caller, whose paint box shows it; the view
// lets the display go, so that the repaints the error box causes do not
// fail again.
TEST_F(PaintCycleTest, FailingCanvasKeepsWhatWasDrawnAndPassesTheFailureOn) {
  const std::string path = tmp.Path() + "plot.dat";
  plot.Write(path);
  view->SetFileName(path);
  view->SetActive(true);
  ASSERT_TRUE(view->DisplayHooked());
  Canvas().FailAfter = 9;  // the map mode calls, then a few lines
  view->SetChanged(true);
  EXPECT_THROW(window.PaintBox->Repaint(), EInOutError);
  EXPECT_FALSE(view->DisplayHooked());
  EXPECT_FALSE(view->PlotOpen());
  EXPECT_LT(Drawn("LineTo").size(), 10u);
  EXPECT_GT(Drawn("LineTo").size(), 0u);
  EXPECT_EQ(services.busyDepth, 0);
  EXPECT_EQ(Canvas().Pen.Color, clNavy);
  EXPECT_EQ(Canvas().Brush.Color, clYellow);
  EXPECT_FALSE(view->PaintBusy());
  EXPECT_TRUE(view->Changed()) << "the drawing is not complete";
  // The next paint draws everything again.
  Canvas().FailAfter = -1;
  Canvas().Calls.clear();
  view->PaintPlot();
  EXPECT_EQ(Drawn("LineTo").size(), 10u);
}

TEST_F(PaintCycleTest, StartPageBeyondTheDrawingDrawsNothingAndRestores) {
  view->SetStartPage(2);
  Paint();
  EXPECT_TRUE(view->PlotOpen());
  EXPECT_TRUE(Drawn("LineTo").empty());
  EXPECT_EQ(Canvas().Pen.Color, clNavy);
  EXPECT_EQ(Canvas().Brush.Color, clYellow);
  EXPECT_EQ(services.busyDepth, 0);
}

TEST_F(PaintCycleTest, EachDrawingSetsThePenItNeedsAgain) {
  Paint();
  ASSERT_EQ(Drawn("LineTo").size(), 10u);
  // The pen changes outside the view; the next drawing sets it again,
  // its line style included.
  Canvas().Pen.Color = clBlack;
  Canvas().Pen.Style = TPenStyle::psDash;
  Canvas().Calls.clear();
  view->PaintPlot();
  EXPECT_EQ(Drawn("LineTo")[0].Pen.Color, view->PenColor(2));
  EXPECT_EQ(Drawn("LineTo")[0].Pen.Style, TPenStyle::psSolid);
}

TEST_F(PaintCycleTest, CachedPictureIsTheLastOffscreenRendering) {
  // Nothing rendered yet: an empty picture.
  view->PaintCached();
  ASSERT_EQ(Drawn("Draw").size(), 1u);
  EXPECT_EQ(Drawn("Draw")[0].Args, (std::vector<int32_t>{0, 0, 0, 0}));

  Paint();
  Canvas().Calls.clear();
  view->RenderToBitmap();
  EXPECT_TRUE(view->BitmapTarget());
  EXPECT_EQ(view->OutputCanvas(), &Canvas());
  EXPECT_TRUE(Drawn("LineTo").empty());  // drawn into the bitmap only
  EXPECT_EQ(view->MemoryBitmap().Width(), 408);
  EXPECT_EQ(view->MemoryBitmap().Height(), 208);
  view->PaintCached();
  ASSERT_EQ(Drawn("Draw").size(), 1u);
  EXPECT_EQ(Drawn("Draw")[0].Args, (std::vector<int32_t>{0, 0, 408, 208}));

  Canvas().Calls.clear();
  view->RenderToMetafile();
  EXPECT_FALSE(view->BitmapTarget());
  EXPECT_FALSE(view->RecordMetafile());
  EXPECT_EQ(view->OutputCanvas(), &Canvas());
  EXPECT_EQ(view->Metafile().Creator(), "NyPlot Export");
  EXPECT_EQ(view->Metafile().Description(), "plot.dat");
  int lines = 0;
  for (const TDrawCommand& command : view->Metafile().Picture().Commands())
    if (command.Op == TDrawOp::LineTo) ++lines;
  EXPECT_EQ(lines, 10);
  view->PaintCached();
  ASSERT_EQ(Drawn("Draw").size(), 1u);
  EXPECT_EQ(Drawn("Draw")[0].Args, (std::vector<int32_t>{0, 0, 408, 208}));
}

TEST_F(PaintCycleTest, MetafilePlaysBackTheDrawing) {
  Paint();
  const std::vector<TCanvasCall> direct = Drawn("LineTo");
  view->RenderToMetafile();
  TRecordingCanvas played;
  view->Metafile().DrawOn(played, {});
  const auto replayed = played.CallsNamed("LineTo");
  ASSERT_EQ(replayed.size(), direct.size());
  for (std::size_t i = 0; i < direct.size(); ++i) {
    EXPECT_EQ(replayed[i].Args, direct[i].Args);
    EXPECT_EQ(replayed[i].Pen, direct[i].Pen);
  }
}

}  // namespace
}  // namespace nyplot
