// The pages of a plot file. A plot's pages end at its "new page"
// commands, and only the interpreter knows where it takes one to be (text
// in labels, encoded polylines, a command at the very end of the file):
// so the pages are found by the interpreter itself, page by page, each run
// leaving the offset of the next page in the option word. A page on which
// the interpreter finds nothing to draw is no page, as a plotter does not
// advance an empty sheet; the plot's first page is the page at offset 0.
//
// Counting runs the label entry, which reads a page as the drawing does
// but writes only its few label texts, on a thread of its own while the
// window goes on.
#ifndef NYPLOT_VIEW_PLOT_PAGES_H
#define NYPLOT_VIEW_PLOT_PAGES_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/background_task.h"

namespace nyplot {

// What the interpreter found on one page.
struct TPageStep {
  enum class TOutcome : uint8_t {
    Drawing,    // the page draws something
    NoDrawing,  // the page holds nothing to draw
    Stopped,    // a RESET stopped the run, or there is no library to run
    Failed,     // the run failed for a reason it named (the file went)
  };
  TOutcome Outcome = TOutcome::Stopped;
  int32_t NextOffset = 0;  // where the next page begins; 0 after the last
  std::string Reason;      // why the run failed
};

// Runs the interpreter on the page of `plotFile` that begins at byte
// `offset` (0 for the first), in its plain mode, and leaves no file. A
// name the library cannot take raises EInOutError.
TPageStep StepPage(const std::string& plotFile, int32_t offset);

// Where a page begins, found by walking the pages from the start: the
// page asked for, or the last one when the plot has fewer (page 0 when it
// has none with a drawing).
struct TPageStart {
  int32_t Page = 0;
  int32_t Offset = 0;
  std::vector<int32_t> Starts;  // of pages 1 to Page
  int32_t NextOffset = 0;       // where the page after it begins, as far as known
};
// Walks the pages of `plotFile` up to `page` through the waiter in force
// (the window shows progress and can stop it). Nothing when it was
// stopped; a run that failed raises ENoDrawing with its reason.
std::optional<TPageStart> FindPageStart(const std::string& plotFile, int32_t page);

// The pages that a count found, on its own thread: it goes on from one
// page to the next until the last, or until it is stopped.
class TPageScan {
 public:
  struct TFound {
    std::vector<int32_t> Starts;  // of the pages with a drawing, in order
    bool Finished = false;        // the count ran to its end
    bool Complete = false;        // ... and found the last page
  };

  // Counts the pages of `plotFile` from the page at `offset` on. `news` is
  // called on the counting thread after each page found and at the end.
  TPageScan(std::string plotFile, int32_t offset, std::function<void()> news);
  // A count under way is stopped and waited for.
  ~TPageScan();
  TPageScan(const TPageScan&) = delete;
  TPageScan& operator=(const TPageScan&) = delete;

  TFound Found() const;
  void WaitFinished() { task_.WaitFinished(); }

 private:
  void Work(TBackgroundTask& task);
  // True when it found the last page.
  bool Count(TBackgroundTask& task);
  void Publish(int32_t start, bool finished, bool complete);
  void StopRun();

  const std::string plotFile_;
  const int32_t offset_;
  const std::function<void()> news_;
  mutable std::mutex mutex_;
  TFound found_;
  // A run is inside the library: stopping must reset it.
  std::atomic<bool> inRun_{false};
  // Last: its thread ends before the rest goes.
  TBackgroundTask task_;
};

// The pages of the open plot as far as they are known: page 1 begins at
// offset 0, the others where the count found them.
class TPlotPages {
 public:
  // No plot: nothing known.
  void Clear();
  bool Begun() const { return begun_; }
  // The pages of `plotFile` begin at `verified` (the pages before and up
  // to the one just opened, maybe none); further ones are counted from
  // `countFrom` on, nothing more when that is empty. Without `count` the
  // pages after those stay unknown.
  void Begin(const std::string& plotFile, std::vector<int32_t> verified, std::optional<int32_t> countFrom, bool count,
             std::function<void()> news);

  int32_t Known() const { return static_cast<int32_t>(starts_.size()); }
  // The number of pages, once the last is known.
  std::optional<int32_t> Count() const;
  bool Counting() const { return scan_ && !scanFinished_; }
  // Where page `page` (from 1) begins, when that is known.
  std::optional<int32_t> StartOf(int32_t page) const;
  // The page that begins at `offset`, when it is known.
  std::optional<int32_t> PageAt(int32_t offset) const;
  const std::vector<int32_t>& Starts() const { return starts_; }

  // Takes over what the count found meanwhile; true when the known pages
  // or the count changed.
  bool Update();
  // Waits for the count to end, then takes over what it found.
  void WaitCounted();

 private:
  std::vector<int32_t> verified_;
  std::vector<int32_t> starts_;
  bool begun_ = false;
  bool complete_ = false;
  bool scanFinished_ = false;
  std::unique_ptr<TPageScan> scan_;
};

}  // namespace nyplot

#endif
