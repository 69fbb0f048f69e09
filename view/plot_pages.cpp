#include "view/plot_pages.h"

#include <utility>

#include "platform/temp_files.h"
#include "view/interpreter_binding.h"
#include "view/open_failures.h"

namespace nyplot {
namespace {

// A run that a RESET meant for another run stopped is run again; a library
// that stops every run would otherwise keep a count going for ever.
constexpr int kMaxRetries = 100;

// The interpreter's plain mode: the points of IP are no drawing.
constexpr int32_t kPlainMode = 0;

std::string PageArgument(const std::string& plotFile, int32_t offset) {
  return offset > 0 ? plotFile + " -Z" + std::to_string(offset) : plotFile;
}

// The option word after a run: the next page's offset, or 0. Offsets only
// grow, whatever a damaged library might leave there.
int32_t NextOffsetAfter(int32_t word, int32_t offset) { return word > offset && word > 2 ? word : 0; }

}  // namespace

TPageStep StepPage(const std::string& plotFile, int32_t offset) {
  const std::string name = PageArgument(plotFile, offset);
  int32_t word = kPlainMode;
  TInterpreterReply reply = CallLabelsReply(name, word);
  if (reply.Missing) {
    // A library without the label entry draws the page instead.
    word = kPlainMode;
    reply = CallInterpreterReply(name, word);
  }
  const bool drawing = !reply.Name.empty();
  RemoveTempFile(reply.Name);
  TPageStep step;
  if (reply.Missing) return step;
  step.NextOffset = NextOffsetAfter(word, offset);
  if (drawing) {
    step.Outcome = TPageStep::TOutcome::Drawing;
  } else if (reply.Reason == kCancelledReason) {
    step.Outcome = TPageStep::TOutcome::Stopped;
  } else if (!reply.Reason.empty()) {
    step.Outcome = TPageStep::TOutcome::Failed;
    step.Reason = reply.Reason;
  } else {
    step.Outcome = TPageStep::TOutcome::NoDrawing;
  }
  return step;
}

std::optional<TPageStart> FindPageStart(const std::string& plotFile, int32_t page) {
  TPageStart found;
  std::string failure;
  TBackgroundTask task(
      plotFile,
      [&](TBackgroundTask& self) {
        self.SetPhase("Finding the pages of");
        int32_t offset = 0;
        int retries = 0;
        while (!self.CancelRequested()) {
          const TPageStep step = StepPage(plotFile, offset);
          if (step.Outcome == TPageStep::TOutcome::Stopped) {
            if (++retries > kMaxRetries) return;
            continue;
          }
          if (step.Outcome == TPageStep::TOutcome::Failed) {
            failure = step.Reason;
            return;
          }
          retries = 0;
          if (step.Outcome == TPageStep::TOutcome::Drawing) {
            found.Starts.push_back(offset);
            found.Page = static_cast<int32_t>(found.Starts.size());
            found.Offset = offset;
            found.NextOffset = step.NextOffset;
            if (found.Page >= page) return;
          }
          if (step.NextOffset == 0) return;
          offset = step.NextOffset;
        }
      },
      ResetInterpreter);
  // A window that is painting cannot wait here; finding a page is asked
  // for by the user, not by a paint, so it is waited for all the same.
  if (!BackgroundWait().Run(task, {})) task.WaitFinished();
  task.RethrowFailure();
  if (task.CancelRequested()) return std::nullopt;
  if (!failure.empty()) throw ENoDrawing(failure);
  return found;
}

TPageScan::TPageScan(std::string plotFile, int32_t offset, std::function<void()> news)
    : plotFile_(std::move(plotFile)),
      offset_(offset),
      news_(std::move(news)),
      task_(
          plotFile_, [this](TBackgroundTask& task) { Work(task); }, [this] { StopRun(); }) {
  task_.Start();
}

TPageScan::~TPageScan() { task_.Stop(); }

void TPageScan::StopRun() {
  // Only a run inside the library needs the RESET, which stops every run
  // under way; between runs the count sees the request by itself.
  if (inRun_.load()) ResetInterpreter();
}

TPageScan::TFound TPageScan::Found() const {
  const std::lock_guard lock(mutex_);
  return found_;
}

void TPageScan::Publish(int32_t start, bool finished, bool complete) {
  {
    const std::lock_guard lock(mutex_);
    if (start >= 0) found_.Starts.push_back(start);
    found_.Finished = finished;
    found_.Complete = complete;
  }
  if (news_) news_();
}

void TPageScan::Work(TBackgroundTask& task) {
  bool complete = false;
  try {
    complete = Count(task);
  } catch (...) {
    // The count ends here all the same; its owner sees what it found.
    Publish(-1, true, false);
    throw;
  }
  Publish(-1, true, complete);
}

bool TPageScan::Count(TBackgroundTask& task) {
  int32_t offset = offset_;
  int retries = 0;
  for (;;) {
    // Marked before the request is looked at: a stop then either finds
    // the run marked or is seen here.
    inRun_.store(true);
    if (task.CancelRequested()) {
      inRun_.store(false);
      return false;
    }
    const TPageStep step = StepPage(plotFile_, offset);
    inRun_.store(false);
    switch (step.Outcome) {
      case TPageStep::TOutcome::Stopped:
        // A RESET for another run, or our own stop: the loop looks.
        if (++retries > kMaxRetries) return false;
        continue;
      case TPageStep::TOutcome::Failed: return false;
      case TPageStep::TOutcome::Drawing: Publish(offset, false, false); break;
      case TPageStep::TOutcome::NoDrawing: break;
    }
    retries = 0;
    if (step.NextOffset == 0) return true;
    offset = step.NextOffset;
  }
}

void TPlotPages::Clear() {
  scan_.reset();
  verified_.clear();
  starts_.clear();
  begun_ = false;
  complete_ = false;
  scanFinished_ = false;
}

void TPlotPages::Begin(const std::string& plotFile, std::vector<int32_t> verified, std::optional<int32_t> countFrom,
                       bool count, std::function<void()> news) {
  Clear();
  begun_ = true;
  verified_ = std::move(verified);
  starts_ = verified_;
  if (!countFrom) {
    complete_ = true;
    return;
  }
  if (count) scan_ = std::make_unique<TPageScan>(plotFile, *countFrom, std::move(news));
}

std::optional<int32_t> TPlotPages::Count() const {
  if (!complete_) return std::nullopt;
  return Known();
}

std::optional<int32_t> TPlotPages::StartOf(int32_t page) const {
  if (page < 1 || page > Known()) return std::nullopt;
  return starts_[static_cast<std::size_t>(page - 1)];
}

std::optional<int32_t> TPlotPages::PageAt(int32_t offset) const {
  for (std::size_t i = 0; i < starts_.size(); ++i)
    if (starts_[i] == offset) return static_cast<int32_t>(i + 1);
  return std::nullopt;
}

bool TPlotPages::Update() {
  if (!scan_ || scanFinished_) return false;
  const TPageScan::TFound found = scan_->Found();
  const std::size_t before = starts_.size();
  starts_ = verified_;
  starts_.insert(starts_.end(), found.Starts.begin(), found.Starts.end());
  scanFinished_ = found.Finished;
  complete_ = found.Complete;
  return starts_.size() != before || found.Finished;
}

void TPlotPages::WaitCounted() {
  if (!scan_) return;
  scan_->WaitFinished();
  Update();
}

}  // namespace nyplot
