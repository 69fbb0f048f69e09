// Saving the plot's label texts: the library's label run writes them into
// a file of its own, which is copied to the chosen name and removed.
#include "platform/exceptions.h"
#include "platform/temp_files.h"
#include "view/dll_errors.h"
#include "view/export_copy_file.h"
#include "platform/file_extension.h"
#include "view/interpreter_binding.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr char kLabelRunFailed[] = "NYPLOT32.DLL problem or plotfile not found";

}  // namespace

void TNyPlot::SaveLabels(const std::string& fileName) {
  if (UpperExtension(fileName) != ".TXT") return;
  // Saying nothing would let the user believe the labels were saved.
  if (!EnsureInterpreter()) throw EDLLNotFound("NYPLOT32.DLL not found");
  // A word of its own: what the label run leaves in it (the next page's
  // offset) must not make the view open a later page next time.
  int32_t word = 0;
  std::string labelFile;
  try {
    labelFile = CallLabels(GraphDir() + GraphName(), word);
  } catch (const Exception&) {
    throw EDLLProblem(kLabelRunFailed);
  }
  const TFileRemover remover(labelFile);
  if (labelFile.empty()) throw EDLLProblem(kLabelRunFailed);
  try {
    CopyFileTo(labelFile, fileName);
  } catch (const EInOutError& error) {
    // The copy's own message names the file and the reason.
    throw EDLLProblem(error.Message());
  }
}

}  // namespace nyplot
