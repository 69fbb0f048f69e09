// Tests of Qt code run inside one application object, headless unless
// told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "view/interpreter_binding.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // As the program does at its end, while the loader still exists.
  if (nyplot::InterpreterLoaded()) nyplot::UnloadInterpreter();
  return result;
}
