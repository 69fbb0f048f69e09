#include "app/batch_labels.h"

#include <cstdint>
#include <filesystem>

#include "platform/services.h"
#include "platform/temp_files.h"
#include "port/copy_file_with_frame.h"
#include "view/dll_errors.h"
#include "view/interpreter_binding.h"

namespace nyplot {
namespace {

bool IsFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool BatchLabels(const TCommandLine& commandLine) {
  const std::string source = commandLine.Argument(commandLine.PlotArgument);
  if (!IsFile(source)) {
    Services().Beep();
    return false;
  }
  const std::string target = commandLine.TextArgument > 0
                                 ? commandLine.Argument(commandLine.TextArgument)
                                 : std::filesystem::path(source).replace_extension(".TXT").string();
  // Without the library there is nothing to write; the target stays as it
  // was.
  if (!EnsureInterpreter()) throw EDLLNotFound("NYPLOT32.DLL not found");
  int32_t word = 0;
  const std::string labelFile = CallLabels(source, word);
  // The library hands the label file over to us: it goes however the run
  // ends.
  const TFileRemover remover(labelFile);
  if (labelFile.empty()) throw EDLLProblem("DLL not found");
  CopyFileWithFrame(labelFile, target, "", "");
  return true;
}

}  // namespace nyplot
