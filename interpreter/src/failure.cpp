#include "failure.h"

#include <cerrno>
#include <cstring>

namespace nyplot {

std::string system_reason(int error) {
  switch (error) {
    // Our own reasons for what errno has no good word for.
    case ENODEV: return "not a regular file";
    case ENAMETOOLONG: return "the path would be longer than 255 characters";
    default: break;
  }
  // strerror_r in its GNU form; the library never calls setlocale, so the
  // text is the C locale's English one.
  char buffer[128];
  return ::strerror_r(error, buffer, sizeof buffer);
}

std::string fitted(const std::string& before, const std::string& path, const std::string& after) {
  const std::size_t room = kMaxReasonLength - std::min(kMaxReasonLength, before.size() + after.size());
  if (path.size() <= room) return before + path + after;
  // Keep the start and the end of the path, which name the place and the file.
  const std::string ellipsis = "...";
  if (room <= ellipsis.size()) return (before + after).substr(0, kMaxReasonLength);
  const std::size_t keep = room - ellipsis.size();
  const std::size_t head = keep / 2;
  return before + path.substr(0, head) + ellipsis + path.substr(path.size() - (keep - head)) + after;
}

RunFailure plot_unreadable(const std::string& path, int error) {
  return {"Plotfile", fitted("Cannot read the plot file ", path, ": " + system_reason(error))};
}

RunFailure output_failed(bool objectFile, const std::string& folder, int error) {
  const std::string what = objectFile ? "object" : "label";
  return {"Output file",
          fitted("Cannot create the " + what + " file in the temporary folder ", folder, ": " + system_reason(error))};
}

RunFailure out_of_memory() { return {"Getmemory", "Not enough memory for this plot"}; }

RunFailure cancelled() { return {"Reset", "Cancelled", false}; }

}  // namespace nyplot
