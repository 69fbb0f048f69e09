#include "app/error_guard.h"

#include <cstdio>

#include "platform/exceptions.h"
#include "platform/services.h"

namespace nyplot {

void ShowCurrentException() noexcept {
  std::string message;
  try {
    message = CurrentExceptionMessage();
    Services().MessageBox(message, kApplicationTitle, TMessageIcon::Error);
  } catch (...) {
    // The box itself failed: standard error is all that is left.
    std::fprintf(stderr, "nyview: %s\n", message.empty() ? "an error could not be shown" : message.c_str());
  }
}

}  // namespace nyplot
