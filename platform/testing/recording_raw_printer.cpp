#include "platform/testing/recording_raw_printer.h"

namespace nyplot {
namespace {

class TRecordingRawJob final : public TRawPrintJob {
 public:
  TRecordingRawJob(TRecordingRawPrinter& printer, std::size_t index) : printer_(printer), index_(index) {}
  ~TRecordingRawJob() override {
    if (!Job().finished) Job().abandoned = true;
  }

  bool Write(const void* data, std::size_t size) override {
    if (!error_.empty()) return false;
    if (printer_.failAfterBytes && Job().bytes.size() + size > *printer_.failAfterBytes) {
      error_ = printer_.writeError;
      return false;
    }
    Job().bytes.append(static_cast<const char*>(data), size);
    return true;
  }

  bool Finish() override {
    if (!error_.empty()) return false;
    Job().finished = true;
    return true;
  }

  const std::string& Error() const override { return error_; }

 private:
  // By index: the printer's list may grow while the job is alive.
  TRecordingRawPrinter::TJob& Job() { return printer_.jobs[index_]; }

  TRecordingRawPrinter& printer_;
  std::size_t index_;
  std::string error_;
};

}  // namespace

std::unique_ptr<TRawPrintJob> TRecordingRawPrinter::BeginJob(const std::string& title, std::string& error) {
  if (refuseWith) {
    error = *refuseWith;
    return nullptr;
  }
  jobs.push_back({title, {}, false, false});
  return std::make_unique<TRecordingRawJob>(*this, jobs.size() - 1);
}

}  // namespace nyplot
