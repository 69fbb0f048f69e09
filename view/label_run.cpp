#include "view/label_run.h"

#include <cstdint>

#include "platform/background_task.h"
#include "platform/temp_files.h"

namespace nyplot {

TInterpreterReply RunLabels(const std::string& plot, int32_t offset) {
  TInterpreterReply reply;
  const std::string name = offset > 0 ? plot + " -Z" + std::to_string(offset) : plot;
  TBackgroundTask task(
      plot,
      [&reply, &name](TBackgroundTask& self) {
        self.SetPhase("Reading the labels of");
        // A word of its own: the next page's offset that the run leaves
        // belongs to no view.
        int32_t word = 0;
        reply = CallLabelsReply(name, word);
        // The label file may outlive a crash of ours before it is copied:
        // marked, the next start finds it.
        reply.Name = MarkTempFile(reply.Name);
      },
      ResetInterpreter);
  // A window that is painting cannot wait here; the label run is not
  // worth a second way through, it is waited for all the same.
  if (!BackgroundWait().Run(task, {})) task.WaitFinished();
  task.RethrowFailure();
  if (!task.CancelRequested()) return reply;
  RemoveTempFile(reply.Name);
  return {{}, kCancelledReason};
}

}  // namespace nyplot
