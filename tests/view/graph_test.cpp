// The general part of the view: creation, activation, the registry that
// hooks displays, options, the display's canvas and palettes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/fake_printer.h"
#include "view/ny_plot.h"
#include "view/view_registry.h"
#include "view_test_support.h"

namespace nyplot {
namespace {

using testing::TFormWithPaintBox;

// Writes into a shared log which view drew, and in which order.
void LogPaints(TGraph& view, std::vector<std::string>& log, const std::string& name) {
  view.SetPaintTiming(ptBefore);
  view.SetOnPaint([&log, name] { log.push_back(name); });
}

TEST(GraphCreationTest, StartsWithItsInitialValues) {
  TNyPlot view;
  EXPECT_EQ(view.Version(), "32.07e");
  EXPECT_EQ(view.MapMode(), mmIsotropic);
  EXPECT_EQ(view.PaintTiming(), ptBefore);
  EXPECT_EQ(view.Options(), TGraphOptions{});
  EXPECT_EQ(view.StartPage(), 1);
  EXPECT_EQ(view.EndPage(), 9999);
  EXPECT_EQ(view.WidthCorrection(), 4);
  EXPECT_TRUE(view.OptimizePlotSize());
  EXPECT_TRUE(view.OwnPrintJob());
  EXPECT_FALSE(view.Active());
  EXPECT_EQ(view.Align(), (TAlignment{haCenter, vaCenter}));
  EXPECT_EQ(view.DeviceMapMode(), 8);
  EXPECT_FALSE(view.Transform().Rotation());
  EXPECT_EQ(view.OptionWord(), 0);
  EXPECT_EQ(view.PenWidth(1), 25);
  EXPECT_EQ(view.PenWidth(255), 25);
  EXPECT_EQ(view.BackgroundColor(), clWhite);
  EXPECT_EQ(view.Display(), nullptr);
  EXPECT_EQ(view.OutputCanvas(), nullptr);
}

TEST(GraphCreationTest, TheDisplayPaintsInTheViewsBackground) {
  TFormWithPaintBox window;
  TNyPlot view;
  view.SetBackgroundColor(clTeal);
  view.SetDisplay(window.PaintBox.get());
  EXPECT_EQ(view.Display(), window.PaintBox.get());
  EXPECT_EQ(view.OutputCanvas(), &window.PaintBox->Canvas());
  EXPECT_EQ(window.PaintBox->Canvas().Brush.Color, clTeal);
  view.SetDisplay(nullptr);
  EXPECT_EQ(view.OutputCanvas(), nullptr);
}

class GraphActivationTest : public ::testing::Test {
 protected:
  TFormWithPaintBox window;
  TScopedFakePrinter printer;
  int activations = 0;
  int deactivations = 0;

  // The general part draws nothing but fires OnPaint, which shows who drew.
  template <typename View = TNyPlot>
  std::unique_ptr<View> MakeView(TDisplay* display) {
    auto view = std::make_unique<View>();
    view->SetDisplay(display);
    view->SetOnActivate([this] { ++activations; });
    view->SetOnDeactivate([this] { ++deactivations; });
    return view;
  }
};

TEST_F(GraphActivationTest, HooksAPaintBoxAndLetsGoAgain) {
  auto view = MakeView(window.PaintBox.get());
  view->SetActive(true);
  EXPECT_TRUE(view->Active());
  EXPECT_TRUE(view->DisplayHooked());
  EXPECT_TRUE(IsAttached(*view));
  EXPECT_TRUE(view->Changed());
  EXPECT_EQ(activations, 1);

  view->SetActive(false);
  EXPECT_FALSE(view->DisplayHooked());
  EXPECT_FALSE(IsAttached(*view));
  EXPECT_FALSE(window.PaintBox->OnPaint());
  EXPECT_EQ(deactivations, 1);
}

TEST_F(GraphActivationTest, AHookedViewMovesItsHookWithItsDisplay) {
  auto view = MakeView(window.PaintBox.get());
  view->SetActive(true);
  view->SetDisplay(window.Form.get());
  EXPECT_FALSE(window.PaintBox->OnPaint());
  EXPECT_TRUE(window.Form->OnPaint());
  EXPECT_EQ(HookingGraph(window.Form.get()), view.get());
}

TEST_F(GraphActivationTest, DisplayThatCannotPaintLeavesTheViewInactive) {
  TFakeDisplay other(TDisplayKind::dkOther, 100, 100);
  auto view = MakeView(&other);
  view->SetActive(true);
  EXPECT_FALSE(view->Active());
  EXPECT_EQ(activations, 0);
}

TEST_F(GraphActivationTest, ViewWithoutDisplayFallsBackButReports) {
  auto view = MakeView(nullptr);
  view->SetChanged(false);
  view->SetActive(true);
  EXPECT_FALSE(view->Active());
  EXPECT_TRUE(view->Changed());
  EXPECT_EQ(activations, 1);
}

class DisplayRegistryTest : public GraphActivationTest {
 protected:
  std::vector<std::string> log;

  void SetUp() override {
    window.PaintBox->SetOnPaint([this] { log.push_back("own"); });
  }

