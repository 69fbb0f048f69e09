// The print run (nyview /P PLOT): every page of the plot at true size on
// the current printer, each page a job of its own, or into PDF files
// beside the plot when no printer is installed, without showing the
// window.
#ifndef NYPLOT_APP_BATCH_PRINT_H
#define NYPLOT_APP_BATCH_PRINT_H

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "app/expected.h"

namespace nyplot {

class TMainForm;
struct TCommandLine;

// The most sheets a print run prints; a plot that needs more is refused
// with the count, before anything is printed.
inline constexpr int64_t kPrintRunMaxSheets = 1000;

// The plot file the print run prints, found as the other runs find it
// ("house" is house.plt), or why there is none to print.
TExpected<std::string> PrintRunPlot(const TCommandLine& commandLine);

// Prints the plot of the form's command line with the settings applied
// to the form. What was printed where goes to `out`, failures and, when
// `progress` is set, the sheet being printed go to `err`. `stopRequested`
// is asked before each sheet; true cancels the print, of which nothing is
// left then. True when the plot was printed.
bool BatchPrint(TMainForm& form, std::ostream& out, std::ostream& err, bool progress,
                const std::function<bool()>& stopRequested);

}  // namespace nyplot

#endif
