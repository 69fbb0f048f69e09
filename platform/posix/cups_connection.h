// A connection to the CUPS scheduler of our own, and its error texts.
#ifndef NYPLOT_PLATFORM_POSIX_CUPS_CONNECTION_H
#define NYPLOT_PLATFORM_POSIX_CUPS_CONNECTION_H

#include <cups/cups.h>

#include <memory>
#include <string>

namespace nyplot {

struct THttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
using THttp = std::unique_ptr<http_t, THttpClose>;

// libcups' text for its last failure, or `fallback` when it has none.
inline std::string LastCupsError(const char* fallback) {
  const char* text = cupsLastErrorString();
  return text && *text ? text : fallback;
}

// A connection of our own rather than libcups' shared default, so that a
// job in progress cannot be disturbed by other calls into libcups.
inline THttp ConnectToScheduler() {
  return THttp(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr));
}

}  // namespace nyplot

#endif
