#include "app/batch_print.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/error_guard.h"
#include "app/main_form.h"
#include "app/pdf_file_name.h"
#include "app/print_to_scale_job.h"
#include "platform/exceptions.h"
#include "platform/file_replacement.h"
#include "platform/printer.h"
#include "platform/regular_file.h"
#include "platform/services.h"
#include "platform/temp_files.h"
#include "view/document_loading.h"
#include "view/ny_plot.h"
#include "view/open_failures.h"
#include "view/page_layout.h"
#include "view/print_job.h"

namespace nyplot {
namespace {

std::string CurrentFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string(".") : folder.string();
}

std::string SheetsText(int64_t sheets) { return sheets == 1 ? "1 sheet" : std::to_string(sheets) + " sheets"; }

// One page of the plot (the plot up to a "new page" command, or from one
// to the next): read once by the interpreter and kept as an object file
// until it is printed, so that every page prints from the drawing that
// was measured.
struct TPlotPage {
  std::unique_ptr<TFileRemover> Remover;
  std::string ObjectFile;
  int64_t Sheets = 0;
  int32_t NextOffset = 0;  // where the next page begins; 0 after the last
};

// Reads the page of the plot that begins at `offset` and keeps it as an
// object file; nothing when the interpreter found nothing to draw there.
std::optional<TPlotPage> ReadPlotPage(const std::string& plot, int32_t offset, double scale) {
  std::optional<TLoadedPage> loaded = LoadPlotPage(plot, offset);
  if (!loaded) return std::nullopt;
  TPlotPage page;
  page.ObjectFile = CreateTempFile("nyprint");
  page.Remover = std::make_unique<TFileRemover>(page.ObjectFile);
  WriteFileReplacing(page.ObjectFile, loaded->Document.Bytes());
  // Laid out as the print will be: this turns the printer to the
  // orientation that takes fewer sheets.
  TPrinter& printer = Printer();
  printer.ResetDeviceSettings();
  page.Sheets = TPageLayout::OnPrinter(printer, loaded->Document.Header(), ShrinkOf(scale)).Count();
  page.NextOffset = loaded->NextOffset;
  return page;
}

// Every page of the plot; empty when it holds none, or when the reading
// was stopped.
std::vector<TPlotPage> ReadPlotPages(const std::string& plot, double scale, const std::function<bool()>& stop) {
  std::vector<TPlotPage> pages;
  int32_t offset = 0;
  do {
    if (stop()) return {};
    std::optional<TPlotPage> page;
    try {
      page = ReadPlotPage(plot, offset, scale);
    } catch (const ENoDrawing&) {
      // A later page without a drawing (a "new page" command at the end)
      // ends the plot; a first one is the plot's failure.
      if (offset == 0) throw;
    }
    if (!page) break;
    offset = page->NextOffset;
    pages.push_back(std::move(*page));
  } while (offset > 0);
  return pages;
}

// One print run: the plot's pages read, their sheets counted against the
// limit, then printed one after the other, and told on the way.
class TPrintRun {
 public:
  TPrintRun(std::string source, std::ostream& out, std::ostream& err, bool progress,
            std::function<bool()> stopRequested)
      : source_(std::move(source)), out_(out), err_(err), progress_(progress), stop_(std::move(stopRequested)) {}

  // True once every page is printed; false, said on `err`, when the run
  // was stopped or the plot takes too many sheets. What the plot, the
  // printer or a file refused raises its exception.
  bool Print(TPrintSpec spec) {
    const std::vector<TPlotPage> pages = ReadPlotPages(source_, spec.Scale, stop_);
    if (stop_()) return Cancelled();
    if (pages.empty()) throw ENoDrawing(NoDrawingText(source_));
    int64_t sheets = 0;
    for (const TPlotPage& page : pages) sheets += page.Sheets;
    if (sheets > kPrintRunMaxSheets) {
      err_ << "nyview: not printing " << source_ << ": at true size it takes " << SheetsText(sheets)
           << ", more than the " << kPrintRunMaxSheets << " a print run prints\n";
      return false;
    }
    severalPages_ = pages.size() > 1;
    // Each page turns the printer from where the run found it.
    const TPrinterOrientation orientation = Printer().Orientation();
    for (const TPlotPage& page : pages) {
      Printer().SetOrientation(orientation);
      if (!PrintPage(page, spec)) return Cancelled();
    }
    return true;
  }

