// A main window shown headless, with the plot files and services a test
// needs.
#ifndef NYPLOT_TESTS_APP_MAIN_WINDOW_FIXTURE_H
#define NYPLOT_TESTS_APP_MAIN_WINDOW_FIXTURE_H

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QFrame>

#include "app/main_form.h"
#include "app/pan_pad.h"
#include "app/speed_button.h"
#include "app_test_support.h"
#include "child_widgets.h"
#include "platform/testing/recording_services.h"
#include "port/ny_port.h"
#include "view/ny_plot.h"

namespace nyplot::testing {

// The view's mapping, to compare one navigation with another.
struct TMappingState {
  double OriginX, OriginY, ScaleX, ScaleY, WindowWidth, WindowHeight;
  bool Zoomed, Panned;
};
TMappingState MappingOf(const TNyPlot& view);
void ExpectSameMapping(const TMappingState& a, const TMappingState& b);

// Gives the window its settings with `change` made to them.
void ChangeWindowSettings(TMainForm& form, const std::function<void(TWindowSettings&)>& change);

class MainWindowTest : public ::testing::Test {
 protected:
  ~MainWindowTest() override;

  // Creates and shows the window for these arguments, with a client area
  // of 504 x 299 (a paint box of 504 x 267), which the navigation figures
  // are worked out for.
  TMainForm& Create(const std::vector<std::string>& arguments = {});
  // The same where the window places itself on its first start.
  TMainForm& CreateAsPlaced(const std::vector<std::string>& arguments = {});
  // A window with a plot file (one page unless given), activated and drawn.
  TMainForm& CreateWithOpenPlot(const std::string& plot = kOnePagePlot, const std::string& name = "house.plt");
  std::string PlotFile(const std::string& name, const std::string& content = kOnePagePlot);

  // Runs `answer` on the next modal dialog that opens, while `open` runs.
  static void AnswerModal(const std::function<void(QWidget*)>& answer);

  void ClickPaintBox(Qt::MouseButton button, QPoint at);
  void KeyUp(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  TTempDir plots_;
  TScopedTmpDir temp_;  // where the interpreter leaves its object files
  TScopedRecordingServices services_;
  std::unique_ptr<TMainForm> form_;
  std::vector<QStringList> started_;  // instances asked for: program, then arguments
};

}  // namespace nyplot::testing

#endif
