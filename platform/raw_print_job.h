// A print job whose bytes reach the printer unchanged: the printer's own
// language (or a plotter's) written straight through, no driver between.
#ifndef NYPLOT_PLATFORM_RAW_PRINT_JOB_H
#define NYPLOT_PLATFORM_RAW_PRINT_JOB_H

#include <cstddef>
#include <memory>
#include <string>

namespace nyplot {

class TRawPrintJob {
 public:
  virtual ~TRawPrintJob() = default;
  // Each returns false on failure and leaves the reason in Error().
  virtual bool Write(const void* data, std::size_t size) = 0;
  // Ends the job; after that it is the printer's.
  virtual bool Finish() = 0;
  virtual const std::string& Error() const = 0;
};

class TRawPrinter {
 public:
  virtual ~TRawPrinter() = default;
  // Begins a job titled `title`. Returns nullptr with `error` set when no
  // job could be begun.
  virtual std::unique_ptr<TRawPrintJob> BeginJob(const std::string& title, std::string& error) = 0;
};

// The system's print queue `queue`; an empty name is the current default
// printer, looked up when each job begins.
std::unique_ptr<TRawPrinter> MakeQueueRawPrinter(const std::string& queue = {});

}  // namespace nyplot

#endif
