// Object files that once broke the viewer (found by tools/fuzz), opened
// directly and drawn the ways a user can ask for: each must draw what it can
// and leave the view usable.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/fake_printer.h"
#include "view/ny_plot.h"
#include "view/print_job.h"
#include "view_test_support.h"

namespace nyplot {
namespace {

using testing::TFormWithPaintBox;

const std::filesystem::path kFuzzData = std::filesystem::path(NYPLOT_TEST_DATA_DIR) / "fuzz" / "view";

class FuzzRegressionTest : public ::testing::Test {
 protected:
  TScopedFakePrinter printer;
  TFormWithPaintBox window;
  std::unique_ptr<TNyPlot> view;

  void Open(const std::string& name, TGraphOptions options = {}) {
    view = std::make_unique<TNyPlot>();
    view->SetDisplay(window.PaintBox.get());
    // The map mode first: it sets or clears true scale in the options.
    view->SetMapMode(options.Contains(goOrigScale) ? mmHiMetric : mmIsotropic);
    view->SetOptions(options);
    view->SetFileName((kFuzzData / name).string());
    view->SetActive(true);
  }

  void Paint() { window.PaintBox->Repaint(); }

  std::vector<TCanvasCall> TextCalls() const {
    std::vector<TCanvasCall> texts;
    for (const TCanvasCall& call : window.PaintBox->Canvas().Calls)
      if (call.Name == "TextOut") texts.push_back(call);
    return texts;
  }
};

TEST_F(FuzzRegressionTest, EveryFileDrawsInEveryModeAndTurn) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kFuzzData)) names.push_back(entry.path().filename());
  ASSERT_FALSE(names.empty()) << "no inputs in " << kFuzzData;
  const TGraphOptions modes[] = {{}, {goOrigScale}, {goOrigScale, goScroll}};
  for (const std::string& name : names) {
    for (TGraphOptions options : modes) {
      SCOPED_TRACE(name + " with options " + std::to_string(options.Byte()));
      Open(name, options);
      Paint();
      ASSERT_TRUE(view->PlotOpen());
      view->SetZoom(3.5);
      view->ZoomToRect({10, 10, 200, 120});
      Paint();
      view->SetRotation(90);
      Paint();
      view->RenderToBitmap();
      view->RenderToMetafile();
      view->SetRotation(0);
      Paint();
      view->ClosePlot();
      EXPECT_FALSE(view->PlotOpen());
    }
    // Printed to scale over a few of its pages, and fitted to one.
    SCOPED_TRACE(name + " printed");
    TPrintSpec spec;
    spec.FileName = (kFuzzData / name).string();
    spec.LastPage = 4;
    for (TGraphOptions options : {TGraphOptions{goPrint, goOrigScale, goPageNums}, TGraphOptions{goPrint}}) {
      spec.Options = options;
      EXPECT_NO_THROW(PrintPlotFile(name, spec));
      EXPECT_FALSE(printer.Printing());
    }
  }
}

TEST_F(FuzzRegressionTest, DirectionAtTheIntegerLimitTurnsByItsRemainder) {
  // The label's direction is 2147483000 tenths of a degree; a quarter turn of
  // the view adds 900, beyond the integer range.
  Open("label_direction_at_int_limit.dat");
  view->SetStrokeFont(false);  // the outline font's escapement
  view->SetRotation(90);
  window.PaintBox->Canvas().Calls.clear();
  Paint();
  const std::vector<TCanvasCall> texts = TextCalls();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "turned");
  EXPECT_EQ(texts[0].Font.Escapement, 1100) << "2147483900 less whole turns of 3600";
}

TEST_F(FuzzRegressionTest, TrueScalePictureOfExtremeExtentsStaysInTheDeviceRange) {
  // Extents from the smallest to the largest integer: in true scale the
  // area is the plot's own size, far beyond any picture.
  Open("extents_at_int_limits.dat", {goOrigScale});
  view->RenderToBitmap();
  EXPECT_EQ(view->OffscreenSize().X, 32767);
  EXPECT_EQ(view->OffscreenSize().Y, 32767);
  EXPECT_EQ(view->MemoryBitmap().Width(), 32767);
}

}  // namespace
}  // namespace nyplot
