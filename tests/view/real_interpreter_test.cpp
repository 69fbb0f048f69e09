// The binding against the interpreter library this project builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/library_loader.h"
#include "real_interpreter_fixture.h"
#include "view/interpreter_binding.h"
#include "view/open_failures.h"

namespace nyplot {
namespace {

using testing::FileExists;

class RealInterpreterTest : public testing::RealInterpreterViewTest {
 protected:
  bool LibraryInProcess() {
    TLibraryHandle handle = LibraryLoader().LoadedHandle(ExecutableDirectory() + kInterpreterLibrary);
    if (handle) LibraryLoader().Free(handle);
    return handle != nullptr;
  }
};

TEST_F(RealInterpreterTest, LoadsBesideTheProgramWithMatchingVersion) {
  ASSERT_TRUE(EnsureInterpreter());
  EXPECT_EQ(InterpreterVersion(), "32.07e");
  EXPECT_TRUE(LibraryInProcess());
}

TEST_F(RealInterpreterTest, OpenCloseOpenLeavesNoObjectFile) {
  const std::string plot = Plot("box.plt", "IN;SP1;PU0,0;PD4000,0,4000,1000,0,1000,0,0;PU;");
  view->OpenPlot();
  ASSERT_TRUE(view->PlotOpen());
  EXPECT_TRUE(view->TemporaryObjectFile());
  EXPECT_EQ(view->FullName().rfind(tmp.Path(), 0), 0u) << view->FullName();
  EXPECT_EQ(view->Header().xMax, 4000);
  EXPECT_EQ(view->Header().yMax, 1000);
  EXPECT_GT(view->Header().lineCount, 0);
  ASSERT_TRUE(view->Document());
  EXPECT_EQ(view->Document()->Lines().size(), static_cast<std::size_t>(view->Header().lineCount));

  view->ClosePlot();
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{"box.plt"});
  EXPECT_EQ(view->FullName(), plot);
  view->OpenPlot();
  EXPECT_TRUE(view->PlotOpen());
  view->ClosePlot();
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{"box.plt"});
}

TEST_F(RealInterpreterTest, StartOffsetOpensTheNextPage) {
  const std::string plot = Plot("pages.plt", "IN;SP1;PU0,0;PD1000,0,1000,1000,0,0;PG;SP1;PU0,0;PD3000,0,3000,2000,0,0;PU;");
  view->OpenPlot();
  ASSERT_TRUE(view->PlotOpen());
  EXPECT_EQ(view->Header().xMax, 1000);
  const int32_t nextPage = view->OptionWord();
  ASSERT_GT(nextPage, 0);

  view->SetFileName(plot);
  view->SetOptionWord(nextPage);
  view->OpenPlot();
  ASSERT_TRUE(view->PlotOpen());
  EXPECT_EQ(view->Header().xMax, 3000);
  EXPECT_EQ(view->OptionWord(), 0);
  view->ClosePlot();
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{"pages.plt"});
}

TEST_F(RealInterpreterTest, PlotWithoutDrawingSaysSoAndNamesTheFile) {
  const std::string plot = Plot("empty.plt", "IN;SP1;");
  view->SetActive(true);
  try {
    window.PaintBox->Repaint();
    ADD_FAILURE() << "no error";
  } catch (const ENoDrawing& error) {
    EXPECT_EQ(error.Message(), NoDrawingText(plot));
  }
  EXPECT_FALSE(view->PlotOpen());
  EXPECT_EQ(services.beeps, 1);
  EXPECT_FALSE(view->DisplayHooked());
  EXPECT_EQ(view->FullName(), "");
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{"empty.plt"});
}

TEST_F(RealInterpreterTest, KillWithAPlotOpenKeepsItDrawable) {
  Plot("box.plt", "IN;SP1;PU0,0;PD4000,0,4000,1000;PU;");
  view->OpenPlot();
  ASSERT_TRUE(view->PlotOpen());
  ASSERT_TRUE(EnsureInterpreter());  // a second reference

  KillInterpreter();
  EXPECT_FALSE(InterpreterLoaded());
  EXPECT_FALSE(LibraryInProcess());
  EXPECT_TRUE(view->PlotOpen());
  ASSERT_TRUE(view->Document());
  EXPECT_FALSE(view->Document()->Lines().empty());

  view->ClosePlot();
  view->OpenPlot();
  EXPECT_TRUE(view->PlotOpen());
  EXPECT_TRUE(InterpreterLoaded());
}

TEST_F(RealInterpreterTest, UnloadGivesTheLibraryBack) {
  ASSERT_TRUE(EnsureInterpreter());
  UnloadInterpreter();
  EXPECT_FALSE(InterpreterLoaded());
  EXPECT_FALSE(LibraryInProcess());
  UnloadInterpreter();  // once more does nothing
}

}  // namespace
}  // namespace nyplot
