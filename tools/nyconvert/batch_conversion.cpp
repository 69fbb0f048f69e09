#include "batch_conversion.h"

#include <sched.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <cstdlib>
#include <optional>

#include "batch_jobs.h"
#include "batch_progress.h"
#include "platform/background_task.h"
#include "platform/exceptions.h"
#include "platform/file_replacement.h"
#include "platform/temp_files.h"
#include "platform/termination_signals.h"
#include "plot_converter.h"
#include "prompt_signal_wait.h"
#include "worker_pool.h"

namespace nyplot {
namespace {

namespace fs = std::filesystem;

constexpr char kProgram[] = "nyconvert";

// The cores this process may run on (taskset and cgroups narrow them).
int UsableCores() {
  cpu_set_t cores;
  if (::sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN));
}

// One plot, as `nyconvert PLOT OUT` converts it, signals included.
void ConvertOne(const TConvertOptions& common, const TBatchJob& job) {
  TConvertOptions options = common;
  options.Batch.reset();
  options.Plot = job.Plot;
  options.Output = job.Output;
  TPromptSignalWait endingSignals;
  const TScopedBackgroundWait waitForSignals(endingSignals);
  ConvertPlot(options, [&endingSignals] { endingSignals.Release(); });
}

// The folder of this batch's temporary files, gone however the batch ends.
class TBatchTempFolder {
 public:
  TBatchTempFolder() : path_(CreateTempFolder("batch")) {}
  ~TBatchTempFolder() { Remove(); }
  TBatchTempFolder(const TBatchTempFolder&) = delete;
  TBatchTempFolder& operator=(const TBatchTempFolder&) = delete;
  const std::string& Path() const { return path_; }
  void Remove() {
    std::error_code ignored;  // gone already is as good
    fs::remove_all(path_, ignored);
  }

 private:
  std::string path_;
};

void MakeOutputFolder(const std::string& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return;
  if (fs::exists(folder, error)) throw EInOutError("The output folder " + folder + " is no folder");
  fs::create_directories(folder, error);
  if (error) throw EInOutError("Cannot make the output folder " + folder + ": " + error.message());
}

std::vector<std::string> PlotsOf(const TBatchOptions& batch) {
  std::vector<std::string> plots = batch.Plots;
  if (!batch.ListFile.empty()) {
    std::vector<std::string> listed = ReadPlotList(batch.ListFile, batch.NulSeparatedList);
    plots.insert(plots.end(), std::make_move_iterator(listed.begin()), std::make_move_iterator(listed.end()));
  }
  return plots;
}

void ReportFailures(const std::vector<TBatchJob>& jobs, const TWorkerPool& pool) {
  if (pool.FailedCount() == 0) return;
  std::cerr << kProgram << ": " << pool.FailedCount() << " of " << jobs.size()
            << (jobs.size() == 1 ? " plot" : " plots") << " failed:\n";
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const TJobOutcome& outcome = pool.Outcomes()[i];
    if (outcome.Failed) std::cerr << "  " << jobs[i].Plot << ": " << outcome.Reason << "\n";
  }
}

// The plots and their outputs, the renamed ones told; the output folder
// exists by then.
std::vector<TBatchJob> PlanJobs(const TConvertOptions& options) {
  const TBatchOptions& batch = *options.Batch;
  const std::vector<std::string> plots = PlotsOf(batch);
  if (plots.empty()) return {};
  MakeOutputFolder(batch.OutputFolder);
  TBatchPlan plan = PlanOutputs(plots, batch.OutputFolder, options.Format);
  for (const std::string& note : plan.Notes) std::cerr << kProgram << ": " << note << "\n";
  return std::move(plan.Jobs);
}

}  // namespace

int ConvertBatch(const TConvertOptions& options) {
  const TBatchOptions& batch = *options.Batch;
  std::vector<TBatchJob> jobs;
  try {
    jobs = PlanJobs(options);
  } catch (const EInOutError& error) {
    std::cerr << kProgram << ": " << error.Message() << "\n";
    return 1;
  }
  if (jobs.empty()) {
    std::cerr << kProgram << ": the list names no plot file\n";
    return 0;
  }

  // Until now a signal ended the program at once, with nothing to clean
  // up (a list read from a terminal would not see it otherwise); from
  // here on it stops the batch in order.
  TTerminationSignalPipe endingSignals;
  // What a worker that was killed left in the temporary folder goes with
  // its folder; a batch that was itself killed leaves its folder to the
  // next batch, which removes it.
  MarkTempFilesAs(kProgram);
  RemoveStaleTempFiles();
  std::optional<TBatchTempFolder> tempFolder;
  try {
    tempFolder.emplace();
  } catch (const EInOutError& error) {
    std::cerr << kProgram << ": " << error.Message() << "\n";
    return 1;
  }
  // The workers draw without a display, as the single conversion does.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);

  TPoolSettings settings;
  settings.Workers = batch.Workers > 0 ? batch.Workers : UsableCores();
  settings.Timeout = std::chrono::seconds(batch.TimeoutSeconds);
  settings.TempFolder = tempFolder->Path();
  TWorkerProgram program;
  // Qt is loaded in a worker when its first plot needs it (qt_drawing.h).
  program.Convert = [&options, &jobs](std::size_t job) { ConvertOne(options, jobs[job]); };
  program.CleanUpAfter = [&jobs](std::size_t job, pid_t worker) { RemovePartsLeftBy(jobs[job].Output, worker); };
  TWorkerPool pool(jobs.size(), settings, program);
  TProgressBar bar(STDERR_FILENO);
  auto counts = [&pool, &jobs] { return TBatchCounts{pool.DoneCount(), pool.FailedCount(), jobs.size()}; };
  bool finished = false;
  try {
    finished = pool.Run(endingSignals.ReadEnd(), [&] { bar.Show(counts()); });
  } catch (const EInOutError& error) {
    bar.Clear();
    std::cerr << kProgram << ": " << error.Message() << "\n";
    return 1;
  }
  if (!finished) {
    const int signal = endingSignals.TakeSignal();
    bar.Clear();
    std::cerr << kProgram << ": stopped (" << strsignal(signal) << ") after " << pool.DoneCount() << " of "
              << jobs.size() << " plots\n";
    tempFolder->Remove();
    if (signal != 0) EndBySignal(signal);
    return 1;
  }
  bar.Finish(counts());
  ReportFailures(jobs, pool);
  return pool.FailedCount() > 0 ? 1 : 0;
}

}  // namespace nyplot
