#include "run.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "interpreter.h"
#include "messages.h"
#include "object_file_writer.h"
#include "output_file.h"

namespace nyplot {
namespace {

// Library-wide: a run refuses to start while another is under way, and the
// pool lives between the calls (empty) so that RESET can release it.
bool busy = false;
MemoryPool pool;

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

// Opens the plot under its name or, failing that, with ".plt" added.
bool open_plot(PlotStream& in, const PlotName& name) {
  if (name.path.empty()) return false;  // no file dialog in a library
  if (!in.open(name.path) && !in.open(name.path + ".plt")) return false;
  if (name.startOffset != 0) in.seek(name.startOffset);
  return true;
}

void show_info_report(int option, const std::string& plotName, const Extents& e) {
  if (option != kOptionReport) return;
  const double w = static_cast<double>(e.xMax) - e.xMin;
  const double h = static_cast<double>(e.yMax) - e.yMin;
  const double mmPerUnit = 0.025;
  const double inchPerMm = 0.03937007874015748;
  report(option, "Info",
         "Plotfilename = " + plotName + "\nPlotsize[mm] = x:" + two_decimals(w * mmPerUnit) +
             " y:" + two_decimals(h * mmPerUnit) + "\nPlotsize[IN] = x:" + two_decimals(w * mmPerUnit * inchPerMm) +
             " y:" + two_decimals(h * mmPerUnit * inchPerMm) + "\nPlotwidth    = xmax:" + two_decimals(e.xMax) +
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

// Writes the output file; its path, or nothing when it could not be made.
std::optional<std::string> write_output(RunOutput output, int option, const InterpreterState& state) {
  const OutputFile out = create_output_file(output == RunOutput::Objects ? "plt" : "lb");
  if (out.file == nullptr) return std::nullopt;
  int32_t lines = 0;
  const bool written = output == RunOutput::Objects ? write_object_file(out.file, state, &lines)
                                                    : write_label_file(out.file, state);
  // A file that did not reach the disk whole is no result.
  if (!written) {
    std::remove(out.path.c_str());
    return std::nullopt;
  }
  if (output == RunOutput::Objects) show_statistics_report(option, out.path, state, lines);
  return out.path;
}

int32_t as_option_word(int64_t offset) { return offset >= 0 && offset <= INT32_MAX ? static_cast<int32_t>(offset) : 0; }

void set_name(char* name, const std::string& text) {
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(kNameBufferSize - 1));
  std::memcpy(name, text.data(), length);
  name[length] = '\0';
}

// Steps of one run; the next-page offset comes back in `nextPage`.
std::optional<std::string> interpret_and_write(const std::string& callerName, RunOutput output, int option,
                                               int64_t& nextPage) {
  auto state = std::make_unique<InterpreterState>();
  state->start(pool);
  auto in = std::make_unique<PlotStream>();
  const PlotName name = parse_plot_name(callerName);
  if (!open_plot(*in, name)) return std::nullopt;

  Interpreter run{*in, pool, *state, option};
  const Interpretation result = interpret(run);
  in->close();
  nextPage = state->nextPageOffset;
  const bool touched = state->extents.touched();
  // Messages about the data concern the file's first page only.
  if (name.startOffset == 0) {
    if (result == Interpretation::Implausible) report(option, "Reading Coordinates", "HPGL Syntax Error at 0 !!");
    if (!touched) report(option, "Reading coordinates", "Error - invalid Data");
  }
  if (result == Interpretation::Implausible || !touched) return std::nullopt;

  show_info_report(option, callerName, state->extents);
  return write_output(output, option, *state);
}

}  // namespace

char* run_plot(char* name, int32_t* word, RunOutput output) {
  if (name == nullptr) return name;
  if (busy || word == nullptr) {
    name[0] = '\0';
    return name;
  }
  busy = true;
  const int option = *word;
  const std::string callerName(name, strnlen(name, kNameBufferSize - 1));
  int64_t nextPage = 0;
  try {
    const std::optional<std::string> path = interpret_and_write(callerName, output, option, nextPage);
    set_name(name, path.value_or(""));
    *word = as_option_word(nextPage);
  } catch (const PoolExhausted& exhausted) {
    report(option, "Getmemory", "no memory available, " + std::to_string(exhausted.blocksHeld) + " pages allocated");
    name[0] = '\0';
    *word = 0;
  } catch (...) {
    // Nothing may cross the library's boundary.
    name[0] = '\0';
    *word = 0;
  }
  reset_library();
  return name;
}

void reset_library() {
  pool.release();
  busy = false;
}

}  // namespace nyplot
