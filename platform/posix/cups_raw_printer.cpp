// Raw jobs on a CUPS queue: the job's single document has the format
// application/vnd.cups-raw, so the scheduler hands its bytes to the
// printer's device without any filter.
#include <cups/cups.h>

#include <memory>
#include <string>

#include "platform/posix/cups_connection.h"
#include "platform/raw_print_job.h"

namespace nyplot {
namespace {

class TCupsRawJob final : public TRawPrintJob {
 public:
  // Creates the job on `queue` and opens its one raw document.
  static std::unique_ptr<TCupsRawJob> Begin(THttp http, const std::string& queue, const std::string& title,
                                            std::string& error) {
    int jobId = cupsCreateJob(http.get(), queue.c_str(), title.c_str(), 0, nullptr);
    if (jobId <= 0) {
      error = LastCupsError("The print queue did not accept the job");
      return nullptr;
    }
    auto job = std::make_unique<TCupsRawJob>(std::move(http), queue, jobId);
    if (cupsStartDocument(job->http_.get(), queue.c_str(), jobId, title.c_str(), CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
      error = LastCupsError("The print queue did not accept the job");
      return nullptr;
    }
    return job;
  }

  TCupsRawJob(THttp http, std::string queue, int jobId)
      : http_(std::move(http)), queue_(std::move(queue)), jobId_(jobId) {}

  ~TCupsRawJob() override {
    if (finished_) return;
    // A job left unfinished would hold the queue until it times out. The
    // job's own connection is stuck inside its document, so a fresh one
    // carries the cancel.
    http_.reset();
    if (THttp http = ConnectToScheduler()) cupsCancelJob2(http.get(), queue_.c_str(), jobId_, 0);
  }

  bool Write(const void* data, std::size_t size) override {
    if (!error_.empty()) return false;
    if (size == 0) return true;
    if (cupsWriteRequestData(http_.get(), static_cast<const char*>(data), size) != HTTP_STATUS_CONTINUE) {
      error_ = LastCupsError("Writing to the print queue failed");
      return false;
    }
    return true;
  }

  bool Finish() override {
    if (finished_) return error_.empty();
    finished_ = true;
    if (cupsFinishDocument(http_.get(), queue_.c_str()) >= IPP_STATUS_REDIRECTION_OTHER_SITE &&
        error_.empty())
      error_ = LastCupsError("The print queue did not accept the job");
    return error_.empty();
  }

  const std::string& Error() const override { return error_; }

 private:
  THttp http_;
  std::string queue_;
  int jobId_;
  bool finished_ = false;
  std::string error_;
};

class TCupsRawPrinter final : public TRawPrinter {
 public:
  explicit TCupsRawPrinter(std::string queue) : queue_(std::move(queue)) {}

  std::unique_ptr<TRawPrintJob> BeginJob(const std::string& title, std::string& error) override {
    THttp http = ConnectToScheduler();
    if (!http) {
      error = LastCupsError("The print system cannot be reached");
      return nullptr;
    }
    std::string queue = queue_.empty() ? DefaultQueue(http.get()) : queue_;
    if (queue.empty()) {
      error = "No default printer is set up";
      return nullptr;
    }
    return TCupsRawJob::Begin(std::move(http), queue, title, error);
  }

 private:
  // The user's default (lpoptions, LPDEST, PRINTER) before the server's.
  static std::string DefaultQueue(http_t* http) {
    cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
    if (!dest) return {};
    std::string name = dest->name;
    cupsFreeDests(1, dest);
    return name;
  }

  std::string queue_;
};

}  // namespace

std::unique_ptr<TRawPrinter> MakeQueueRawPrinter(const std::string& queue) {
  return std::make_unique<TCupsRawPrinter>(queue);
}

}  // namespace nyplot
