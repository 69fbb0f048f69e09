// nyview: the label run without any window, else the main window (and the
// print run from it).
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/batch_labels.h"
#include "app/batch_print.h"
#include "app/command_line.h"
#include "app/desktop_services.h"
#include "app/error_guard.h"
#include "app/exit_on_signal.h"
#include "app/main_form.h"
#include "app/settings_dialog_factory.h"
#include "app/toolbar_glyphs.h"
#include "app/window_background_wait.h"
#include "platform/background_task.h"
#include "platform/installation.h"
#include "platform/printer.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_messages.h"
#include "platform/qt/qt_printer.h"
#include "platform/services.h"
#include "platform/temp_files.h"
#include "platform/termination_signals.h"
#include "view/graph.h"
#include "view/interpreter_binding.h"

namespace nyplot {
namespace {

enum ExitCode { kSuccess = 0, kFailure = 1 };

std::vector<std::string> Arguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

// The printer of this run is the current one for as long as it exists.
using TScopedPrinter = TInstallation<TPrinter, &SetPrinter>;

void ReportError(const std::string& message) { std::fprintf(stderr, "nyview: %s\n", message.c_str()); }

constexpr char kTempFileMark[] = "nyview";

// The label run: no window, no configuration file.
int LabelRun(const TCommandLine& commandLine) {
  // Before any thread: a signal stops the library's run, and the program
  // ends by it once the label file is gone.
  TTerminationSignalWait endingSignals;
  const TScopedBackgroundWait waitForSignals(endingSignals);
  int result = kFailure;
  try {
    result = BatchLabels(commandLine) ? kSuccess : kFailure;
  } catch (...) {
    ReportError(CurrentExceptionMessage());
  }
  endingSignals.Release();
  return result;
}

// The print run: the window and its settings exist, because they decide
// how the plot prints, but nothing is shown and no dialog ever opens; Qt
// draws without a display, so that the run works from a terminal or a
// script.
int PrintRun(int argc, char** argv, const TCommandLine& commandLine) {
  // Before any thread: a signal stops the interpreter or the print at the
  // next sheet, and the program ends by it once nothing of the print is
  // left.
  TTerminationSignalWait endingSignals;
  const TScopedBackgroundWait waitForSignals(endingSignals);
  // Said before any window or printer is set up for nothing.
  if (const TExpected<std::string> plot = PrintRunPlot(commandLine); !plot) {
    Services().Beep();
    ReportError(plot.Reason());
    return kFailure;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  bool printed = false;
  {
    QApplication application(argc, argv);
    QApplication::setApplicationName("nyview");
    QApplication::setApplicationDisplayName(kApplicationTitle);
    QApplication::setApplicationVersion(kGraphVersion);
    TQtPrinter printer;
    TScopedPrinter current(printer);
    Guarded([&] {
      auto form = std::make_unique<TMainForm>(commandLine);
      // Nobody is there to choose a plot file.
      form->Hooks().ChoosePlotFile = [] { return QString(); };
      std::unique_ptr<QDialog> settings = CreateSettingsDialog(*form);
      form->SetSettingsDialog(settings.get());
      printed = BatchPrint(*form, std::cout, std::cerr, isatty(STDERR_FILENO) != 0,
                           [&endingSignals] { return endingSignals.CaughtSignal() != 0; });
    });
  }
  std::cout.flush();
  endingSignals.Release();
  return printed ? kSuccess : kFailure;
}

// A plot file named on the command line that is not there: said first,
// before the window offers its open dialog or stays empty.
void TellAboutMissingPlot(const TCommandLine& commandLine) {
  if (const auto message = MissingPlotMessage(commandLine))
    Services().MessageBox(*message, kApplicationTitle, TMessageIcon::Error);
}

// `endingSignal` tells which signal ended the run (exit_on_signal.h), for
// the program to end by it.
int WindowRun(int argc, char** argv, const TCommandLine& commandLine, int& endingSignal) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("nyview");
  // No display name: Qt would append it to every window's caption, and the
  // captions are the program's own. The desktop file gives the windows
  // their name and icon in the desktop's task list.
  QGuiApplication::setDesktopFileName("nyview");
  QApplication::setApplicationVersion(kGraphVersion);
  QApplication::setWindowIcon(ApplicationIcon());
  TScopedDesktopServices services;
  TQtPrinter printer;
  TScopedPrinter current(printer);
  TScopedQtClipboard clipboard;
  // Before the window: its views end their work before the waiter goes.
  TScopedWindowBackgroundWait backgroundWait;
  const TExitOnSignal exitOnSignal(backgroundWait.Wait());

  TellAboutMissingPlot(commandLine);
  auto form = std::make_unique<TMainForm>(commandLine);
  form->setWindowIcon(ApplicationIcon());
  // Reading the configuration applies it, runs the start-up actions and
  // shows the window.
  std::unique_ptr<QDialog> settings = CreateSettingsDialog(*form);
  form->SetSettingsDialog(settings.get());
  // A signal during the start-up (in a box or the open dialog) ends the
  // run before its event loop begins.
  const int result = exitOnSignal.Signal() == 0 ? application.exec() : kFailure;
  endingSignal = exitOnSignal.Signal();
  settings.reset();
  form.reset();
  return result;
}

int Run(int argc, char** argv) {
  // Whichever run makes an application object, standard error carries
  // only what matters to the user.
  SilenceRoutineQtNotes();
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
  // Every run leaves files in the temporary folder while it works (object
  // and label files, the clipboard's, mail attachments). Marked from the
  // start, before any thread, those that outlive a crash go at a later
  // start.
  MarkTempFilesAs(kTempFileMark);
  RemoveStaleTempFiles();
  int result = kSuccess;
  int endingSignal = 0;
  if (commandLine.LabelMode)
    result = LabelRun(commandLine);
  else if (commandLine.PrintMode)
    result = PrintRun(argc, argv, commandLine);
  else
    result = WindowRun(argc, argv, commandLine, endingSignal);
  if (InterpreterLoaded()) Guarded(UnloadInterpreter);
  if (endingSignal != 0) EndBySignal(endingSignal);
  return result;
}

}  // namespace
}  // namespace nyplot

int main(int argc, char** argv) { return nyplot::Run(argc, argv); }
