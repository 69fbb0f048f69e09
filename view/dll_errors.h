// Failures of the interpreter library as the user sees them.
#ifndef NYPLOT_VIEW_DLL_ERRORS_H
#define NYPLOT_VIEW_DLL_ERRORS_H

#include "platform/exceptions.h"

namespace nyplot {

// The library cannot be loaded or lacks its entry.
class EDLLNotFound : public Exception {
 public:
  using Exception::Exception;
};

// The library failed while running, or is of another revision.
class EDLLProblem : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace nyplot

#endif
