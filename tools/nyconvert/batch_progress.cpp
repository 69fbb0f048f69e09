#include "batch_progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace nyplot {
namespace {

constexpr int kDefaultWidth = 80;
constexpr std::chrono::milliseconds kRedrawInterval{100};  // ten times a second is enough for the eye

std::string Clock(std::chrono::seconds time) {
  const long long seconds = time.count();
  char text[32];
  if (seconds >= 3600)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  else
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
  return text;
}

int TerminalWidth(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return kDefaultWidth;
}

void WriteAll(int fd, const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const ssize_t written = ::write(fd, text.data() + at, text.size() - at);
    if (written <= 0) return;  // the terminal went away: there is no one to show it to
    at += static_cast<std::size_t>(written);
  }
}

}  // namespace

std::string ProgressLine(const TBatchCounts& counts, std::chrono::steady_clock::duration elapsed, int width) {
  std::string tail = "  " + std::to_string(counts.Done) + "/" + std::to_string(counts.Total);
  if (counts.Failed > 0) tail += "  " + std::to_string(counts.Failed) + " failed";
  // An estimate from the first second would jump about.
  if (counts.Done > 0 && counts.Done < counts.Total && elapsed >= std::chrono::seconds(1)) {
    const auto left = elapsed * static_cast<long long>(counts.Total - counts.Done) / static_cast<long long>(counts.Done);
    tail += "  " + Clock(std::chrono::duration_cast<std::chrono::seconds>(left)) + " left";
  }
  // The bar takes what the numbers leave, within reason.
  const int barWidth = std::clamp(width - 1 - static_cast<int>(tail.size()) - 2, 0, 50);
  if (barWidth < 10) return tail.substr(2, static_cast<std::size_t>(std::max(0, width - 1)));
  const std::size_t filled =
      counts.Total == 0 ? 0 : counts.Done * static_cast<std::size_t>(barWidth) / counts.Total;
  return "[" + std::string(filled, '#') + std::string(static_cast<std::size_t>(barWidth) - filled, '-') + "]" + tail;
}

TProgressBar::TProgressBar(int fd)
    : fd_(fd), terminal_(::isatty(fd) == 1), started_(std::chrono::steady_clock::now()) {}

void TProgressBar::Show(const TBatchCounts& counts) {
  if (!terminal_) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - drawn_ < kRedrawInterval) return;
  drawn_ = now;
  Draw(counts);
}

void TProgressBar::Clear() {
  if (!terminal_ || drawnWidth_ == 0) return;
  WriteAll(fd_, "\r" + std::string(drawnWidth_, ' ') + "\r");
  drawnWidth_ = 0;
}

void TProgressBar::Finish(const TBatchCounts& counts) {
  if (!terminal_) return;
  Draw(counts);
  WriteAll(fd_, "\n");
  drawnWidth_ = 0;
}

void TProgressBar::Draw(const TBatchCounts& counts) {
  const std::string line = ProgressLine(counts, std::chrono::steady_clock::now() - started_, TerminalWidth(fd_));
  // Spaces over what a longer line before left.
  const std::size_t blanks = drawnWidth_ > line.size() ? drawnWidth_ - line.size() : 0;
  WriteAll(fd_, "\r" + line + std::string(blanks, ' '));
  drawnWidth_ = line.size();
}

}  // namespace nyplot
