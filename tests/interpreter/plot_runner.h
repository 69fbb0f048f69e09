// Runs the interpreter on plot text written to a temporary file and reads
// the object or label file back.
#ifndef NYPLOT_TESTS_PLOT_RUNNER_H
#define NYPLOT_TESTS_PLOT_RUNNER_H

#include <cstdint>
#include <string>

#include "nyplot/object_file_io.h"
#include "run.h"
#include "scratch_files.h"

namespace nyplot::testing {

// A file in a fresh scratch folder, removed with it.
class TempPlot {
 public:
  explicit TempPlot(const std::string& contents, const std::string& fileName = "plot.plt");
  const std::string& path() const { return path_; }
  const std::string& dir() const { return dir_; }

 private:
  TTempDir scratch_;
  std::string dir_;
  std::string path_;
};

struct RunResult {
  std::string returnedName;  // empty: the run failed
  std::string reason;        // after a failure: the text behind the empty name
  int32_t word = 0;          // next-page offset
  ObjectFile objects;        // when the run wrote an object file
  std::string labelText;     // when it wrote a label file
};

// Runs on `name` as the caller would pass it; the output file is read and
// removed.
RunResult run_on_name(const std::string& name, int option = 0, RunOutput output = RunOutput::Objects,
                      const RunLimits& limits = {});
RunResult run_on_text(const std::string& plot, int option = 0, RunOutput output = RunOutput::Objects,
                      const RunLimits& limits = {});

// The line records as "(x1,y1)-(x2,y2)/lineType" joined by blanks.
std::string lines_text(const ObjectFile& file);

}  // namespace nyplot::testing

#endif
