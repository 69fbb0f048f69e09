// The print run (nyview /P PLOT): the plot at true size on the current
// printer, or into a PDF file beside it when no printer is installed,
// without showing the window.
#ifndef NYPLOT_APP_BATCH_PRINT_H
#define NYPLOT_APP_BATCH_PRINT_H

#include <iosfwd>
#include <string>

namespace nyplot {

class TMainForm;
struct TCommandLine;

// The plot file the print run prints, found as the other runs find it
// ("house" is house.plt); empty, with `problem` saying why, when there is
// none to print.
std::string PrintRunPlot(const TCommandLine& commandLine, std::string& problem);

// Prints the plot of the form's command line with the settings applied
// to the form. What was printed where goes to `out`, failures and, when
// `progress` is set, the page being printed go to `err`. True when the
// plot was printed.
bool BatchPrint(TMainForm& form, std::ostream& out, std::ostream& err, bool progress);

// A first interrupt asks the print run to stop after the page it prints;
// a second one ends the program at once.
void StopPrintingOnInterrupt();

}  // namespace nyplot

#endif
