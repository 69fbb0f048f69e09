#include "app/error_guard.h"

#include <cstdio>

#include "platform/exceptions.h"
#include "platform/services.h"

namespace nyplot {

std::string CurrentExceptionMessage() {
  try {
    throw;
  } catch (const Exception& error) {
    return error.Message();
  } catch (const std::bad_alloc&) {
    return "Out of memory";
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown error";
  }
}

void ShowCurrentException() noexcept {
  try {
    Services().MessageBox(CurrentExceptionMessage(), kApplicationTitle, TMessageIcon::Error);
  } catch (...) {
    // The box itself failed: standard error is all that is left.
    std::fputs("nyview: an error could not be shown\n", stderr);
  }
}

}  // namespace nyplot
