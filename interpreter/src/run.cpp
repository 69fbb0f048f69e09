#include "run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "cancellation.h"
#include "failure.h"
#include "interpreter.h"
#include "messages.h"
#include "object_file_writer.h"
#include "output_file.h"
#include "plotter_units.h"

namespace nyplot {
namespace {

struct PlotName {
  std::string path;
  int64_t startOffset = 0;
};

// A name may end in " -Z<digits>" (or " -z"): the byte offset of the page
// to read. Without that suffix the whole name is the file's, blanks and all.
PlotName parse_plot_name(const std::string& name) {
  PlotName result{name, 0};
  std::size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  if (digits == name.size() || digits < 3) return result;
  if ((name[digits - 1] != 'Z' && name[digits - 1] != 'z') || name[digits - 2] != '-' || name[digits - 3] != ' ')
    return result;
  int64_t offset = 0;
  for (std::size_t i = digits; i < name.size(); ++i) {
    offset = offset * 10 + (name[i] - '0');
    if (offset > (int64_t{1} << 48)) break;  // far beyond any plot file
  }
  result.path = name.substr(0, digits - 3);
  result.startOffset = offset;
  return result;
}

// Opens the plot under its name or, failing that, with ".plt" added. When
// neither opens, the failure names the file that exists but cannot be read,
// else the name as given.
void open_plot(PlotStream& in, const PlotName& name) {
  const int error = in.open(name.path);
  if (error != 0) {
    const int withExtension = in.open(name.path + ".plt");
    if (withExtension == 0) {
      // found with the extension
    } else if (error == ENOENT && withExtension != ENOENT) {
      throw plot_unreadable(name.path + ".plt", withExtension);
    } else {
      throw plot_unreadable(name.path, error);
    }
  }
  if (name.startOffset != 0) in.seek(name.startOffset);
}

void show_info_report(int option, const std::string& plotName, const Extents& e) {
  if (option != kOptionReport) return;
  const double w = static_cast<double>(e.xMax) - e.xMin;
  const double h = static_cast<double>(e.yMax) - e.yMin;
  report(option, "Info",
         "Plotfilename = " + plotName + "\nPlotsize[mm] = x:" + two_decimals(w * kMmPerUnit) +
             " y:" + two_decimals(h * kMmPerUnit) + "\nPlotsize[IN] = x:" + two_decimals(w * kMmPerUnit * kInchPerMm) +
             " y:" + two_decimals(h * kMmPerUnit * kInchPerMm) + "\nPlotwidth    = xmax:" + two_decimals(e.xMax) +
             " xmin:" + two_decimals(e.xMin) + "\nPlotheight   = ymax:" + two_decimals(e.yMax) +
             " ymin:" + two_decimals(e.yMin) + "\n");
}

void show_statistics_report(int option, const std::string& path, const InterpreterState& state, int32_t lines) {
  if (option != kOptionReport) return;
  std::string text = "Objects stored binary:\n";
  if (state.transparencyFlag) text += "Transparency occured\n";
  const auto count = [&](int32_t n, const char* what) {
    if (n != 0) text += std::to_string(n) + what;
  };
  count(lines, " lines\n");
  count(state.circles.count(), " circles\n");
  count(state.rects.count(), " rectangles\n");
  count(state.labels.count(), " textlabels\n");
  count(state.wedges.count(), " wedges");
  report(option, path, text);
}

// Writes the output file and returns its path.
std::string write_output(RunOutput output, int option, const InterpreterState& state, const Cancellation& cancel) {
  const bool objects = output == RunOutput::Objects;
  const OutputFile out = create_output_file(objects ? "plt" : "lb");
  if (out.file == nullptr) throw output_failed(objects, out.folder, out.error);
  int32_t lines = 0;
  const int error =
      objects ? write_object_file(out.file, state, &lines, &cancel) : write_label_file(out.file, state, &cancel);
  // A file that did not reach the disk whole is no result.
  if (error != 0) {
    std::remove(out.path.c_str());
    if (error == ECANCELED) throw cancelled();
    throw output_failed(objects, out.folder, error);
  }
  if (objects) show_statistics_report(option, out.path, state, lines);
  return out.path;
}

int32_t as_option_word(int64_t offset) { return offset >= 0 && offset <= INT32_MAX ? static_cast<int32_t>(offset) : 0; }

void set_name(char* name, const std::string& text) {
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(kNameBufferSize - 1));
  std::memcpy(name, text.data(), length);
  name[length] = '\0';
}

// Leaves the caller an empty name and, from name[1], the reason (nothing
// when the plot's content is to blame).
void set_failure(char* name, const std::string& reason) {
  name[0] = '\0';
  const std::size_t length = std::min(reason.size(), kMaxReasonLength);
  std::memcpy(name + 1, reason.data(), length);
  name[1 + length] = '\0';
}

// Steps of one run: the output file's path, or nothing when the plot holds
// nothing to draw. Other failures are thrown as RunFailure. The next-page
// offset comes back in `nextPage`.
std::optional<std::string> interpret_and_write(const std::string& callerName, RunOutput output, int option,
                                               const RunLimits& limits, const Cancellation& cancel,
                                               int64_t& nextPage) {
  // An empty name would have asked the user for a file, which a library
  // cannot: the run ends as a cancelled file dialog does.
  const PlotName name = parse_plot_name(callerName);
  if (name.path.empty()) return std::nullopt;

  MemoryPool pool(limits.maxPoolBlocks);
  auto state = std::make_unique<InterpreterState>();
  state->start(pool);
  state->budget = RunBudget(limits.ownLines, &cancel);
  auto in = std::make_unique<PlotStream>();
  open_plot(*in, name);
  in->watch(&cancel);

  PieceSettings pieces = limits.pieces;
  pieces.ownLines = limits.ownLines;
  const bool inPieces = limits.inPieces && limits.maxPoolBlocks == MemoryPool::kUnlimited;
  Interpreter run{*in, pool, *state, option, &cancel, inPieces ? &pieces : nullptr};
  const Interpretation result = interpret(run);
  const int readError = in->read_error();
  in->close();
  if (cancel.requested()) throw cancelled();
  if (readError != 0) throw plot_unreadable(name.path, readError);
  nextPage = state->nextPageOffset;
  const bool touched = state->extents.touched();
  // Messages about the data concern the file's first page only.
  if (name.startOffset == 0) {
    if (result == Interpretation::Implausible) report(option, "Reading Coordinates", "HPGL Syntax Error at 0 !!");
    if (!touched) report(option, "Reading coordinates", "Error - invalid Data");
  }
  if (result == Interpretation::Implausible || !touched) return std::nullopt;

  show_info_report(option, callerName, state->extents);
  return write_output(output, option, *state, cancel);
}

}  // namespace

