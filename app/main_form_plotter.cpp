// Send to Plotter: the plot file itself, framed, to the configured port.
#include "app/main_form.h"

namespace nyplot {

void TMainForm::moPlotClick() { ShowNotAvailable("Send to plotter"); }

}  // namespace nyplot
