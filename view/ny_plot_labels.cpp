// Saving the plot's label texts: the library's label run writes them into
// a file of its own, which is copied to the chosen name and removed.
#include "platform/exceptions.h"
#include "platform/file_extension.h"
#include "platform/temp_files.h"
#include "view/dll_errors.h"
#include "view/export_copy_file.h"
#include "view/interpreter_binding.h"
#include "view/label_run.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

// Where the library names no cause of its own.
constexpr char kLabelRunFailed[] = "NYPLOT32.DLL problem or plotfile not found";

}  // namespace

void TNyPlot::SaveLabels(const std::string& fileName) {
  if (UpperExtension(fileName) != ".TXT") return;
  // Saying nothing would let the user believe the labels were saved.
  if (!EnsureInterpreter()) throw EDLLNotFound("NYPLOT32.DLL not found");
  TInterpreterReply reply;
  try {
    // The labels of the page on view.
    reply = RunLabels(GraphPath(), openedOffset_);
  } catch (const Exception& error) {
    throw EDLLProblem(error.Message());
  }
  const TFileRemover remover(reply.Name);
  // The user stopped it: there is nothing to tell, and the target stays
  // as it was.
  if (reply.Reason == kCancelledReason) return;
  if (reply.Name.empty()) throw EDLLProblem(reply.Reason.empty() ? kLabelRunFailed : reply.Reason);
  try {
    CopyFileTo(reply.Name, fileName);
  } catch (const EInOutError& error) {
    // The copy's own message names the file and the reason.
    throw EDLLProblem(error.Message());
  }
}

}  // namespace nyplot
