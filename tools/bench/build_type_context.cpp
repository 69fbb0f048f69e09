// Every benchmark program says which build it measures: a Debug build's
// figures are no figures of the program, and a reader of the output alone
// cannot tell otherwise. Linked into each one, it adds the build type to
// Google Benchmark's context before main runs.
#include <benchmark/benchmark.h>

namespace {

const bool kBuildTypeAdded = [] {
  benchmark::AddCustomContext("nyplot_build_type", NYPLOT_BUILD_TYPE[0] ? NYPLOT_BUILD_TYPE : "none");
  return true;
}();

}  // namespace