  // Ends the line the progress is shown on, if one is.
  void EndProgressLine() {
    if (progressShown_) err_ << '\n';
    progressShown_ = false;
  }

 private:
  // False when the run was stopped; nothing of the page is left then.
  bool PrintPage(const TPlotPage& page, TPrintSpec& spec) {
    TPrinter& printer = Printer();
    const int number = static_cast<int>(pagesPrinted_) + 1;
    std::unique_ptr<TPrintRunPdf> pdf;
    if (printer.PrintsToFile()) {
      pdf = std::make_unique<TPrintRunPdf>(source_, number, CurrentFolder());
      printer.SetOutputFile(pdf->PrinterPath());
    }
    // Turns the printer to the orientation that takes fewer sheets.
    MeasurePlotFile(page.ObjectFile, spec.Scale);
    spec.FileName = page.ObjectFile;
    int printed = 0;
    spec.Progress = [&](const TPrintProgress& sheet) {
      if (stop_()) return false;
      printed = sheet.Page - sheet.FirstPage + 1;
      if (progress_) {
        err_ << "\rPrinting " << (severalPages_ ? "page " + std::to_string(number) + ", " : std::string()) << "sheet "
             << sheet.Page << " of " << sheet.LastPage << " ..." << std::flush;
        progressShown_ = true;
      }
      return true;
    };
    const TPrintResult result = PrintPlotFile(source_, spec);
    if (result == TPrintResult::Cancelled || stop_()) return false;
    if (result == TPrintResult::NothingPrinted) throw ENoDrawing(NoDrawingText(source_));
    EndProgressLine();
    const std::string which = severalPages_ ? "page " + std::to_string(number) + " of " + source_ : source_;
    out_ << "nyview: printed " << which << (pdf ? " to " + pdf->Claim() : " on " + printer.Name()) << " ("
         << SheetsText(printed) << ")\n";
    ++pagesPrinted_;
    return true;
  }

  // What a print stopped part way has printed (the plot's earlier pages,
  // whole) is said, and kept.
  bool Cancelled() {
    EndProgressLine();
    err_ << "nyview: printing " << source_ << " was cancelled; "
         << (pagesPrinted_ == 0   ? std::string("nothing was printed")
             : pagesPrinted_ == 1 ? std::string("only its first page was printed")
                                  : "only its first " + std::to_string(pagesPrinted_) + " pages were printed")
         << "\n";
    return false;
  }

  std::string source_;
  std::ostream& out_;
  std::ostream& err_;
  bool progress_;
  std::function<bool()> stop_;
  bool severalPages_ = false;
  bool progressShown_ = false;
  std::size_t pagesPrinted_ = 0;
};

}  // namespace

TExpected<std::string> PrintRunPlot(const TCommandLine& commandLine) {
  const std::string& typed = commandLine.Argument(commandLine.PlotArgument);
  if (typed.empty()) return TExpected<std::string>::Unexpected("no plot file to print was given");
  const TPlotFileLookup plot = PlotFileOf(commandLine);
  if (plot.Found()) return plot.Path;
  // A pipe or a device is refused for what it is; anything else is not there.
  return TExpected<std::string>::Unexpected(
      plot.Kind == TFileKind::Special ? plot.Error : "cannot print " + typed + ": no such file");
}

bool BatchPrint(TMainForm& form, std::ostream& out, std::ostream& err, bool progress,
                const std::function<bool()>& stopRequested) {
  const TExpected<std::string> plot = PrintRunPlot(form.CommandLine());
  if (!plot) {
    Services().Beep();
    err << "nyview: " << plot.Reason() << "\n";
    return false;
  }
  const std::string& source = *plot;
  TPrintRun run(source, out, err, progress, stopRequested);
  try {
    return run.Print(PrintToScaleJob(form.NyPlot1()));
  } catch (...) {
    run.EndProgressLine();
    err << "nyview: cannot print " << source << ": " << CurrentExceptionMessage() << '\n';
  }
  return false;
}

}  // namespace nyplot
