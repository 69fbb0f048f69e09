// Why a plot did not open, in the words the programs show. Every text
// names the file, so that a message box or a line on standard error says
// which file and what about it.
#ifndef NYPLOT_VIEW_OPEN_FAILURES_H
#define NYPLOT_VIEW_OPEN_FAILURES_H

#include <string>

#include "platform/exceptions.h"

namespace nyplot {

// The interpreter made no drawing of the plot: no plotter data in it,
// nothing that draws, or a cause the library named.
class ENoDrawing : public Exception {
 public:
  using Exception::Exception;
};

// When the library gave no reason: the plot itself is the cause.
inline std::string NoDrawingText(const std::string& plotFile) {
  return "No drawing in " + plotFile + ": it holds no plotter data the interpreter can draw";
}

inline std::string OutOfMemoryText(const std::string& file) { return "Not enough memory to open " + file; }

}  // namespace nyplot

#endif
