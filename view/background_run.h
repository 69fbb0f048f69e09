// Opening a plot can take seconds: the interpreter's run and reading the
// object file it wrote happen as a background task while the window goes
// on, and the user can stop it. This is that work and what it leaves.
#ifndef NYPLOT_VIEW_BACKGROUND_RUN_H
#define NYPLOT_VIEW_BACKGROUND_RUN_H

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/background_task.h"
#include "view/interpreter_binding.h"
#include "view/plot_document.h"

namespace nyplot {

struct TOpenRequest {
  bool Interpret = true;  // false: an object file opened directly
  std::string Name;       // the interpreter's argument, or the object file
  int32_t Word = 0;       // the option word going in
  int32_t HostWord = 0;   // the option word as the host left it (a start offset)
  std::string PlotFile;   // the file the user opened, for messages
  std::string Version;    // the view's and the library's: another revision
  std::string LibraryVersion;  // is refused
  // Set when the plot cannot be opened at all; the run then only hands
  // this on, so that it reaches the user the way every failure does.
  std::exception_ptr Refusal;
};

struct TOpenResult {
  TInterpreterReply Reply;  // the object file, or why the run failed
  int32_t Word = 0;         // the option word the interpreter left
  bool RevisionMismatch = false;
  bool Cancelled = false;
  std::optional<TPlotDocument> Document;  // the object file, mapped or read
};

class TOpenRun {
 public:
  explicit TOpenRun(TOpenRequest request);
  // A run under way is stopped and waited for; an object file that nobody
  // took over is removed.
  ~TOpenRun();
  TOpenRun(const TOpenRun&) = delete;
  TOpenRun& operator=(const TOpenRun&) = delete;

  const TOpenRequest& Request() const { return request_; }
  TBackgroundTask& Task() { return task_; }
  // Once the task has finished: what it left, and from then on the object
  // file is the caller's. Raises what the work raised. A cancelled run
  // leaves nothing.
  TOpenResult TakeResult();

 private:
  void Work(TBackgroundTask& task);
  void Interpret(TBackgroundTask& task);
  // The run's own object file is mapped: nobody else writes it. One the
  // user opened is read, as it may change under us.
  void Map(TBackgroundTask& task, const std::string& objectFile);
  void Read(TBackgroundTask& task, const std::string& objectFile);
  void RemoveObjectFile();

  TOpenRequest request_;
  TOpenResult result_;
  // Last: its thread ends before the rest goes.
  TBackgroundTask task_;
};

}  // namespace nyplot

#endif
