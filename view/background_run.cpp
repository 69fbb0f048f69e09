#include "view/background_run.h"

#include <new>

#include "platform/temp_files.h"
#include "platform/text_case.h"
#include "view/dll_errors.h"
#include "view/object_file_check.h"
#include "view/open_failures.h"

namespace nyplot {
namespace {

constexpr std::size_t kVersionLength = 5;

bool SameRevision(const std::string& a, const std::string& b) {
  if (a.size() < kVersionLength || b.size() < kVersionLength) return false;
  return SameText(std::string_view(a).substr(0, kVersionLength), std::string_view(b).substr(0, kVersionLength));
}

}  // namespace

TOpenRun::TOpenRun(TOpenRequest request)
    : request_(std::move(request)),
      task_(request_.PlotFile, [this](TBackgroundTask& task) { Work(task); },
            [interpret = request_.Interpret] {
              if (interpret) ResetInterpreter();
            }) {}

TOpenRun::~TOpenRun() {
  task_.Stop();
  RemoveObjectFile();
}

void TOpenRun::RemoveObjectFile() { RemoveTempFile(result_.Reply.Name); }

void TOpenRun::Work(TBackgroundTask& task) {
  if (request_.Refusal) std::rethrow_exception(request_.Refusal);
  try {
    if (request_.Interpret) {
      Interpret(task);
      if (result_.Reply.Name.empty() || result_.RevisionMismatch) return;
      Map(task, result_.Reply.Name);
    } else {
      Read(task, request_.Name);
    }
  } catch (const std::bad_alloc&) {
    throw EInOutError(OutOfMemoryText(request_.PlotFile));
  }
}

void TOpenRun::Interpret(TBackgroundTask& task) {
  task.SetPhase("Interpreting");
  int32_t word = request_.Word;
  try {
    result_.Reply = CallInterpreterReply(request_.Name, word);
  } catch (const Exception&) {
    throw;  // ours, with its own message (a name too long for the library)
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    // Anything else came out of the library itself.
    throw EDLLProblem("NYPLOT32.DLL problem or plotfile not found");
  }
  result_.Word = word;
  // Marked at once, so that a later start finds it should this process die.
  result_.Reply.Name = MarkTempFile(result_.Reply.Name);
  result_.RevisionMismatch = !result_.Reply.Name.empty() && !SameRevision(request_.Version, request_.LibraryVersion);
}

void TOpenRun::Map(TBackgroundTask& task, const std::string& objectFile) {
  if (task.CancelRequested()) return;
  task.SetPhase("Reading");
  result_.Document = MapObjectFile(objectFile);
}

void TOpenRun::Read(TBackgroundTask& task, const std::string& objectFile) {
  if (task.CancelRequested()) return;
  task.SetPhase("Reading");
  const std::size_t checkedSize = CheckObjectFile(objectFile);
  result_.Document = ReadObjectFile(objectFile, checkedSize);
}

TOpenResult TOpenRun::TakeResult() {
  task_.RethrowFailure();
  if (task_.CancelRequested()) {
    RemoveObjectFile();
    result_.Document.reset();
    TOpenResult cancelled;
    cancelled.Cancelled = true;
    return cancelled;
  }
  TOpenResult result = std::move(result_);
  result_ = TOpenResult{};
  return result;
}

}  // namespace nyplot
