// One run of the interpreter on a plot file, as a caller makes it, with the
// output file's bytes read and the file removed.
#ifndef NYPLOT_TESTS_INTERPRETER_RUN_OUTCOME_H
#define NYPLOT_TESTS_INTERPRETER_RUN_OUTCOME_H

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "run.h"
#include "scratch_files.h"

namespace nyplot::testing {

struct Outcome {
  std::string name;    // empty: failed
  std::string reason;  // after a failure
  int32_t word = 0;
  std::string bytes;  // the output file, which is removed
};

inline Outcome run_once(const std::string& path, RunOutput output = RunOutput::Objects, const RunLimits& limits = {},
                        int option = 0) {
  char name[kNameBufferSize] = {};
  std::strncpy(name, path.c_str(), kNameBufferSize - 1);
  Outcome outcome;
  outcome.word = option;
  run_plot(name, &outcome.word, output, limits);
  outcome.name = name;
  if (outcome.name.empty()) {
    outcome.reason = name + 1;
    return outcome;
  }
  outcome.bytes = ReadFile(outcome.name);
  ::unlink(outcome.name.c_str());
  return outcome;
}

}  // namespace nyplot::testing

#endif
