#include "app/batch_labels.h"

#include <filesystem>

#include "platform/device_file.h"
#include "platform/regular_file.h"
#include "platform/services.h"
#include "platform/temp_files.h"
#include "port/copy_file_with_frame.h"
#include "view/dll_errors.h"
#include "view/interpreter_binding.h"
#include "view/label_run.h"
#include "view/open_failures.h"

namespace nyplot {

bool BatchLabels(const TCommandLine& commandLine) {
  const TPlotFileLookup plot = PlotFileOf(commandLine);
  if (!plot.Found()) {
    // A pipe or a device would never end: that is said, where a plot that
    // is not there only beeps.
    if (plot.Kind == TFileKind::Special) throw EInOutError(plot.Error);
    Services().Beep();
    return false;
  }
  const std::string& source = plot.Path;
  const std::string target = commandLine.TextArgument > 0
                                 ? commandLine.Argument(commandLine.TextArgument)
                                 : std::filesystem::path(source).replace_extension(".TXT").string();
  // The label text replaces the target: the target must not be the plot
  // under any name (the same name, a link to it), or the plot is lost.
  if (source == target || IsSameFile(source, target)) throw EInOutError("File cannot be copied onto itself");
  // Without the library there is nothing to write; the target stays as it
  // was.
  if (!EnsureInterpreter()) throw EDLLNotFound("NYPLOT32.DLL not found");
  if (!InterpreterHasLabels()) throw EDLLProblem("DLL not found");
  const TInterpreterReply reply = RunLabels(source);
  // The library hands the label file over to us: it goes however the run
  // ends.
  const TFileRemover remover(reply.Name);
  if (reply.Name.empty()) throw EDLLProblem(reply.Reason.empty() ? NoDrawingText(source) : reply.Reason);
  CopyFileWithFrame(reply.Name, target, "", "");
  return true;
}

}  // namespace nyplot
