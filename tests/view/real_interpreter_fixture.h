// A view on a paint box that opens plots through the interpreter library
// this project builds, with $TMPDIR in a scratch folder so that the files
// the runs leave can be counted.
#ifndef NYPLOT_TESTS_VIEW_REAL_INTERPRETER_FIXTURE_H
#define NYPLOT_TESTS_VIEW_REAL_INTERPRETER_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/library_loader.h"
#include "platform/testing/recording_services.h"
#include "view/interpreter_binding.h"
#include "view/ny_plot.h"
#include "view_test_support.h"

namespace nyplot::testing {

class RealInterpreterViewTest : public ::testing::Test {
 protected:
  TScopedTmpDir tmp;
  TScopedRecordingServices services;
  TFormWithPaintBox window;
  std::unique_ptr<TNyPlot> view;

  void SetUp() override {
#ifndef NYPLOT_INTERPRETER_DIR
    GTEST_SKIP() << "the interpreter library is not part of this build";
#else
    ASSERT_EQ(ExecutableDirectory(), std::string(NYPLOT_INTERPRETER_DIR) + "/")
        << "the library is expected beside the test program";
    ASSERT_TRUE(FileExists(ExecutableDirectory() + kInterpreterLibrary));
#endif
    KillInterpreter();
    view = std::make_unique<TNyPlot>();
    view->SetDisplay(window.PaintBox.get());
  }

  void TearDown() override {
    view.reset();
    KillInterpreter();
  }

  // Writes the plot file and makes it the view's.
  std::string Plot(const std::string& name, const std::string& text) {
    const std::string path = tmp.Path() + name;
    WriteFile(path, text);
    view->SetFileName(path);
    return path;
  }
};

}  // namespace nyplot::testing

#endif
