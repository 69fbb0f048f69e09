// nyconvert PLOT OUT [options]: a plot file as a picture, without a window;
// nyconvert PLOT... --output-dir DIR [options]: many of them at once.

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

  // First, before any thread: Ctrl-C or a SIGTERM while the plot is read
  // stops the interpreter and ends the program once its object file is
  // gone; from then on they end it at once.
  nyplot::TPromptSignalWait endingSignals;
  const nyplot::TScopedBackgroundWait waitForSignals(endingSignals);
  // No window is ever shown: where Qt is needed (qt_drawing.h), it runs
  // without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  try {
    nyplot::ConvertPlot(*parsed.Options, [&endingSignals] { endingSignals.Release(); });
  } catch (...) {
    std::cerr << "nyconvert: " << nyplot::CurrentExceptionMessage() << "\n";
    return 1;
  }
  // Everything is written and closed by now. Taking down what the
  // conversion set up (Qt's application object, where it was needed: it
  // would set up the font configuration only to tear it down again) is a
  // good part of a small conversion's time.
  std::cout.flush();
  std::_Exit(0);
}
