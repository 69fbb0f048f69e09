#include "platform/qt/qt_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFileInfo>
#include <QPageLayout>
#include <QPrintEngine>
#include <QTransform>
#include <QPrinterInfo>
#include <cerrno>
#include <memory>

#include "platform/device_file.h"
#include "platform/exceptions.h"
#include "platform/posix/cups_document_job.h"
#include "platform/raw_print_job.h"
#include "platform/regular_file.h"
#include "platform/temp_files.h"
#include "platform/units.h"

namespace nyplot {
namespace {

// Fine enough for any plot; coarse enough that the device coordinates of
// a large page still fit the 16 bits the drawing holds them to.
constexpr int kResolution = 600;

// Where Qt's print dialog leaves the job options of its properties page.
constexpr auto kDialogJobOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(QPrintEngine::PPK_CustomBase);

// The PDF printer's file must be writable before a job begins on it; the
// system's reason is worth more than a refusal without one.
void CheckWritable(const std::string& path) {
  // A named pipe without a reader would hold the opening for ever, and a
  // device is no document.
  const TFileKind kind = KindOfFile(path);
  if (kind == TFileKind::Folder || kind == TFileKind::Special)
    throw EInOutError("Cannot write the PDF file " + path + ": it is not a plain file");
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) throw EInOutError("Cannot write the PDF file " + path + ": " + SystemErrorText(errno));
  ::close(fd);
}

const char* Sides(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation) {
  switch (duplex) {
    case QPrinter::DuplexNone: return "one-sided";
    case QPrinter::DuplexLongSide: return "two-sided-long-edge";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    case QPrinter::DuplexAuto:
      return orientation == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge";
  }
  return "one-sided";
}

}  // namespace

const QString TQtPrinter::kPdfPrinterName = "Print to File (PDF)";

TQtPrinter::TQtPrinter() {
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  QString queue = standard.isNull() ? QString() : standard.printerName();
  if (queue.isEmpty()) {
    const QStringList queues = QueueNames();
    if (!queues.isEmpty()) queue = queues.first();
  }
  SelectQueue(queue);
}

TQtPrinter::~TQtPrinter() {
  if (printing_) Abort();
}

QStringList TQtPrinter::QueueNames() {
  QStringList names = QPrinterInfo::availablePrinterNames();
  const QString standard = QPrinterInfo::defaultPrinterName();
  if (names.removeOne(standard)) names.prepend(standard);
  return names;
}

void TQtPrinter::SelectQueue(const QString& name) {
  if (printing_) return;
  if (name.isEmpty() || name == kPdfPrinterName || !QueueNames().contains(name)) {
    UsePdfPrinter();
  } else {
    printer_.setOutputFormat(QPrinter::NativeFormat);
    printer_.setPrinterName(name);
  }
  printer_.setResolution(kResolution);
  printer_.setFullPage(false);
  // Another printer takes the user's orientation along.
  if (chosenOrientation_) SetOrientation(*chosenOrientation_);
}

void TQtPrinter::UsePdfPrinter() {
  // The file chosen last stays chosen.
  const QString file = printer_.outputFileName();
  printer_.setOutputFormat(QPrinter::PdfFormat);
  if (!file.isEmpty()) printer_.setOutputFileName(file);
}

std::string TQtPrinter::Name() const {
  return PrintsToFile() ? kPdfPrinterName.toStdString() : printer_.printerName().toStdString();
}

int TQtPrinter::PageWidth() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

int TQtPrinter::PageHeight() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
}

TPrinterOrientation TQtPrinter::Orientation() const {
  return printer_.pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                       : TPrinterOrientation::poPortrait;
}

