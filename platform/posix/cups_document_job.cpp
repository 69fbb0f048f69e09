#include "platform/posix/cups_document_job.h"

#include <cups/cups.h>

#include "platform/posix/cups_connection.h"

namespace nyplot {

int PrintDocumentOnQueue(const std::string& queue, const std::string& path, const std::string& title,
                         const TJobOptions& options, std::string& error) {
  THttp http = ConnectToScheduler();
  if (!http) {
    error = LastCupsError("The print system cannot be reached");
    return 0;
  }
  cups_option_t* cupsOptions = nullptr;
  int count = 0;
  for (const auto& [name, value] : options) count = cupsAddOption(name.c_str(), value.c_str(), count, &cupsOptions);
  const int job = cupsPrintFile2(http.get(), queue.c_str(), path.c_str(), title.c_str(), count, cupsOptions);
  cupsFreeOptions(count, cupsOptions);
  if (job <= 0) error = LastCupsError("The print queue did not accept the job");
  return job > 0 ? job : 0;
}

}  // namespace nyplot