char* run_plot(char* name, int32_t* word, RunOutput output, const RunLimits& limits) {
  if (name == nullptr) return name;
  if (word == nullptr) {
    set_failure(name, "");
    return name;
  }
  const RunUnderWay counted;
  const Cancellation cancel = Cancellation::current();
  const int option = *word;
  const std::string callerName(name, strnlen(name, kNameBufferSize - 1));
  int64_t nextPage = 0;
  const auto fail = [&](const RunFailure& failure) {
    report(option, failure.title, failure.reason);
    set_failure(name, failure.reason);
  };
  // Nothing may cross the library's boundary: every failure ends here as an
  // empty name, with its reason when it has one.
  try {
    const std::optional<std::string> path =
        interpret_and_write(callerName, output, option, limits, cancel, nextPage);
    if (path)
      set_name(name, *path);
    else
      set_failure(name, "");
    *word = as_option_word(nextPage);
  } catch (const RunFailure& failure) {
    fail(failure);
    *word = failure.knowsNextPage ? as_option_word(nextPage) : 0;
  } catch (const PoolExhausted& exhausted) {
    report(option, "Getmemory", "no memory available, " + std::to_string(exhausted.blocksHeld) + " pages allocated");
    fail(out_of_memory());
    *word = 0;
  } catch (const std::bad_alloc&) {
    fail(out_of_memory());
    *word = 0;
  } catch (const std::exception& error) {
    fail({"NYPLOT", std::string("Internal error: ") + error.what(), false});
    *word = 0;
  }
  return name;
}

void cancel_runs() { Cancellation::request_all(); }

}  // namespace nyplot
