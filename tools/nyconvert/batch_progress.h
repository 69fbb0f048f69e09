// The progress of a conversion of many plots, as a bar on the terminal.
#ifndef NYPLOT_TOOLS_NYCONVERT_BATCH_PROGRESS_H
#define NYPLOT_TOOLS_NYCONVERT_BATCH_PROGRESS_H

#include <chrono>
#include <cstddef>
#include <string>

namespace nyplot {

struct TBatchCounts {
  std::size_t Done = 0;  // failures included
  std::size_t Failed = 0;
  std::size_t Total = 0;
};

// One line of fewer than `width` characters: a bar, the count, the
// failures and, after the first second, the time still needed.
//   [##########--------------]  412/1000  3 failed  0:12 left
std::string ProgressLine(const TBatchCounts& counts, std::chrono::steady_clock::duration elapsed, int width);

class TProgressBar {
 public:
  // Shows itself on `fd` only when that is a terminal: a log or a pipe
  // gets no line that is overwritten time and again.
  explicit TProgressBar(int fd);
  bool Shown() const { return terminal_; }
  // Draws the bar again, at most ten times a second.
  void Show(const TBatchCounts& counts);
  // Takes the bar off the line, for other text.
  void Clear();
  // The last state stays on a line of its own.
  void Finish(const TBatchCounts& counts);

 private:
  void Draw(const TBatchCounts& counts);
  int fd_;
  bool terminal_;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point drawn_{};
  std::size_t drawnWidth_ = 0;
};

}  // namespace nyplot

#endif
