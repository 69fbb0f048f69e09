// Print commands: print to scale, printer set-up, hardcopy and the plot information.
#include "app/main_form.h"

namespace nyplot {

void TMainForm::FilePrint() { ShowNotAvailable("Print to scale"); }
void TMainForm::FilePrintSetup() { ShowNotAvailable("Printer setup"); }
void TMainForm::HardcopyClick() { ShowNotAvailable("Hardcopy"); }
void TMainForm::PlotinfoClick() { ShowNotAvailable("Plot information"); }
void TMainForm::moPlotinfoClick() { PlotinfoClick(); }

}  // namespace nyplot
