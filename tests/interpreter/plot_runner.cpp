#include "plot_runner.h"

#include <sstream>

#include "threads/run_outcome.h"

namespace nyplot::testing {

TempPlot::TempPlot(const std::string& contents, const std::string& fileName)
    : dir_(scratch_.Path().substr(0, scratch_.Path().size() - 1)), path_(scratch_.Path() + fileName) {
  WriteFile(path_, contents);
}

RunResult run_on_name(const std::string& name, int option, RunOutput output, const RunLimits& limits) {
  const Outcome outcome = run_once(name, output, limits, option);
  RunResult result{outcome.name, outcome.reason, outcome.word, {}, {}};
  if (outcome.name.empty()) return result;
  if (output == RunOutput::Objects)
    result.objects = parse_object_file(outcome.bytes);
  else
    result.labelText = outcome.bytes;
  return result;
}

RunResult run_on_text(const std::string& plot, int option, RunOutput output, const RunLimits& limits) {
  const TempPlot file(plot);
  return run_on_name(file.path(), option, output, limits);
}

std::string lines_text(const ObjectFile& file) {
  std::ostringstream out;
  for (const LineRecord& l : file.lines) {
    if (out.tellp() > 0) out << ' ';
    out << '(' << l.x1 << ',' << l.y1 << ")-(" << l.x2 << ',' << l.y2 << ")/" << int{l.prefix.lineType};
  }
  return out.str();
}

}  // namespace nyplot::testing
