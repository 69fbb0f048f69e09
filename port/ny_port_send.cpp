// TNyPort: the three routes a plot file takes to the plotter.
#include <filesystem>
#include <vector>

#include "platform/exceptions.h"
#include "platform/services.h"
#include "port/copy_file_with_frame.h"
#include "port/ny_port.h"
#include "port/printer_pass_through.h"

namespace nyplot {
namespace {

const char kSendErrorCaption[] = "Fehler beim Schreiben auf Anschluß";

// The printer takes the file in blocks of this size; the size only shapes
// the traffic, the bytes go through unchanged.
constexpr std::size_t kPrinterBlock = 4096;

// Sends prefix, file and suffix through `job` and ends it, telling
// `progress` after each block. Returns the reason when that failed; the
// job is then left unfinished, so that the printer does not print a part
// of the plot. A cancelled job is left unfinished too, without a reason.
std::string SendThroughJob(TRawPrintJob& job, TDeviceFile& file, const std::string& prefix,
                           const std::string& suffix, const TCopyProgress& progress) {
  const uint64_t total = file.Size();
  uint64_t sent = 0;
  if (progress && !progress(sent, total)) return {};
  if (!PrinterPassThrough(job, prefix)) return job.Error();
  std::vector<char> buffer(kPrinterBlock);
  for (;;) {
    std::size_t got = 0;
    if (int error = file.Read(buffer.data(), buffer.size(), got)) return file.Path() + ": " + SystemErrorText(error);
    if (got == 0) break;
    if (!PrinterPassThrough(job, std::string_view(buffer.data(), got))) return job.Error();
    sent += got;
    if (progress && !progress(sent, total)) return {};
  }
  if (!PrinterPassThrough(job, suffix) || !job.Finish()) return job.Error();
  return {};
}

}  // namespace

void TNyPort::SendFile(const std::string& fileName) {
  if (directToPort_)
    SendDirect(fileName);
  else
    SendToPort(fileName);
}

void TNyPort::SendToPort(const std::string& fileName) {
  const std::string port = PortName();
  if (port.empty()) throw EInOutError("No plotter port is selected");
  CopyFileWithFrame(fileName, port, prefix_, suffix_, devices_, CopyProgress());
}

void TNyPort::SendDirect(const std::string& fileName) {
  if (!destination_.empty())
    CopyFileWithFrame(fileName, destination_, prefix_, suffix_, devices_, CopyProgress());
  else
    SendViaPrinter(fileName);
}

void TNyPort::SendViaPrinter(const std::string& fileName) {
  TDeviceFile file;
  if (file.Open(fileName, TDeviceAccess::ReadOnly) != 0) return;
  TBusyCursor busy;
  struct TCloseAtEnd {
    TNyPort& port;
    ~TCloseAtEnd() { port.ClosePort(); }
  } closeAtEnd{*this};

  std::string error;
  const std::string title = std::filesystem::path(fileName).filename().string();
  if (auto job = Printer().BeginJob(title, error))
    error = SendThroughJob(*job, file, prefix_, suffix_, CopyProgress());
  if (!error.empty()) {
    lastError_ = error;
    ShowSendError(TakeLastError());
  }
}

TRawPrinter& TNyPort::Printer() {
  if (rawPrinter_) return *rawPrinter_;
  if (!defaultPrinter_) defaultPrinter_ = MakeQueueRawPrinter();
  return *defaultPrinter_;
}

TCopyProgress TNyPort::CopyProgress() {
  if (!onProgress_) return {};
  return [this](uint64_t sent, uint64_t total) {
    bool cancel = false;
    onProgress_(sent, total, cancel);
    return !cancel;
  };
}

void TNyPort::ShowSendError(const std::string& text) {
  Services().MessageBox(text, kSendErrorCaption, TMessageIcon::Error);
}

}  // namespace nyplot
