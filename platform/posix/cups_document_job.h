// A finished document (a PDF file the program drew) handed to a CUPS
// queue as one job, with the job options the user chose.
#ifndef NYPLOT_PLATFORM_POSIX_CUPS_DOCUMENT_JOB_H
#define NYPLOT_PLATFORM_POSIX_CUPS_DOCUMENT_JOB_H

#include <string>
#include <utility>
#include <vector>

namespace nyplot {

using TJobOptions = std::vector<std::pair<std::string, std::string>>;

// The job's id, or 0 with `error` set to the scheduler's reason.
int PrintDocumentOnQueue(const std::string& queue, const std::string& path, const std::string& title,
                         const TJobOptions& options, std::string& error);

}  // namespace nyplot

#endif
