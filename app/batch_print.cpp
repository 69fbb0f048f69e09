#include "app/batch_print.h"

#include <signal.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/command_line.h"
#include "app/error_guard.h"
#include "app/main_form.h"
#include "app/pdf_file_name.h"
#include "app/print_to_scale_job.h"
#include "platform/printer.h"
#include "platform/regular_file.h"
#include "platform/services.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

std::string CurrentFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string(".") : folder.string();
}

std::string PagesText(int pages) { return pages == 1 ? "1 page" : std::to_string(pages) + " pages"; }

}  // namespace

void StopPrintingOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  // The second interrupt finds the default action back in place.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

std::string PrintRunPlot(const TCommandLine& commandLine, std::string& problem) {
  const std::string& typed = commandLine.Argument(commandLine.PlotArgument);
  if (typed.empty()) {
    problem = "no plot file to print was given";
    return {};
  }
  const TPlotFileLookup plot = PlotFileOf(commandLine);
  if (plot.Found()) return plot.Path;
  // A pipe or a device is refused for what it is; anything else is not there.
  problem = plot.Kind == TFileKind::Special ? plot.Error : "cannot print " + typed + ": no such file";
  return {};
}

bool BatchPrint(TMainForm& form, std::ostream& out, std::ostream& err, bool progress) {
  const TCommandLine& commandLine = form.CommandLine();
  std::string problem;
  const std::string source = PrintRunPlot(commandLine, problem);
  if (source.empty()) {
    Services().Beep();
    err << "nyview: " << problem << "\n";
    return false;
  }

  TNyPlot& view = form.NyPlot1();
  TPrinter& printer = Printer();
  if (printer.PrintsToFile()) printer.SetOutputFile(UnusedPdfNameFor(source, CurrentFolder()));
  try {
    // Measuring first turns the printer to the orientation that needs
    // fewer sheets, as Print 1:1 in the window does.
    CountPrintPages(source, view.ShrinkFactor());
    TPrintSpec spec = PrintToScaleJob(view);
    spec.FileName = source;
    int printed = 0;
    spec.Progress = [&](const TPrintProgress& page) {
      if (interrupted) return false;
      printed = page.Page - page.FirstPage + 1;
      if (progress) err << "\rPrinting page " << page.Page << " of " << page.LastPage << " ..." << std::flush;
      return true;
    };
    const TPrintResult result = PrintPlotFile(source, spec);
    if (progress && printed > 0) err << '\n';
    switch (result) {
      case TPrintResult::Printed:
        out << "nyview: printed " << source
            << (printer.PrintsToFile() ? " to " + printer.OutputFile() : " on " + printer.Name()) << " ("
            << PagesText(printed) << ")\n";
        return true;
      case TPrintResult::Cancelled:
        err << "nyview: printing " << source << " was cancelled; nothing was printed\n";
        return false;
      case TPrintResult::NothingPrinted:
        err << "nyview: nothing was printed: " << source << " holds no plot the interpreter could read\n";
        return false;
    }
  } catch (...) {
    if (progress) err << '\n';
    err << "nyview: cannot print " << source << ": " << CurrentExceptionMessage() << '\n';
  }
  return false;
}

}  // namespace nyplot
