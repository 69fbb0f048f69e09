// nyconvert PLOT OUT [options]: a plot file as a picture, without a window;
// nyconvert PLOT... --output-dir DIR [options]: many of them at once.
#include <QGuiApplication>
#include <malloc.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "batch_conversion.h"
#include "convert_options.h"
#include "platform/background_task.h"
#include "platform/exceptions.h"
#include "plot_converter.h"
#include "prompt_signal_wait.h"
#include "platform/qt/qt_messages.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const nyplot::TParsedOptions parsed = nyplot::ParseConvertOptions(args);
  if (!parsed.Options) {
    std::cerr << "nyconvert: " << parsed.Error << "\n\n" << nyplot::kConvertUsage;
    return 2;
  }
  if (parsed.Options->Help) {
    std::cout << nyplot::kConvertUsage;
    return 0;
  }
  // Its workers are processes of this one, forked before any thread.
  if (parsed.Options->Batch) return nyplot::ConvertBatch(*parsed.Options);

  // A conversion lives a moment: the memory the interpreter's run frees is
  // what reading its object file takes next. Kept by the allocator, rather
  // than handed back to the system and asked for again, it need not be
  // mapped and cleared a second time (a third of the page faults of a
  // large plot).
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  // First, before any thread: Ctrl-C or a SIGTERM while the plot is read
  // stops the interpreter and ends the program once its object file is
  // gone; from then on they end it at once.
  nyplot::TPromptSignalWait endingSignals;
  const nyplot::TScopedBackgroundWait waitForSignals(endingSignals);
  // No window is ever shown: the converter runs without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  nyplot::SilenceRoutineQtNotes();
  QGuiApplication application(argc, argv);
  try {
    nyplot::ConvertPlot(*parsed.Options, [&endingSignals] { endingSignals.Release(); });
  } catch (...) {
    std::cerr << "nyconvert: " << nyplot::CurrentExceptionMessage() << "\n";
    return 1;
  }
  // Everything is written and closed by now. Taking down the application
  // object would only set up the font configuration to tear it down again,
  // a good part of a small conversion's time.
  std::cout.flush();
  std::_Exit(0);
}
