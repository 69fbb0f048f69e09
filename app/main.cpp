// nyview: the label run without any window, else the main window (and the
// print run from it).
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/batch_labels.h"
#include "app/command_line.h"
#include "app/desktop_services.h"
#include "app/error_guard.h"
#include "app/main_form.h"
#include "app/toolbar_glyphs.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/services.h"
#include "view/graph.h"
#include "view/interpreter_binding.h"

#ifdef NYPLOT_HAVE_SETTINGS
#include "app/settings/settings_dialog_factory.h"
#endif

namespace nyplot {
namespace {

enum ExitCode { kSuccess = 0, kFailure = 1 };

std::vector<std::string> Arguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

void ReportError(const std::string& message) { std::fprintf(stderr, "nyview: %s\n", message.c_str()); }

// The label run: no window, no configuration file.
int LabelRun(const TCommandLine& commandLine) {
  try {
    return BatchLabels(commandLine) ? kSuccess : kFailure;
  } catch (...) {
    ReportError(CurrentExceptionMessage());
    return kFailure;
  }
}

// Printing is built later; until then the print run needs no window and
// says that it printed nothing.
int PrintRun(const TCommandLine& commandLine) {
  const std::string& source = commandLine.Argument(commandLine.PlotArgument);
  std::error_code error;
  if (source.empty() || !std::filesystem::is_regular_file(source, error)) {
    Services().Beep();
    return kFailure;
  }
  ReportError("printing is not available yet; " + source + " was not printed.");
  return kFailure;
}

int WindowRun(int argc, char** argv, const TCommandLine& commandLine) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("nyview");
  QApplication::setApplicationDisplayName(kApplicationTitle);
  QApplication::setApplicationVersion(kGraphVersion);
  QApplication::setWindowIcon(ApplicationIcon());
  TScopedDesktopServices services;
  TScopedQtClipboard clipboard;

  auto form = std::make_unique<TMainForm>(commandLine);
  form->setWindowIcon(ApplicationIcon());
#ifdef NYPLOT_HAVE_SETTINGS
  // Reading the configuration applies it, runs the start-up actions and
  // shows the window.
  std::unique_ptr<QDialog> settings = CreateSettingsDialog(*form);
  form->SetSettingsDialog(settings.get());
#else
  form->show();
#endif
  const int result = application.exec();
#ifdef NYPLOT_HAVE_SETTINGS
  settings.reset();
#endif
  form.reset();
  return result;
}

int Run(int argc, char** argv) {
  TCommandLine commandLine;
  try {
    commandLine = ParseCommandLine(Arguments(argc, argv), SystemConfigLocations());
  } catch (...) {
    ReportError(CurrentExceptionMessage());
    return kFailure;
  }
  if (commandLine.ShowUsage) {
    std::fputs(UsageText().c_str(), stdout);
    return kSuccess;
  }
  if (commandLine.ShowVersion) {
    std::printf("nyview %s\n", kGraphVersion);
    return kSuccess;
  }
  int result = kSuccess;
  if (commandLine.LabelMode)
    result = LabelRun(commandLine);
  else if (commandLine.PrintMode)
    result = PrintRun(commandLine);
  else
    result = WindowRun(argc, argv, commandLine);
  if (InterpreterLoaded()) Guarded(UnloadInterpreter);
  return result;
}

}  // namespace
}  // namespace nyplot

int main(int argc, char** argv) { return nyplot::Run(argc, argv); }
