#include "scan_window.h"

#include <string_view>

#include "number_reader.h"

namespace nyplot {
namespace {

constexpr std::string_view kEnterHpgl2 = "\x1B%-1B";
constexpr std::string_view kTitle = "BP1,";
constexpr std::string_view kPjlEnter = "PJL ENTER LANGUAGE = HPGL2";

// The window as text, with the true file offset of each of its bytes (the
// stream drops carriage returns, so the two can differ).
class Window {
 public:
  Window(PlotStream& in, char* text) : text_(text) {
    start_ = in.tell();
    int length = 0;
    for (; length < kScanWindowSize; ++length) {
      const int c = in.get();
      if (c == PlotStream::kEnd) break;
      text_[length] = static_cast<char>(c);
      offsets_[length] = in.tell() - 1;
    }
    const int64_t past = length ? offsets_[length - 1] + 1 : start_;
    // Beyond the end the window reads as 0xFF bytes.
    for (int i = length; i < kScanWindowSize; ++i) {
      text_[i] = static_cast<char>(0xFF);
      offsets_[i] = past + (i - length);
    }
    text_[kScanWindowSize] = '\0';
    // A NUL byte ends the searchable part.
    searchable_ = std::string_view(text_, std::char_traits<char>::length(text_));
  }

  std::string_view text() const { return searchable_; }
  const char* at(std::size_t index) const { return text_ + index; }
  int64_t offset(std::size_t index) const {
    return index < static_cast<std::size_t>(kScanWindowSize) ? offsets_[index] : offsets_[kScanWindowSize - 1] + 1;
  }
  int64_t start() const { return start_; }

 private:
  char* text_;
  int64_t offsets_[kScanWindowSize];
  int64_t start_ = 0;
  std::string_view searchable_;
};

// "BP1," starts a title: reading starts after the quote that follows the
// first character after the comma, normally the title's closing quote.
std::optional<int64_t> after_title(const Window& window) {
  const std::size_t title = window.text().find(kTitle);
  if (title == std::string_view::npos) return std::nullopt;
  const std::size_t quote = window.text().find('"', title + kTitle.size() + 1);
  // A title that never closes in the window: read the file from the top.
  if (quote == std::string_view::npos) return window.start();
  return window.offset(quote) + 1;
}

// A pen move with two nonzero coordinates, or a pen-down, polyline or
// pen-width command, makes the window plotter data.
bool is_plausible(const Window& window) {
  for (std::string_view move : {"PU", "PA", "PR", "PS", "RF", "CR"}) {
    const std::size_t at = window.text().find(move);
    if (at == std::string_view::npos) continue;
    const char* cursor = window.at(at + 2);
    const float first = read_number(cursor);
    if (*cursor != '\0') ++cursor;
    const float second = read_number(cursor);
    if (first != 0 && second != 0) return true;
  }
  for (std::string_view command : {"PD", "PE", "PW"})
    if (window.text().find(command) != std::string_view::npos) return true;
  return false;
}

}  // namespace

std::optional<int64_t> find_plot_start(PlotStream& in, char* scratch) {
  const Window window(in, scratch);
  std::optional<int64_t> start;
  if (const std::size_t esc = window.text().find(kEnterHpgl2); esc != std::string_view::npos)
    start = window.offset(esc);
  if (const auto title = after_title(window)) start = title;
  if (!start) {
    if (const std::size_t pjl = window.text().find(kPjlEnter); pjl != std::string_view::npos)
      start = window.offset(pjl);
  }
  if (!start) {
    if (!is_plausible(window)) return std::nullopt;
    start = window.start();
  }
  in.seek(*start);
  return start;
}

}  // namespace nyplot