  // Two active views on the paint box that log their paints, the first
  // activated first.
  std::pair<std::unique_ptr<TGraph>, std::unique_ptr<TGraph>> TwoActiveViews() {
    auto first = MakeView<TGraph>(window.PaintBox.get());
    auto second = MakeView<TGraph>(window.PaintBox.get());
    LogPaints(*first, log, "first");
    LogPaints(*second, log, "second");
    first->SetActive(true);
    second->SetActive(true);
    return {std::move(first), std::move(second)};
  }
};

TEST_F(DisplayRegistryTest, TwoViewsOnOnePaintBoxDrawSecondThenFirst) {
  auto [first, second] = TwoActiveViews();
  EXPECT_EQ(HookingGraph(window.PaintBox.get()), first.get());
  window.PaintBox->Repaint();
  EXPECT_EQ(log, (std::vector<std::string>{"own", "second", "first"}));
}

TEST_F(DisplayRegistryTest, PaintTimingPlacesTheDisplaysOwnHandler) {
  struct TCase {
    TPaintTiming timing;
    std::vector<std::string> expected;
  };
  for (const TCase& c : {TCase{ptBefore, {"own", "view"}}, TCase{ptAfter, {"view", "own"}}, TCase{ptReplace, {}}}) {
    log.clear();
    TGraph view;
    view.SetDisplay(window.PaintBox.get());
    view.SetOnPaint([this] { log.push_back("view"); });
    view.SetPaintTiming(c.timing);
    view.SetActive(true);
    window.PaintBox->Repaint();
    EXPECT_EQ(log, c.expected) << "timing " << int{c.timing};
  }
}

TEST_F(DisplayRegistryTest, LastViewLeavingGivesTheHandlerBack) {
  auto [first, second] = TwoActiveViews();

  // The hooking view goes first: the other takes the event over, with the
  // display's own handler still in front.
  first.reset();
  window.PaintBox->Repaint();
  EXPECT_EQ(log, (std::vector<std::string>{"own", "second"}));

  second.reset();
  log.clear();
  window.PaintBox->Repaint();
  EXPECT_EQ(log, std::vector<std::string>{"own"});
}

TEST_F(DisplayRegistryTest, ReactivationPicksUpSmoothRefresh) {
  auto view = MakeView<TGraph>(window.PaintBox.get());
  LogPaints(*view, log, "plot");
  view->SetActive(true);
  view->SetSmoothRefresh(true);
  window.PaintBox->Repaint();
  EXPECT_EQ(log, (std::vector<std::string>{"own", "plot"}));
  log.clear();
  view->SetActive(false);
  view->SetActive(true);
  window.PaintBox->Repaint();
  EXPECT_EQ(log, std::vector<std::string>{"own"});
}

class GraphOptionsTest : public GraphActivationTest {};

TEST_F(GraphOptionsTest, TrueScaleOptionSelectsPagesUnlessScrolling) {
  auto view = MakeView(window.PaintBox.get());
  view->SetOptions({goOrigScale});
  EXPECT_TRUE(view->PagedView());
  view->SetOptions({goOrigScale, goScroll});
  EXPECT_FALSE(view->PagedView());
}

TEST_F(GraphOptionsTest, HiMetricMapModeIsTheTrueScaleOption) {
  auto view = MakeView(window.PaintBox.get());
  view->SetMapMode(mmHiMetric);
  EXPECT_TRUE(view->Options().Contains(goOrigScale));
  view->SetMapMode(mmAnisotropic);
  EXPECT_FALSE(view->Options().Contains(goOrigScale));
}

TEST_F(GraphOptionsTest, BlackPrintOffStaysOff) {
  auto view = MakeView(window.PaintBox.get());
  view->SetBlackPrint(true);
  EXPECT_TRUE(view->Options().Contains(goBlackPrint));
  view->SetBlackPrint(false);
  EXPECT_FALSE(view->BlackPrint());
  view->SetOptions(view->Options() + goGrid);
  EXPECT_FALSE(view->BlackPrint());
}

TEST(GraphPaletteTest, FixedPalettesAtCreation) {
  TNyPlot view;
  EXPECT_EQ(view.PenColor(1), RGB(255, 0, 0));
  EXPECT_EQ(view.PenColor(7), RGB(250, 250, 250));
  EXPECT_EQ(view.PenColor(9), RGB(150, 150, 150));
  EXPECT_EQ(view.PenColor(10), RGB(166, 202, 240));
  EXPECT_EQ(view.PenColor(20), clWhite);
  EXPECT_EQ(view.PenColor(21), clBlack);
}

TEST(GraphPaletteTest, PensOutsideTheTableAreIgnored) {
  TNyPlot view;
  std::vector<TColor> before;
  for (int pen = 1; pen <= 255; ++pen) before.push_back(view.PenColor(pen));
  view.SetPenColor(0, clNavy);
  view.SetPenColor(256, clNavy);
  view.SetPenWidth(-1, 99);
  for (int pen = 1; pen <= 255; ++pen) EXPECT_EQ(view.PenColor(pen), before[pen - 1]) << pen;
  EXPECT_EQ(view.PenWidth(1), 25);

  view.SetChanged(false);
  view.SetPenColor(255, clNavy);
  EXPECT_EQ(view.PenColor(255), clNavy);
  EXPECT_TRUE(view.Changed());
  view.SetPen3(clOlive);
  EXPECT_EQ(view.Pen3(), clOlive);
}

TEST(GraphFileNameTest, SplitsIntoFolderAndName) {
  TNyPlot view;
  view.SetFileName("/data/plots/house.plt");
  EXPECT_EQ(view.GraphDir(), "/data/plots/");
  EXPECT_EQ(view.GraphName(), "house.plt");
  EXPECT_EQ(view.FullName(), "/data/plots/house.plt");
  view.SetFileName("local.plt");
  EXPECT_EQ(view.GraphDir(), "");
  EXPECT_EQ(view.FullName(), "local.plt");
}

}  // namespace
}  // namespace nyplot
