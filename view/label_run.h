// The library's label run as long work: the window shows its progress
// with Cancel, a command-line tool stops it on Ctrl-C.
#ifndef NYPLOT_VIEW_LABEL_RUN_H
#define NYPLOT_VIEW_LABEL_RUN_H

#include <cstdint>
#include <string>

#include "view/interpreter_binding.h"

namespace nyplot {

// Runs NYLABELS on `plot` (on its page that begins at byte `offset`, 0 for
// the first) through the waiter in force and hands back the label file
// (the caller's to remove) or the library's reason. A stopped run leaves
// no label file and answers the reason kCancelledReason. What the call
// raises (a name the library cannot take) is raised here.
TInterpreterReply RunLabels(const std::string& plot, int32_t offset = 0);

}  // namespace nyplot

#endif
