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

// Calls `accept` with the position after each occurrence of `command`
// until it returns true.
template <class Accept>
bool any_occurrence(const Window& window, std::string_view command, Accept accept) {
  for (std::size_t at = window.text().find(command); at != std::string_view::npos;
       at = window.text().find(command, at + 1))
    if (accept(at + command.size())) return true;
  return false;
}

// A move with two nonzero coordinates, anywhere in the window.
bool has_move(const Window& window, std::string_view command) {
  return any_occurrence(window, command, [&](std::size_t after) {
    const char* cursor = window.at(after);
    const float first = read_number(cursor);
    if (*cursor != '\0') ++cursor;
    const float second = read_number(cursor);
    return first != 0 && second != 0;
  });
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A drawing command that no letter precedes and its parameters or its end
// follow, so that ordinary words ("CLEAR", "CIRCLE", "VER2") make no plot.
bool has_drawing_command(const Window& window, std::string_view command) {
  return any_occurrence(window, command, [&](std::size_t after) {
    if (after > command.size() && is_letter(*window.at(after - command.size() - 1))) return false;
    const char* cursor = window.at(after);
    while (*cursor == ' ') ++cursor;
    const char c = *cursor;
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ';';
  });
}

// A label counts when its text can end: a label terminator follows it (or
// the plot defines its own).
bool has_label(const Window& window) {
  if (window.text().find("DT") != std::string_view::npos) return window.text().find("LB") != std::string_view::npos;
  return any_occurrence(window, "LB", [&](std::size_t after) {
    return window.text().find('\x03', after) != std::string_view::npos;
  });
}

// A pen move with two nonzero coordinates, a pen-down, polyline or
// pen-width command, or a shape, label or polygon command makes the
// window plotter data. Every occurrence counts: files that start with a
// bare "PU;" or at the origin are plots all the same.
bool is_plausible(const Window& window) {
  for (std::string_view move : {"PU", "PA", "PR", "PS", "RF", "CR"})
    if (has_move(window, move)) return true;
  for (std::string_view command : {"PD", "PE", "PW"})
    if (window.text().find(command) != std::string_view::npos) return true;
  for (std::string_view command : {"RA", "EA", "RR", "ER", "WG", "EW", "CI", "AA", "AR", "PM"})
    if (has_drawing_command(window, command)) return true;
  return has_label(window);
}

}  // namespace

bool holds_utf8_reencoded_bytes(const char* scratch) {
  for (int i = 0; i + 1 < kScanWindowSize; ++i)
    if (is_utf8_reencoded(static_cast<unsigned char>(scratch[i]), static_cast<unsigned char>(scratch[i + 1])))
      return true;
  return false;
}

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
