#include "app/print_to_scale_job.h"

#include "platform/printer.h"
#include "view/ny_plot.h"

namespace nyplot {

TPrintSpec PrintToScaleJob(const TNyPlot& view, int32_t firstPage, int32_t lastPage) {
  TPrintSpec spec;
  spec.FileName = view.FullName();
  spec.Printer = &Printer();
  spec.Kind = 2;
  spec.FirstPage = firstPage;
  spec.LastPage = lastPage;
  spec.Render = view.PrintSettings();
  spec.Scale = view.PrintScale();
  spec.OwnPrintJob = true;
  spec.Options = view.Options() + goPrint + goOrigScale;
  return spec;
}

}  // namespace nyplot
