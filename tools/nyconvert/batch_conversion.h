// nyconvert PLOT... --output-dir DIR: many plots converted into one
// folder, several at a time.
#ifndef NYPLOT_TOOLS_NYCONVERT_BATCH_CONVERSION_H
#define NYPLOT_TOOLS_NYCONVERT_BATCH_CONVERSION_H

#include "convert_options.h"

namespace nyplot {

// Converts every plot of `options.Batch` and returns the exit status: 0
// when all were converted, 1 when any failed (the summary on standard
// error names each with the reason). An ending signal stops the batch: the
// outputs being written go, the finished ones stay, no temporary file is
// left, and the program ends by that signal. Make no thread and no Qt
// application object before: the workers are forked from this process.
int ConvertBatch(const TConvertOptions& options);

}  // namespace nyplot

#endif
