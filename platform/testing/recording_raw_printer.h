// Test double of a raw print queue: keeps every job's title and bytes and
// can be told to refuse jobs or to fail part-way through one.
#ifndef NYPLOT_PLATFORM_TESTING_RECORDING_RAW_PRINTER_H
#define NYPLOT_PLATFORM_TESTING_RECORDING_RAW_PRINTER_H

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/raw_print_job.h"

namespace nyplot {

class TRecordingRawPrinter : public TRawPrinter {
 public:
  struct TJob {
    std::string title;
    std::string bytes;
    bool finished = false;
    bool abandoned = false;  // destroyed without being finished
  };

  std::vector<TJob> jobs;
  // When set, BeginJob fails with this text.
  std::optional<std::string> refuseWith;
  // When set, a write that would take a job past this many bytes fails.
  std::optional<std::size_t> failAfterBytes;
  std::string writeError = "connection to the printer lost";

  std::unique_ptr<TRawPrintJob> BeginJob(const std::string& title, std::string& error) override;
};

}  // namespace nyplot

#endif
