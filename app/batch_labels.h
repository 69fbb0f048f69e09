// The label run (/L): the label texts of one plot file into a text file,
// without any window.
#ifndef NYPLOT_APP_BATCH_LABELS_H
#define NYPLOT_APP_BATCH_LABELS_H

#include "app/command_line.h"

namespace nyplot {

// True when the target was written. A missing plot file beeps and gives
// false; a target that is the plot itself, failures of the library (with
// its reason) or of the copy raise their exception. The library's label
// file is deleted in every case.
bool BatchLabels(const TCommandLine& commandLine);

}  // namespace nyplot

#endif
