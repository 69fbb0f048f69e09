#include "app/batch_labels.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>

#include "platform/services.h"
#include "port/copy_file_with_frame.h"
#include "view/dll_errors.h"
#include "view/interpreter_binding.h"

namespace nyplot {
namespace {

// The library hands the label file over to us: it goes however the run
// ends.
class TLabelFileRemover {
 public:
  explicit TLabelFileRemover(const std::string& path) : path_(path) {}
  ~TLabelFileRemover() {
    if (!path_.empty()) unlink(path_.c_str());
  }
  TLabelFileRemover(const TLabelFileRemover&) = delete;
  TLabelFileRemover& operator=(const TLabelFileRemover&) = delete;

 private:
  std::string path_;
};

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
  const TLabelFileRemover remover(labelFile);
  if (labelFile.empty()) throw EDLLProblem("DLL not found");
  CopyFileWithFrame(labelFile, target, "", "");
  return true;
}

}  // namespace nyplot
