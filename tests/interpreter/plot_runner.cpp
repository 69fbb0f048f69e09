#include "plot_runner.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace nyplot::testing {

TempPlot::TempPlot(const std::string& contents, const std::string& fileName)
    : dir_(scratch_.Path().substr(0, scratch_.Path().size() - 1)), path_(scratch_.Path() + fileName) {
  WriteFile(path_, contents);
}

RunResult run_on_name(const std::string& name, int option, RunOutput output, const RunLimits& limits) {
  char buffer[kNameBufferSize] = {};
  std::strncpy(buffer, name.c_str(), kNameBufferSize - 1);
  RunResult result;
  result.word = option;
  run_plot(buffer, &result.word, output, limits);
  result.returnedName = buffer;
  if (result.returnedName.empty()) {
    result.reason = buffer + 1;
    return result;
  }
  if (output == RunOutput::Objects) {
    if (auto file = read_object_file(result.returnedName)) result.objects = *file;
  } else {
    std::ifstream in(result.returnedName, std::ios::binary);
    result.labelText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::remove(result.returnedName.c_str());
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