void TQtPrinter::SetOrientation(TPrinterOrientation orientation) {
  if (printing_ || (chosenOrientation_ && orientation != *chosenOrientation_)) return;
  printer_.setPageOrientation(orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
}

void TQtPrinter::ChooseOrientation(std::optional<TPrinterOrientation> orientation) {
  chosenOrientation_ = orientation;
  if (orientation) SetOrientation(*orientation);
}

const std::string& TQtPrinter::OutputFile() const {
  // Qt's print dialog may have chosen another file.
  outputFile_ = PrintsToFile() ? printer_.outputFileName().toStdString() : std::string();
  return outputFile_;
}

void TQtPrinter::SetOutputFile(const std::string& path) {
  if (PrintsToFile() && !printing_) printer_.setOutputFileName(QString::fromStdString(path));
}

void TQtPrinter::BeginDoc() {
  if (printing_) throw EInOutError("A print job is already running on " + Name());
  if (PrintsToFile()) {
    if (OutputFile().empty()) throw EInOutError("No file was given for the PDF printer to write");
    CheckWritable(OutputFile());
  } else {
    spoolFile_ = CreateTempFile("nyprint");
    printer_.setOutputFileName(QString::fromStdString(spoolFile_));
  }
  printer_.setDocName(QString::fromStdString(title_));
  printer_.setCreator("NyPlot");
  if (!painter_.begin(&printer_)) {
    const std::string target = PrintsToFile() ? "the PDF file " + OutputFile() : "the printer " + Name();
    RemoveSpoolFile();
    throw EInOutError("Cannot print to " + target);
  }
  canvas_.Bind(&painter_, canvas_.ClipRect(), printer_.resolution(), printer_.resolution());
  ResetCanvasState(canvas_);
  printing_ = true;
}

void TQtPrinter::NewPage() {
  if (!printing_) throw EInOutError("No print job is running on " + Name());
  canvas_.Flush();
  if (!printer_.newPage()) throw EInOutError("The printer " + Name() + " took no further page");
}

bool TQtPrinter::FinishDocument() {
  canvas_.Unbind();
  const bool ended = painter_.end();
  printing_ = false;
  const bool written = ended && printer_.printerState() != QPrinter::Error;
  if (!spoolFile_.empty()) {
    // Back to the queue itself; taking the file name away must not take
    // the user's queue with it.
    const QString queue = printer_.printerName();
    printer_.setOutputFileName({});
    if (printer_.printerName() != queue) printer_.setPrinterName(queue);
  }
  return written;
}

void TQtPrinter::RemoveSpoolFile() { RemoveTempFile(spoolFile_); }

void TQtPrinter::EndDoc() {
  if (!printing_) return;
  const bool written = FinishDocument();
  if (PrintsToFile()) {
    const QFileInfo file(QString::fromStdString(OutputFile()));
    if (!written || !file.exists() || file.size() == 0) throw EInOutError("Cannot write the PDF file " + OutputFile());
    return;
  }
  struct TRemoveSpool {
    TQtPrinter& Printer;
    ~TRemoveSpool() { Printer.RemoveSpoolFile(); }
  } removeSpool{*this};
  if (!written) throw EInOutError("Cannot make the print job for the printer " + Name());

  TJobOptions options;
  options.emplace_back("media", printer_.pageLayout().pageSize().key().toStdString());
  if (printer_.copyCount() > 1) {
    options.emplace_back("copies", std::to_string(printer_.copyCount()));
    if (printer_.collateCopies()) options.emplace_back("Collate", "True");
  }
  options.emplace_back("sides", Sides(printer_.duplex(), printer_.pageLayout().orientation()));
  // What the user chose on the print dialog's job options page.
  const QStringList chosen = printer_.printEngine()->property(kDialogJobOptions).toStringList();
  for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
    options.emplace_back(chosen[i].toStdString(), chosen[i + 1].toStdString());
  std::string error;
  if (!PrintDocumentOnQueue(Name(), spoolFile_, title_, options, error))
    throw EInOutError("The printer " + Name() + " did not take the job: " + error);
}

void TQtPrinter::Abort() {
  if (!printing_) return;
  FinishDocument();
  // Nothing of an abandoned job may be left: neither its spool file nor a
  // PDF file that holds half a drawing.
  if (PrintsToFile())
    ::unlink(OutputFile().c_str());
  else
    RemoveSpoolFile();
}

void TQtPrinter::ResetDeviceSettings() {
  // The queue and paper the user chose in the printer set-up stay: they
  // are what the next print is meant for. What this program itself sets
  // goes back to its start.
  if (printing_) return;
  printer_.setFullPage(false);
  printer_.setResolution(kResolution);
}

void TQtPrinter::PassThrough(const std::string& bytes) {
  if (PrintsToFile()) throw EInOutError("The PDF printer takes no data in a printer's own language");
  std::string error;
  const std::unique_ptr<TRawPrinter> queue = MakeQueueRawPrinter(Name());
  std::unique_ptr<TRawPrintJob> job = queue->BeginJob(title_, error);
  if (!job) throw EInOutError("The printer " + Name() + " did not take the job: " + error);
  if (!job->Write(bytes.data(), bytes.size()) || !job->Finish())
    throw EInOutError("The printer " + Name() + " did not take the job: " + job->Error());
}

}  // namespace nyplot
