// The exception classes of the program. Every failure that is to reach the
// user's error box is an `Exception` carrying the text to show.
#ifndef NYPLOT_PLATFORM_EXCEPTIONS_H
#define NYPLOT_PLATFORM_EXCEPTIONS_H

#include <stdexcept>
#include <string>

namespace nyplot {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A file could not be opened, read, written or created.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};

// The message of the exception being handled, for an error box or a line
// on standard error: ours with their own text, an exhausted memory as
// "Out of memory", anything else by what it says of itself.
std::string CurrentExceptionMessage();

}  // namespace nyplot

#endif
