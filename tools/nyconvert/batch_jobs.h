// The plots of a conversion into a folder and the output each one gets.
#ifndef NYPLOT_TOOLS_NYCONVERT_BATCH_JOBS_H
#define NYPLOT_TOOLS_NYCONVERT_BATCH_JOBS_H

#include <string>
#include <string_view>
#include <vector>

#include "convert_options.h"

namespace nyplot {

struct TBatchJob {
  std::string Plot;    // as the user named it
  std::string Output;  // its file in the output folder
};

// The names of a list of plots: one a line (a line may end with CR LF, an
// empty line names nothing), or each ending with a NUL byte.
std::vector<std::string> SplitPlotList(std::string_view list, bool nulSeparated);
// The names in the list file, "-" for standard input, read whole.
// EInOutError naming the file when it cannot be read.
std::vector<std::string> ReadPlotList(const std::string& listFile, bool nulSeparated);

struct TBatchPlan {
  std::vector<TBatchJob> Jobs;  // in the order of the plots
  // For the user: the outputs that could not have their plot's name.
  std::vector<std::string> Notes;
};

// Each plot's output is NAME.EXT in `folder`, NAME being the plot's file
// name without its extension. Where plots would share an output, the
// first keeps NAME and the others get NAME-2, NAME-3 ..., none of them a
// name that another plot has by right; an output that is one of the plots
// themselves (x.dat of x.dat) is never written either and is renamed the
// same way. A note tells each renaming.
TBatchPlan PlanOutputs(const std::vector<std::string>& plots, const std::string& folder, TOutputFormat format);

}  // namespace nyplot

#endif
