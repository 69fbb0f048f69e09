// Why a run failed, when the plot's content is not to blame: the text the
// caller finds after the empty name, and the title it has on standard error
// with option 1.
#ifndef NYPLOT_FAILURE_H
#define NYPLOT_FAILURE_H

#include <string>

namespace nyplot {

struct RunFailure {
  std::string title;
  std::string reason;
  // A run that did not get to its end knows no next page.
  bool knowsNextPage = true;
};

// The reason texts. Paths are shortened in the middle where the whole text
// would not fit the caller's buffer.
RunFailure plot_unreadable(const std::string& path, int error);
RunFailure output_failed(bool objectFile, const std::string& folder, int error);
RunFailure out_of_memory();
RunFailure cancelled();

// The longest reason the name buffer holds after its empty name.
constexpr std::size_t kMaxReasonLength = 253;

// `text` with `path` in it shortened until the whole fits kMaxReasonLength.
std::string fitted(const std::string& before, const std::string& path, const std::string& after);

// The system's text for an errno value, in English.
std::string system_reason(int error);

}  // namespace nyplot

#endif
